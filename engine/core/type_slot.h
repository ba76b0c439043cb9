#pragma once

#include <cstddef>
#include <type_traits>

namespace Engine {

namespace detail {
std::size_t NextTypeSlot();

template <class T>
std::size_t TypeSlotOfExact() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}
}  // namespace detail

// A small dense number for each C++ type that asks for one, so that per-type tables are plain
// vectors indexed by it instead of maps keyed by type names. Numbers are handed out on first use and
// never reused; they mean nothing across runs.
template <class T>
std::size_t TypeSlotOf() {
    return detail::TypeSlotOfExact<std::remove_cv_t<T>>();
}

}  // namespace Engine

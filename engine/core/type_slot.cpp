#include "engine/core/type_slot.h"

#include <atomic>

namespace Engine::detail {

std::size_t NextTypeSlot() {
    // Atomic because tests and tools may touch a new type from more than one thread.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine::detail

#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/type_slot.h"

namespace Engine {

class Component;

// Answers "is a component of this concrete type also a T?" for the lookups by type (GetComponent,
// FindObjectsOfType, the scene's registries). Each answer is worked out once per pair of types, by a
// cast on the first component that asks, and kept; every later lookup is a table read, so no
// per-frame path pays for a dynamic_cast.
class ComponentTypes {
public:
    using Matcher = bool (*)(const Component&);

    template <class T>
    static bool Matches(const Component& component);

    // Whether `component` (whose concrete type number is `concrete`) is a `query`.
    bool Is(const Component& component, std::size_t concrete, std::size_t query, Matcher matches) {
        if (concrete >= answers.size()) answers.resize(concrete + 1);
        std::vector<std::int8_t>& row = answers[concrete];
        if (query >= row.size()) row.resize(query + 1, unknown);
        std::int8_t& answer = row[query];
        if (answer == unknown) answer = matches(component) ? 1 : 0;
        return answer == 1;
    }

private:
    static constexpr std::int8_t unknown = -1;
    std::vector<std::vector<std::int8_t>> answers;  // [concrete type][queried type]
};

// Turns a component known to be a T into a T: a static cast when T is a component type, a cross
// cast when T is an interface beside Component (only done for components already known to match).
template <class T, class From>
T* CastKnownMatch(From* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace Engine

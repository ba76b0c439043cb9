/*
 * Turns layer names into back-to-front positions by a linear search through the scene's list.
 */
#include "engine/render/sorting_layers.h"

namespace Engine {

SortingLayers::SortingLayers(std::vector<std::string> backToFront) : names(std::move(backToFront)) {}

int SortingLayers::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name listed twice resolves to its first position.
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int SortingLayers::DrawIndexOf(std::string_view name) const {
    const int index = IndexOf(name);
    if (index >= 0) return index;
    const int fallback = IndexOf("Default");
    return fallback >= 0 ? fallback : 0;
}

}  // namespace Engine

#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/scene.h"

namespace Engine {

std::vector<Renderer*> BuildDrawList(const Scene& scene, const SortingLayers& layers) {
    struct Entry {
        int layer;
        int order;
        Renderer* renderer;
    };
    std::vector<Entry> entries;
    // The scene lists components in creation order, which the stable sort keeps for ties.
    scene.ForEachObjectOfType<Renderer>([&](Renderer& renderer) {
        if (!renderer.IsDrawn()) return;
        entries.push_back({layers.DrawIndexOf(renderer.SortingLayerName()), renderer.SortingOrder(), &renderer});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
    std::vector<Renderer*> list;
    list.reserve(entries.size());
    for (const Entry& entry : entries) list.push_back(entry.renderer);
    return list;
}

}  // namespace Engine

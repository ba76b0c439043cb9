#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/scene.h"

namespace Engine {

const std::vector<Renderer*>& DrawList::Build(const Scene& scene, const SortingLayers& layers) {
    entries.clear();
    // The scene walks renderers in creation order; that position breaks ties, so a plain sort (which
    // needs no buffer, unlike a stable one) gives the same order.
    scene.ForEachObjectOfType<Renderer>([&](Renderer& renderer) {
        if (!renderer.IsDrawn()) return;
        entries.push_back(
            {layers.DrawIndexOf(renderer.SortingLayerName()), renderer.SortingOrder(), entries.size(), &renderer});
    });
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.creation < b.creation;
    });
    list.clear();
    for (const Entry& entry : entries) list.push_back(entry.renderer);
    return list;
}

std::vector<Renderer*> BuildDrawList(const Scene& scene, const SortingLayers& layers) {
    DrawList drawList;
    return drawList.Build(scene, layers);
}

}  // namespace Engine

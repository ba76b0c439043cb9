#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Renderer;
class Scene;
class SortingLayers;

// The world renderers to draw this frame, back to front: by sorting layer, then order in layer, then
// creation order. Only running, visible renderers are listed. It keeps its buffers, so building it
// every frame allocates nothing once they have grown.
class DrawList {
public:
    // Valid until the next Build.
    const std::vector<Renderer*>& Build(const Scene& scene, const SortingLayers& layers);

private:
    struct Entry {
        int layer;
        int order;
        std::size_t creation;
        Renderer* renderer;
    };
    std::vector<Entry> entries;
    std::vector<Renderer*> list;
};

// The same list built once, for callers that draw now and then.
std::vector<Renderer*> BuildDrawList(const Scene& scene, const SortingLayers& layers);

}  // namespace Engine

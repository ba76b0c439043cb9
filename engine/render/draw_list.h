#pragma once

#include <vector>

namespace Engine {

class Renderer;
class Scene;
class SortingLayers;

// The world renderers to draw this frame, back to front: by sorting layer, then order in layer, then
// creation order. Only running, visible renderers are listed.
std::vector<Renderer*> BuildDrawList(const Scene& scene, const SortingLayers& layers);

}  // namespace Engine

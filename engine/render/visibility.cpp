#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Engine {

void UpdateVisibility(Scene& scene, const Camera& camera) {
    const Rect view = camera.ViewRect();
    std::vector<Handle<Renderer>> renderers;
    for (Renderer* renderer : scene.FindObjectsOfType<Renderer>()) renderers.emplace_back(renderer);
    for (const Handle<Renderer>& handle : renderers) {
        Renderer* renderer = handle.Get();
        if (!renderer) continue;
        renderer->SetSeenByCamera(renderer->IsDrawn() && view.Overlaps(renderer->WorldBounds()));
    }
}

}  // namespace Engine

#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Engine {

void UpdateVisibility(Scene& scene, const Camera& camera) {
    const Rect view = camera.ViewRect();
    // A renderer's notification may switch others off; they then test as not drawn here.
    scene.ForEachObjectOfType<Renderer>([&view](Renderer& renderer) {
        renderer.SetSeenByCamera(renderer.IsDrawn() && view.Overlaps(renderer.WorldBounds()));
    });
}

}  // namespace Engine

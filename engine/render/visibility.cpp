#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Engine {

void UpdateVisibility(Scene& scene, const Camera& camera) {
    const Rect view = camera.ViewRect();
    // By index over the size at the start: a notification may add listeners (appended, not served
    // this frame) or switch renderers off (they then test as not drawn). Destroys are deferred. An
    // object with two listeners is tested twice; the second answer is the same and notifies nothing.
    const std::vector<Component*>& listeners = scene.VisibilityListeners();
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Component* listener = listeners[i];
        if (listener->IsDestroyed()) continue;
        const Object& object = listener->GetObject();
        const std::size_t components = object.Components().size();
        for (std::size_t c = 0; c < components; ++c) {
            if (auto* renderer = object.Components()[c]->As<Renderer>()) {
                renderer->SetSeenByCamera(renderer->IsDrawn() && view.Overlaps(renderer->WorldBounds()));
            }
        }
    }
}

}  // namespace Engine

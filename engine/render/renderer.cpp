#include "engine/render/renderer.h"

#include "engine/core/object.h"

namespace Engine {

void Renderer::SetSeenByCamera(bool seen) {
    if (seen == seenByCamera) return;
    seenByCamera = seen;
    Notify(seen);
}

void Renderer::OnDisable() { SetSeenByCamera(false); }

void Renderer::Notify(bool becameVisible) {
    // By index over the components there at the start: a receiver may add components (appended) or
    // destroy them (deferred to the end of the frame), so none is freed under this loop.
    const auto& receivers = GetObject().Components();
    const std::size_t count = receivers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* receiver = receivers[i].get();
        if (!receiver->IsActiveAndEnabled()) continue;
        if (becameVisible) {
            receiver->OnBecameVisible();
        } else {
            receiver->OnBecameInvisible();
        }
    }
}

}  // namespace Engine

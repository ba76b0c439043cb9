#include "engine/render/renderer.h"

#include <vector>

#include "engine/core/object.h"

namespace Engine {

void Renderer::SetSeenByCamera(bool seen) {
    if (seen == seenByCamera) return;
    seenByCamera = seen;
    Notify(seen);
}

void Renderer::OnDisable() { SetSeenByCamera(false); }

void Renderer::Notify(bool becameVisible) {
    // A receiver may add components to this object; walk a snapshot.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : GetObject().Components()) receivers.emplace_back(component.get());
    for (const Handle<Component>& handle : receivers) {
        Component* receiver = handle.Get();
        if (!receiver || !receiver->IsActiveAndEnabled()) continue;
        if (becameVisible) {
            receiver->OnBecameVisible();
        } else {
            receiver->OnBecameInvisible();
        }
    }
}

}  // namespace Engine

#pragma once

#include <functional>

#include "engine/signal/event.h"

namespace Engine {

// The notification of a UI control. Listeners bound when the scene is assembled run first, in the
// order bound; then the ones added by code at run time. RemoveAllListeners takes away only the
// code's, as the scene's bindings are part of the layout.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    SubscriptionId AddSceneListener(Listener listener) { return scene.Add(std::move(listener)); }
    SubscriptionId AddListener(Listener listener) { return runtime.Add(std::move(listener)); }
    void RemoveListener(SubscriptionId id) { runtime.Remove(id); }
    void RemoveAllListeners() { runtime.Clear(); }
    std::size_t SceneListenerCount() const { return scene.Count(); }
    std::size_t ListenerCount() const { return runtime.Count(); }

    void Invoke(Args... args) const {
        scene.Invoke(args...);
        runtime.Invoke(args...);
    }

private:
    Event<Args...> scene;
    Event<Args...> runtime;
};

}  // namespace Engine

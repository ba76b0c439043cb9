#pragma once

#include <functional>
#include <string>

#include "engine/core/component_types.h"
#include "engine/core/handle.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/game_time.h"
#include "engine/time/routine.h"

namespace Engine {

class Collider2D;
class Object;
class Scene;
class Transform;

// Base of every behaviour placed on an object. A component is created by Object::AddComponent and
// destroyed with its object (or by Scene::Destroy). The scene calls the hooks below; game code never
// calls them itself. Within a frame the scene calls, in this order: Start for newly enabled
// components, trigger reports, Update, routines, delayed calls, LateUpdate, then applies destroys.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;
    const GameTime& Time() const;

    // The component's own switch; it runs only while enabled and its object is active in the hierarchy.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between the OnEnable and OnDisable hooks.
    bool IsActiveAndEnabled() const { return enableNotified; }
    // True once Scene::Destroy was called for it or its object.
    bool IsDestroyed() const { return destroyPending; }

    template <class T>
    T* GetComponent() const;
    // This component as a T, or nullptr. After the first question for its concrete type this is a
    // table read, so drawing code may ask every frame what each renderer is.
    template <class T>
    T* As();
    // Whether it is a T, without casting.
    template <class T>
    bool Is() const;
    template <class T>
    const T* As() const;

    // Runs the routine's first stretch at once, inside this call, up to its first wait; later
    // stretches run in the routine phase of each frame. Routines end when this component's object is
    // deactivated or destroyed. Refused (with a warning) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Calls `call` after `delaySeconds` of game time, in the delayed-call phase of a frame. Pending
    // calls survive deactivation and are dropped when the component is destroyed.
    DelayedCallId Invoke(float delaySeconds, std::function<void()> call);
    void CancelInvoke(DelayedCallId call);
    void CancelAllInvokes();
    bool IsInvoking() const;

    const Lifetime& GetLifetime() const { return lifetime; }

    // --- Hooks. Each has an empty default. ---

    // Once, after every object and component of the same load or instantiation exists and its
    // references are wired, in creation order; before any OnEnable of that batch. Runs whether or
    // not the object is active.
    virtual void OnCreate() {}
    // Each time the component starts running: after OnCreate when active, and whenever it is enabled
    // or its object becomes active in the hierarchy. Attach handlers to other components' events here.
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which the component is active and enabled, before
    // any Update. References set up by other components' OnCreate and OnEnable are available.
    virtual void Start() {}
    // Once per frame while active and enabled, after the trigger reports.
    virtual void Update() {}
    // Once per frame while active and enabled, after routines and delayed calls: camera and parallax
    // follow what everything else did this frame.
    virtual void LateUpdate() {}
    // When the component stops running: disabled, object deactivated, or before OnDestroy. Detach
    // what OnEnable attached.
    virtual void OnDisable() {}
    // Once, at the end of the frame in which the component or its object was destroyed, after OnDisable.
    virtual void OnDestroy() {}

    // Trigger reports, computed once per frame before Update, and at once when a touching collider
    // is disabled, deactivated or destroyed. Delivered to every running component of both objects.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Application notifications, delivered to every running component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Sent by renderers when the main camera starts or stops seeing them.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Object;
    friend class Scene;

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool startQueued = false;
    bool enableNotified = false;
    bool destroyPending = false;
    bool doomed = false;       // in the destroy batch being applied
    std::size_t typeSlot = 0;  // TypeSlotOf its concrete type, set when it is added
    Lifetime lifetime;
};

template <class T>
bool ComponentTypes::Matches(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

}  // namespace Engine

#include "engine/core/object.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

template <class T>
bool Component::Is() const {
    return Object::IsA<T>(object->types, *this);
}

template <class T>
T* Component::As() {
    return Object::IsA<T>(object->types, *this) ? CastKnownMatch<T>(this) : nullptr;
}

template <class T>
const T* Component::As() const {
    return Object::IsA<T>(object->types, *this) ? CastKnownMatch<const T>(this) : nullptr;
}

}  // namespace Engine

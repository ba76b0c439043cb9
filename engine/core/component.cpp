/*
 * Forwards a component's requests through its object to the scene, which runs routines and delayed
 * calls with the component as their owner. These methods need `object`, which is null until
 * Object::Attach sets it, so they cannot be used from a constructor.
 */
#include "engine/core/component.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace Engine {

Transform& Component::GetTransform() const { return object->GetTransform(); }
Scene& Component::GetScene() const { return object->GetScene(); }
const std::string& Component::Name() const { return object->Name(); }
const GameTime& Component::Time() const { return object->GetScene().Time(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Refresh receives only the component, so the new flag has to be in place before this call.
    object->GetScene().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy() || destroyPending) {
        Log::Warning("Routine couldn't be started because the object is inactive", object);
        return {};
    }
    return object->GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine.IsValid()) object->GetScene().Routines().Stop(routine.Id());
}

void Component::StopAllRoutines() { object->GetScene().Routines().StopAll(this); }

DelayedCallId Component::Invoke(float delaySeconds, std::function<void()> call) {
    // Unlike StartRoutine, this accepts an inactive object; a component marked for destruction
    // gets 0 and its call is discarded.
    if (destroyPending) return 0;
    return object->GetScene().Calls().Schedule(this, delaySeconds, std::move(call));
}

void Component::CancelInvoke(DelayedCallId call) { object->GetScene().Calls().Cancel(call); }
void Component::CancelAllInvokes() { object->GetScene().Calls().CancelAll(this); }
bool Component::IsInvoking() const { return object->GetScene().Calls().HasPending(this); }

}  // namespace Engine

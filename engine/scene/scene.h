#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/game_time.h"
#include "engine/time/routine_scheduler.h"

namespace Engine {

// Owns every object of one running scene and drives its frame loop.
//
// Creation is two-phase. Inside a batch (Load, Instantiate, or BeginBatch/EndBatch) objects and
// components are only constructed, so that their references can be wired; when the outermost batch
// ends, OnCreate runs for every new component in creation order, then OnEnable for those that are
// active. Outside a batch, AddComponent runs both hooks at once.
//
// Step(dt) runs one frame: Start for newly running components, trigger reports, Update, routines,
// delayed calls, LateUpdate, then deferred destroys. Destroy is always deferred to the end of the
// frame, so no loop walks a list that changes under it.
class Scene {
public:
    explicit Scene(Services services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& CreateObject(std::string name, Object* parent = nullptr);

    void BeginBatch();
    void EndBatch();
    template <class Build>
    void Load(Build&& build) {
        BeginBatch();
        build(*this);
        EndBatch();
    }
    // Builds the template's objects under `parent` and runs their creation and enable hooks before
    // returning. New objects take part in frames from the next frame on.
    Object& Instantiate(const Template& source, Object* parent = nullptr);

    // Marks for destruction at the end of the current frame: OnDisable (if running), then OnDestroy,
    // for the object, its children and all their components. Handles to them then test as gone.
    void Destroy(Object& object);
    void Destroy(Component& component);

    // Runs one frame of `deltaSeconds` real time (game time advances by that times the time scale).
    void Step(float deltaSeconds);
    // A frame of the clock alone, for a caller that does many frames' worth of a few components'
    // work inside one real frame: fires the delayed calls due now (as the end of the current frame
    // would), then starts a new frame whose game time advances by `deltaSeconds` as given, whatever
    // the time scale. No component, routine, hook or trigger runs and real time stands still.
    void AdvanceClockOnly(float deltaSeconds);

    const GameTime& Time() const { return time; }
    void SetTimeScale(float scale);
    float TimeScale() const { return time.timeScale; }

    RoutineScheduler& Routines() { return routines; }
    DelayedCalls& Calls() { return calls; }
    Physics2D& Physics() { return physics; }
    const Services& GetServices() const { return services; }
    void SetServices(Services value) { services = value; }
    // Runs `hook` at the start of every frame, before anything else (the platform polls its web
    // requests there, so completions are observed at frame boundaries).
    // Returns an id that RemoveFrameStartHook takes, so a hook can go with the component that added it.
    std::uint64_t AddFrameStartHook(std::function<void()> hook);
    // Safe from inside a hook: the removed hook is skipped from then on.
    void RemoveFrameStartHook(std::uint64_t id);

    // First component of type T on an active object (or any object with `includeInactive`), in
    // creation order. Destroyed components are left out.
    //
    // The scene keeps a registry per type asked for, filled once at the first question and kept up
    // as components come and go, so a lookup costs what the type has, not the scene's size.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same components as FindObjectsOfType, handed to `visit(T&)` one by one without building a
    // list. Components added during the walk are not visited; destroys are deferred, so none
    // disappears under it.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const;
    // Every component that hears visibility notifications, in creation order (destroyed ones leave at
    // the end of the frame): the visibility pass tests only the renderers of their objects.
    const std::vector<Component*>& VisibilityListeners() const { return visibilityListeners; }
    // First active object with this name, in creation order.
    Object* FindObject(std::string_view name) const;
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }
    // A number for each layer name, given out in the order names are first seen; "Default" is 0.
    std::size_t LayerNumber(std::string_view layer);
    // What the by-type lookups of this scene's objects know about component types.
    ComponentTypes& Types() const { return types; }

    // Application notifications, delivered to every running component in creation order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    friend class Object;
    friend class Component;

    void Register(Component& component, ComponentTraits traits);
    void Refresh(Component& component);
    void PropagateActive(Object& object);
    void RunStarts();
    void RunFrameStartHooks();
    void ApplyDestroys();
    void DestroyBatch(const std::vector<Object*>& roots, const std::vector<Component*>& lone);
    void CollectSubtree(Object& object, std::vector<Object*>& out);
    template <class Hook>
    void ForEachRunning(Hook&& hook);

    // Every component that is a given type, in creation order, destroyed ones included until their
    // destroy batch is applied.
    struct TypeRegistry {
        std::size_t slot = 0;
        ComponentTypes::Matcher matches = nullptr;
        std::vector<Component*> members;
        bool dirty = false;  // holds a member of the destroy batch being applied
    };
    template <class T>
    const std::vector<Component*>& Registered() const {
        return Registered(TypeSlotOf<T>(), &ComponentTypes::Matches<T>);
    }
    const std::vector<Component*>& Registered(std::size_t slot, ComponentTypes::Matcher matches) const;
    static bool Listed(const Component& component, bool includeInactive) {
        return !component.IsDestroyed() && (includeInactive || component.GetObject().ActiveInHierarchy());
    }

    Services services;
    GameTime time;
    RoutineScheduler routines{time};
    DelayedCalls calls{time};
    Physics2D physics;

    std::vector<std::unique_ptr<Object>> objects;   // creation order
    std::vector<Component*> components;             // creation order
    // Lookups by type fill these lazily from const members; the scene is used from one thread.
    mutable ComponentTypes types;
    mutable std::vector<std::unique_ptr<TypeRegistry>> registries;  // by type slot, empty until asked for
    mutable std::vector<TypeRegistry*> builtRegistries;
    std::vector<Component*> updateList;             // creation order, only types that override Update
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> visibilityListeners;   // creation order, only types that override a visibility hook
    std::vector<Component*> startPending;
    std::vector<Component*> startBatch;  // the ones RunStarts is calling
    // PropagateActive's snapshots of an object's components and children, one pair per depth of its
    // recursion (an OnEnable may activate other objects), kept so that activation allocates nothing
    // once the depths have been reached. A deque, so a deeper level never moves a shallower one.
    struct ActivationScratch {
        std::vector<Handle<Component>> components;
        std::vector<Handle<Object>> children;
    };
    std::deque<ActivationScratch> activationScratch;
    std::size_t activationDepth = 0;
    std::vector<Component*> batchPending;
    std::vector<Handle<Object>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    struct FrameStartHook {
        std::uint64_t id;
        // On the heap so that a hook that adds hooks (and so moves this list) keeps running safely.
        std::unique_ptr<std::function<void()>> run;
        bool removed = false;
    };
    std::vector<FrameStartHook> frameStartHooks;
    std::uint64_t nextHookId = 1;
    bool runningHooks = false;
    std::uint64_t nextObjectId = 1;
    std::vector<std::string> layerNames{"Default"};
    int batchDepth = 0;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* component : Registered<T>()) {
        if (Listed(*component, includeInactive)) return CastKnownMatch<T>(component);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : Registered<T>()) {
        if (Listed(*component, includeInactive)) found.push_back(CastKnownMatch<T>(component));
    }
    return found;
}

template <class T, class Visit>
void Scene::ForEachObjectOfType(Visit&& visit, bool includeInactive) const {
    // By index over the size at the start: a visit may add components (appended, so not visited).
    const std::vector<Component*>& members = Registered<T>();
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = members[i];
        if (Listed(*component, includeInactive)) visit(*CastKnownMatch<T>(component));
    }
}

}  // namespace Engine

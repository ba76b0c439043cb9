/*
 * Owns the objects and takes their components through their lifecycle. A component passes from
 * Register through OnCreate, Refresh and RunStarts before Step calls Update on it. Destroy only
 * flags and queues; DestroyBatch, reached at the end of Step or from the destructor, is where
 * component lists shrink and memory is freed, so raw pointers in those lists hold through a frame.
 * Hooks may change the scene while it is being walked, so the walks go by index, over a list set
 * aside, or over handles checked again before use.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log/log.h"

namespace Engine {

Scene::Scene(Services services_) : services(services_) {}

Scene::~Scene() {
    // Run the disable and destroy hooks so that components detach from events that outlive the scene.
    std::vector<Object*> roots;
    for (const auto& object : objects) {
        if (!object->Parent()) roots.push_back(object.get());
    }
    // Roots are enough, as DestroyBatch gathers their subtrees. ApplyDestroys then serves whatever
    // the hooks queued meanwhile.
    DestroyBatch(roots, {});
    ApplyDestroys();
    routines.StopEverything();
    objects.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    // Each object has its own allocation, so references to it survive the growth of the vector.
    objects.push_back(std::make_unique<Object>(*this, std::move(name), nextObjectId++));
    Object& created = *objects.back();
    if (parent) {
        created.parent = parent;
        parent->children.push_back(&created);
        // Copied straight in rather than through PropagateActive, so no hook runs here.
        created.activeInHierarchy = parent->activeInHierarchy;
    }
    return created;
}

// Numbers follow first use: starting from an empty list, asking for "A", "B" and "A" again gives
// 0, 1 and 0.
std::size_t Scene::LayerNumber(std::string_view layer) {
    const auto known = std::find(layerNames.begin(), layerNames.end(), layer);
    if (known != layerNames.end()) return static_cast<std::size_t>(known - layerNames.begin());
    layerNames.emplace_back(layer);
    return layerNames.size() - 1;
}

// Batches nest: components registered inside wait until the outermost EndBatch, so an Instantiate
// within a factory creates nothing early.
void Scene::BeginBatch() { ++batchDepth; }

void Scene::EndBatch() {
    if (batchDepth == 0) return;
    if (--batchDepth > 0) return;
    // Taken out before any hook runs, because a hook may open a batch of its own and fill
    // batchPending again.
    std::vector<Component*> pending = std::move(batchPending);
    batchPending.clear();
    std::vector<Handle<Component>> handles(pending.begin(), pending.end());
    // All OnCreate calls come before the first OnEnable below, so a component being enabled finds
    // the others of its batch already created. The handles cover components that an earlier hook
    // got rid of.
    for (const Handle<Component>& handle : handles) {
        Component* component = handle.Get();
        if (!component || component->created) continue;
        component->created = true;
        component->OnCreate();
    }
    for (const Handle<Component>& handle : handles) {
        if (Component* component = handle.Get()) Refresh(*component);
    }
}

Object& Scene::Instantiate(const Template& source, Object* parent) {
    if (!source) {
        Log::Error("Instantiate: the template '" + source.name + "' has no factory");
        // Callers get a reference, so a template without a factory still yields an object, an
        // empty one.
        return CreateObject(source.name.empty() ? "Missing template" : source.name, parent);
    }
    BeginBatch();
    Object& root = source.build(*this, parent);
    EndBatch();
    return root;
}

// Runs no hook and frees nothing: the object stays in place until ApplyDestroys. A second call in
// the same frame is ignored, so the queue holds it once.
void Scene::Destroy(Object& object) {
    if (object.destroyPending) return;
    object.destroyPending = true;
    destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending) return;
    component.destroyPending = true;
    componentDestroyQueue.emplace_back(&component);
}

std::uint64_t Scene::AddFrameStartHook(std::function<void()> hook) {
    // The function is boxed so that it stays put while it runs, even if it adds a hook and the
    // vector reallocates.
    frameStartHooks.push_back({nextHookId, std::make_unique<std::function<void()>>(std::move(hook))});
    return nextHookId++;
}

void Scene::RemoveFrameStartHook(std::uint64_t id) {
    for (FrameStartHook& hook : frameStartHooks) {
        // During a pass this mark is all that happens, which keeps the indices of
        // RunFrameStartHooks steady.
        if (hook.id == id) hook.removed = true;
    }
    if (!runningHooks) std::erase_if(frameStartHooks, [](const FrameStartHook& h) { return h.removed; });
}

void Scene::RunFrameStartHooks() {
    // By index, so hooks added meanwhile run too; a removed hook is only freed after the pass, so a
    // hook may remove itself while it runs.
    runningHooks = true;
    for (std::size_t i = 0; i < frameStartHooks.size(); ++i) {
        if (frameStartHooks[i].removed) continue;
        std::function<void()>& run = *frameStartHooks[i].run;
        run();
    }
    runningHooks = false;
    // Moves nothing when no hook was removed.
    std::erase_if(frameStartHooks, [](const FrameStartHook& h) { return h.removed; });
}

void Scene::SetTimeScale(float scale) { time.timeScale = scale < 0.0f ? 0.0f : scale; }

// Advances one frame in a fixed order: clock, frame-start hooks, Start, physics, Update, routines,
// delayed calls, LateUpdate, destroys. Start comes before Update so that a component's first
// Update finds it started, and destroys come last because the loops hold raw pointers.
void Scene::Step(float deltaSeconds) {
    if (!(deltaSeconds >= 0.0f)) deltaSeconds = 0.0f;  // also rejects NaN
    ++time.frameCount;
    time.unscaledDeltaTime = deltaSeconds;
    // With a time scale of 0.5, a step of 0.02 adds 0.01 to time but the full 0.02 to
    // realtimeSinceStartup.
    time.deltaTime = deltaSeconds * time.timeScale;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += deltaSeconds;

    RunFrameStartHooks();
    RunStarts();
    physics.Step();
    // The count is fixed here, so a component registered during this loop waits for the next
    // frame. The list can grow but not shrink before ApplyDestroys, so indices stay valid.
    const std::size_t updates = updateList.size();
    for (std::size_t i = 0; i < updates; ++i) {
        Component* component = updateList[i];
        if (component->enableNotified && component->started) component->Update();
    }
    routines.ResumeDue();
    calls.FireDue();
    const std::size_t lateUpdates = lateUpdateList.size();
    for (std::size_t i = 0; i < lateUpdates; ++i) {
        Component* component = lateUpdateList[i];
        if (component->enableNotified && component->started) component->LateUpdate();
    }
    ApplyDestroys();
}

// Runs no Start, Update, physics step or destroys; an object destroyed by a delayed call waits for
// the next Step. The time scale is not applied.
void Scene::AdvanceClockOnly(float deltaSeconds) {
    if (!(deltaSeconds >= 0.0f)) deltaSeconds = 0.0f;
    // Fired before the clock moves, so these calls still see the previous frame's time.
    calls.FireDue();
    ++time.frameCount;
    time.unscaledDeltaTime = deltaSeconds;
    time.deltaTime = deltaSeconds;
    time.time += deltaSeconds;
}

// Matches the exact name, not a path; among equals the one created first wins.
Object* Scene::FindObject(std::string_view name) const {
    for (const auto& object : objects) {
        if (object->ActiveInHierarchy() && !object->IsDestroyed() && object->Name() == name) return object.get();
    }
    return nullptr;
}

// Takes handles to the components running now and tests each again before its call, since an
// earlier hook may have disabled or destroyed it. Components added meanwhile are not called.
template <class Hook>
void Scene::ForEachRunning(Hook&& hook) {
    std::vector<Handle<Component>> running;
    for (Component* component : components) {
        if (component->IsActiveAndEnabled()) running.emplace_back(component);
    }
    for (const Handle<Component>& handle : running) {
        Component* component = handle.Get();
        if (component && component->IsActiveAndEnabled()) hook(*component);
    }
}

void Scene::SendApplicationPause(bool paused) {
    ForEachRunning([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationFocus(bool focused) {
    ForEachRunning([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::SendApplicationQuit() {
    ForEachRunning([](Component& c) { c.OnApplicationQuit(); });
}

const std::vector<Component*>& Scene::Registered(std::size_t slot, ComponentTypes::Matcher matches) const {
    if (slot >= registries.size()) registries.resize(slot + 1);
    // The registry sits behind a pointer, so a member list handed out earlier stays put when
    // registries is resized for another type.
    std::unique_ptr<TypeRegistry>& registry = registries[slot];
    if (!registry) {
        // The one walk over the scene a type ever costs; Register keeps the list from here on.
        registry = std::make_unique<TypeRegistry>();
        registry->slot = slot;
        registry->matches = matches;
        // Walking components keeps registration order, the same order in which Register appends
        // later ones.
        for (Component* component : components) {
            if (types.Is(*component, component->typeSlot, slot, matches)) registry->members.push_back(component);
        }
        builtRegistries.push_back(registry.get());
    }
    return registry->members;
}

// Enters the component in the lists before OnCreate, so that hook can already find it by type.
// Listing by trait spares Step from visiting components without an Update.
void Scene::Register(Component& component, ComponentTraits traits) {
    components.push_back(&component);
    for (TypeRegistry* registry : builtRegistries) {
        if (types.Is(component, component.typeSlot, registry->slot, registry->matches)) {
            registry->members.push_back(&component);
        }
    }
    if (traits.hasUpdate) updateList.push_back(&component);
    if (traits.hasLateUpdate) lateUpdateList.push_back(&component);
    if (traits.hearsVisibility) visibilityListeners.push_back(&component);
    if (batchDepth > 0) {
        batchPending.push_back(&component);
        return;
    }
    component.created = true;
    component.OnCreate();
    Refresh(component);
}

// Decides whether a component should be running and calls OnEnable or OnDisable only when that
// differs from what it was last told. Callers change a flag first and then call this; repeating
// the call does nothing.
void Scene::Refresh(Component& component) {
    const bool wanted = component.created && component.enabled && !component.destroyPending &&
                        component.object->activeInHierarchy;
    if (wanted == component.enableNotified) return;
    // Set before the hook, so a Refresh from inside the hook sees no change and does not call it
    // twice.
    component.enableNotified = wanted;
    if (wanted) {
        // Start runs once in a lifetime, and startQueued keeps a component switched off and on
        // before its first frame from queueing twice.
        if (!component.started && !component.startQueued) {
            component.startQueued = true;
            startPending.push_back(&component);
        }
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Scene::PropagateActive(Object& object) {
    const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    // An unchanged object ends the walk: below a child that is itself switched off, toggling the
    // parent alters nothing.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    if (activationScratch.size() <= activationDepth) activationScratch.emplace_back();
    ActivationScratch& scratch = activationScratch[activationDepth];
    // Back to this depth however the walk below ends.
    struct DepthGuard {
        std::size_t& depth;
        ~DepthGuard() { --depth; }
    } guard{++activationDepth};
    for (const auto& component : object.components) scratch.components.emplace_back(component.get());
    // Own components go before the children, by handle, because a hook may destroy one or add more
    // to the object.
    for (const Handle<Component>& handle : scratch.components) {
        Component* component = handle.Get();
        if (!component) continue;
        Refresh(*component);
        // Stopped here and not in Refresh, so disabling a single component leaves its routines to
        // run, while deactivating its object ends them.
        if (!active) routines.StopAll(component);
    }
    scratch.children.assign(object.children.begin(), object.children.end());
    for (const Handle<Object>& child : scratch.children) {
        // A hook may have moved the child to another parent, whose state then decides instead.
        if (Object* c = child.Get(); c && c->parent == &object) PropagateActive(*c);
    }
    // Emptied, keeping their room: no handle outlives the walk.
    scratch.components.clear();
    scratch.children.clear();
}

void Scene::RunStarts() {
    if (startPending.empty()) return;
    // Swapped with a kept buffer, so a frame allocates nothing. A component that stopped running
    // before its first frame leaves the queue; Refresh queues it again when it runs again.
    startBatch.swap(startPending);
    for (Component* component : startBatch) {
        component->startQueued = false;
        if (component->destroyPending || component->started || !component->enableNotified) continue;
        // Set before the call, so a component that disables and enables itself in Start is not
        // queued again.
        component->started = true;
        component->Start();
    }
    // Components that became running during these Start calls were appended to startPending.
    startBatch.clear();
}

// Lists a parent before its children, which is also the order in which DestroyBatch runs their
// hooks.
void Scene::CollectSubtree(Object& object, std::vector<Object*>& out) {
    out.push_back(&object);
    for (Object* child : object.children) CollectSubtree(*child, out);
}

void Scene::DestroyBatch(const std::vector<Object*>& roots, const std::vector<Component*>& lone) {
    // Every disable hook of the batch runs before any destroy hook, and nothing is freed until all
    // hooks ran, so components of the batch may still reach each other while they let go.
    std::vector<Object*> doomedObjects;
    std::unordered_set<const Object*> objectSet;
    for (Object* root : roots) {
        // A root lying under one already gathered is skipped; if the child came first, the insert
        // below drops the repeat.
        if (objectSet.count(root)) continue;
        std::vector<Object*> subtree;
        CollectSubtree(*root, subtree);
        for (Object* object : subtree) {
            if (objectSet.insert(object).second) doomedObjects.push_back(object);
        }
    }
    std::vector<Component*> doomed;
    std::unordered_set<const Component*> componentSet;
    for (Object* object : doomedObjects) {
        // Descendants are flagged here too, so hooks see the whole subtree as destroyed, not just
        // its root.
        object->destroyPending = true;
        for (const auto& component : object->components) {
            if (componentSet.insert(component.get()).second) doomed.push_back(component.get());
        }
    }
    std::vector<Component*> loneDoomed;
    for (Component* component : lone) {
        if (componentSet.insert(component).second) {
            doomed.push_back(component);
            loneDoomed.push_back(component);
        }
    }
    for (Component* component : doomed) {
        component->destroyPending = true;
        // Distinct from destroyPending, which a hook may set on a component outside this batch.
        // The erasures below go by doomed and so leave that one for the next batch.
        component->doomed = true;
        for (TypeRegistry* registry : builtRegistries) {
            // Marked now so that the sweep touches only the type lists that hold a doomed
            // component.
            if (types.Is(*component, component->typeSlot, registry->slot, registry->matches)) registry->dirty = true;
        }
    }

    for (Component* component : doomed) {
        routines.StopAll(component);
        // With destroyPending set, Refresh can only turn a component off, so OnDisable reaches
        // those that were enabled and no others.
        Refresh(*component);
    }
    for (Component* component : doomed) {
        calls.CancelAll(component);
        // A component still waiting in an open batch never had OnCreate, so it gets no OnDestroy.
        if (component->created) component->OnDestroy();
        routines.StopAll(component);  // in case OnDestroy started one
        calls.CancelAll(component);
    }

    // Ended after the hooks and before anything is freed, so handles work while components let go
    // of each other.
    for (Object* object : doomedObjects) object->lifetime.End();
    for (Component* component : doomed) component->lifetime.End();
    auto isDoomed = [](const Component* c) { return c->doomed; };
    // The lists hold plain pointers and the test reads the component, so they are swept while it
    // still exists.
    std::erase_if(components, isDoomed);
    for (TypeRegistry* registry : builtRegistries) {
        if (!registry->dirty) continue;
        std::erase_if(registry->members, isDoomed);
        registry->dirty = false;
    }
    std::erase_if(updateList, isDoomed);
    std::erase_if(lateUpdateList, isDoomed);
    std::erase_if(visibilityListeners, isDoomed);
    std::erase_if(startPending, isDoomed);
    std::erase_if(batchPending, isDoomed);

    for (Component* component : loneDoomed) {
        if (objectSet.count(component->object)) continue;  // freed with its object below
        std::erase_if(component->object->components,
                      [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    }
    for (Object* object : doomedObjects) {
        // Only the top of a doomed subtree has a surviving parent to unlink from; links inside the
        // subtree go with both ends.
        if (object->parent && !objectSet.count(object->parent)) {
            std::erase(object->parent->children, object);
            object->parent = nullptr;
        }
    }
    std::erase_if(objects, [&objectSet](const std::unique_ptr<Object>& o) { return objectSet.count(o.get()) > 0; });
}

void Scene::ApplyDestroys() {
    // Destroy hooks may destroy more; those go in a further batch within the same end of frame.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Object*> roots;
        for (const Handle<Object>& handle : destroyQueue) {
            if (Object* object = handle.Get()) roots.push_back(object);
        }
        std::vector<Component*> lone;
        for (const Handle<Component>& handle : componentDestroyQueue) {
            if (Component* component = handle.Get()) lone.push_back(component);
        }
        // Emptied before the batch runs, so what its hooks queue is kept for the next round of the
        // loop.
        destroyQueue.clear();
        componentDestroyQueue.clear();
        DestroyBatch(roots, lone);
    }
}

}  // namespace Engine

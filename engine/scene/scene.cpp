#include "engine/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log/log.h"

namespace Engine {

Scene::Scene(Services services_) : services(services_) {}

Scene::~Scene() {
    tearingDown = true;
    // Run the disable and destroy hooks so that components detach from events that outlive the scene.
    std::vector<Handle<Object>> roots;
    for (const auto& object : objects) {
        if (!object->Parent()) roots.emplace_back(object.get());
    }
    for (const Handle<Object>& root : roots) {
        if (Object* object = root.Get()) DestroyNow(*object);
    }
    ApplyDestroys();
    routines.StopEverything();
    objects.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    objects.push_back(std::make_unique<Object>(*this, std::move(name), nextObjectId++));
    Object& created = *objects.back();
    if (parent) {
        created.parent = parent;
        parent->children.push_back(&created);
        created.activeInHierarchy = parent->activeInHierarchy;
    }
    return created;
}

void Scene::BeginBatch() { ++batchDepth; }

void Scene::EndBatch() {
    if (batchDepth == 0) return;
    if (--batchDepth > 0) return;
    std::vector<Component*> pending = std::move(batchPending);
    batchPending.clear();
    std::vector<Handle<Component>> handles(pending.begin(), pending.end());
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
        return CreateObject(source.name.empty() ? "Missing template" : source.name, parent);
    }
    BeginBatch();
    Object& root = source.build(*this, parent);
    EndBatch();
    return root;
}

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

void Scene::SetTimeScale(float scale) { time.timeScale = scale < 0.0f ? 0.0f : scale; }

void Scene::Step(float deltaSeconds) {
    if (!(deltaSeconds >= 0.0f)) deltaSeconds = 0.0f;  // also rejects NaN
    ++time.frameCount;
    time.unscaledDeltaTime = deltaSeconds;
    time.deltaTime = deltaSeconds * time.timeScale;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += deltaSeconds;

    for (const auto& hook : frameStartHooks) hook();
    RunStarts();
    physics.Step();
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

Object* Scene::FindObject(std::string_view name) const {
    for (const auto& object : objects) {
        if (object->ActiveInHierarchy() && !object->IsDestroyed() && object->Name() == name) return object.get();
    }
    return nullptr;
}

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

void Scene::Register(Component& component, ComponentTraits traits) {
    components.push_back(&component);
    if (traits.hasUpdate) updateList.push_back(&component);
    if (traits.hasLateUpdate) lateUpdateList.push_back(&component);
    if (batchDepth > 0) {
        batchPending.push_back(&component);
        return;
    }
    component.created = true;
    component.OnCreate();
    Refresh(component);
}

void Scene::Refresh(Component& component) {
    const bool wanted = component.created && component.enabled && !component.destroyPending &&
                        component.object->activeInHierarchy;
    if (wanted == component.enableNotified) return;
    component.enableNotified = wanted;
    if (wanted) {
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
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    std::vector<Handle<Component>> handles;
    for (const auto& component : object.components) handles.emplace_back(component.get());
    for (const Handle<Component>& handle : handles) {
        Component* component = handle.Get();
        if (!component) continue;
        Refresh(*component);
        if (!active) routines.StopAll(component);
    }
    std::vector<Handle<Object>> children(object.children.begin(), object.children.end());
    for (const Handle<Object>& child : children) {
        if (Object* c = child.Get(); c && c->parent == &object) PropagateActive(*c);
    }
}

void Scene::RunStarts() {
    if (startPending.empty()) return;
    std::vector<Component*> pending = std::move(startPending);
    startPending.clear();
    std::vector<Component*> waiting;
    for (Component* component : pending) {
        if (component->destroyPending || component->started) {
            component->startQueued = false;
            continue;
        }
        if (!component->enableNotified) {
            waiting.push_back(component);
            continue;
        }
        component->started = true;
        component->startQueued = false;
        component->Start();
    }
    // Components that became running during these Start calls were appended to startPending.
    waiting.insert(waiting.end(), startPending.begin(), startPending.end());
    startPending = std::move(waiting);
}

void Scene::CollectSubtree(Object& object, std::vector<Object*>& out) {
    out.push_back(&object);
    for (Object* child : object.children) CollectSubtree(*child, out);
}

void Scene::DestroyNow(Object& root) {
    std::vector<Object*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Handle<Component>> doomed;
    for (Object* object : subtree) {
        object->destroyPending = true;
        for (const auto& component : object->components) {
            component->destroyPending = true;
            doomed.emplace_back(component.get());
        }
    }
    for (const Handle<Component>& handle : doomed) {
        if (Component* component = handle.Get()) {
            routines.StopAll(component);
            Refresh(*component);
        }
    }
    for (const Handle<Component>& handle : doomed) {
        Component* component = handle.Get();
        if (!component) continue;
        calls.CancelAll(component);
        if (component->created) component->OnDestroy();
        routines.StopAll(component);  // in case OnDestroy started one
        calls.CancelAll(component);
    }

    std::unordered_set<const Component*> removed;
    std::unordered_set<const Object*> removedObjects(subtree.begin(), subtree.end());
    for (Object* object : subtree) {
        object->lifetime.End();
        for (const auto& component : object->components) {
            component->lifetime.End();
            removed.insert(component.get());
        }
    }
    auto isRemoved = [&removed](Component* c) { return removed.count(c) > 0; };
    std::erase_if(components, isRemoved);
    std::erase_if(updateList, isRemoved);
    std::erase_if(lateUpdateList, isRemoved);
    std::erase_if(startPending, isRemoved);
    std::erase_if(batchPending, isRemoved);

    if (root.parent) std::erase(root.parent->children, &root);
    root.parent = nullptr;
    std::erase_if(objects, [&removedObjects](const std::unique_ptr<Object>& o) { return removedObjects.count(o.get()) > 0; });
}

void Scene::ApplyDestroys() {
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<Handle<Component>> doomedComponents = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        std::vector<Handle<Object>> doomedObjects = std::move(destroyQueue);
        destroyQueue.clear();

        for (const Handle<Component>& handle : doomedComponents) {
            Component* component = handle.Get();
            if (!component) continue;
            routines.StopAll(component);
            Refresh(*component);
            calls.CancelAll(component);
            if (component->created) component->OnDestroy();
            routines.StopAll(component);
            calls.CancelAll(component);
            component->lifetime.End();
            auto same = [component](Component* c) { return c == component; };
            std::erase_if(components, same);
            std::erase_if(updateList, same);
            std::erase_if(lateUpdateList, same);
            std::erase_if(startPending, same);
            std::erase_if(batchPending, same);
            std::erase_if(component->object->components,
                          [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
        }
        for (const Handle<Object>& handle : doomedObjects) {
            if (Object* object = handle.Get()) DestroyNow(*object);
        }
    }
}

}  // namespace Engine

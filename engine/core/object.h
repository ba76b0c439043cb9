#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace Engine {

class Component;
class Scene;

// Which per-frame hooks a component type overrides; only those get called every frame.
struct ComponentTraits {
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    // Overrides OnBecameVisible or OnBecameInvisible: the visibility pass serves its object.
    bool hearsVisibility = false;
};

// A thing in the scene: a name, an active-self flag, a named physics layer, a transform, ordered
// children and ordered components. Objects are made and owned by their Scene.
class Object {
public:
    Object(Scene& scene, std::string name, std::uint64_t id);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Creation number, unique within the scene and increasing.
    std::uint64_t Id() const { return id; }
    Scene& GetScene() const { return scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    // Active itself and every parent active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Runs OnEnable or OnDisable on every component whose running state changes, in this object and
    // below; deactivation also ends their routines.
    void SetActive(bool value);

    const std::string& Layer() const { return layer; }
    void SetLayer(std::string value);
    // The layer's number in this scene (Scene::LayerNumber), for comparisons that must not compare names.
    std::size_t LayerNumber() const { return layerNumber; }

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    // Moves the object under `newParent` (nullptr: the scene root), keeping its world position and
    // rotation when `worldPositionStays`.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    Object* FindChild(std::string_view childName) const;
    bool IsChildOf(const Object& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then up the parent chain.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool IsDestroyed() const { return destroyPending; }
    const Lifetime& GetLifetime() const { return lifetime; }

private:
    friend class Component;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component, ComponentTraits traits, std::size_t typeSlot);
    template <class T>
    static bool IsA(ComponentTypes& types, const Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene& scene;
    ComponentTypes& types;  // the scene's
    std::string name;
    std::uint64_t id;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    std::string layer = "Default";
    std::size_t layerNumber = 0;  // "Default" is always the scene's layer 0
    Transform transform{*this};
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Lifetime lifetime;
};

namespace detail {

template <class T>
constexpr ComponentTraits TraitsOf() {
    return ComponentTraits{!std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                           !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>,
                           !std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()> ||
                               !std::is_same_v<decltype(&T::OnBecameInvisible), void (Component::*)()>};
}

}  // namespace detail

}  // namespace Engine

#include "engine/core/component.h"

namespace Engine {

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), detail::TraitsOf<T>(), TypeSlotOf<T>());
    return added;
}

template <class T>
bool Object::IsA(ComponentTypes& types, const Component& component) {
    return types.Is(component, component.typeSlot, TypeSlotOf<T>(), &ComponentTypes::Matches<T>);
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : components) {
        if (IsA<T>(types, *component)) return CastKnownMatch<T>(component.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (IsA<T>(types, *component)) found.push_back(CastKnownMatch<T>(component.get()));
    }
    return found;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
        if (IsA<T>(types, *component)) {
            found.push_back(CastKnownMatch<T>(component.get()));
            if (firstOnly) return;
        }
    }
    for (const Object* child : children) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* current = this; current; current = current->parent) {
        if (T* match = current->GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace Engine

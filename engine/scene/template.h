#pragma once

#include <functional>
#include <string>

namespace Engine {

class Object;
class Scene;

// A template (prefab): a factory that builds an object tree under `parent`. Scene::Instantiate runs it
// inside a creation batch, so the new objects get the same two-phase creation as a scene load.
struct Template {
    std::string name;
    std::function<Object&(Scene& scene, Object* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Engine

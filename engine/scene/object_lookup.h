#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Object;
class Scene;

// The names from the root down to `object`, joined by "/": "Street/Castle/Entrance".
std::string ObjectPath(const Object& object);

// Whether `path` is `nameOrTail` or ends in "/" followed by it: "Castle", "Castle/Entrance" and the
// whole path all name the castle's entrance.
bool PathEndsWith(std::string_view path, std::string_view nameOrTail);

struct ObjectLookup {
    Object* object = nullptr;
    // Why nothing was found: no object by that name, or several (up to three of their paths).
    std::string error;
};

// The object that an object's name or a unique tail of its path names, for tools that drive or
// inspect a scene by name. Objects on their way out are left aside. When several match and exactly
// one of them is active in the hierarchy, that one is meant (a pool keeps spare copies switched off).
ObjectLookup FindObjectByPath(const Scene& scene, std::string_view nameOrTail);

}  // namespace Engine

/*
 * Resolves a name or path tail to one object, or to an error text that says why not.
 * FindObjectByPath filters by last name first, then by full path, then drops objects being
 * destroyed. A single match wins even when inactive; the active state only settles a choice among
 * several.
 */
#include "engine/scene/object_lookup.h"

#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

namespace {

// Destroying an object takes its children with it at the end of the frame.
bool OnItsWayOut(const Object& object) {
    // Ancestors count too, since Destroy flags just the object it is given until the end of the
    // frame.
    for (const Object* current = &object; current; current = current->Parent()) {
        if (current->IsDestroyed()) return true;
    }
    return false;
}

}  // namespace

std::string ObjectPath(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* current = &object; current; current = current->Parent()) chain.push_back(current);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

bool PathEndsWith(std::string_view path, std::string_view nameOrTail) {
    // The length test also keeps the unsigned subtraction below from wrapping.
    if (nameOrTail.empty() || path.size() < nameOrTail.size()) return false;
    if (path.substr(path.size() - nameOrTail.size()) != nameOrTail) return false;
    // "Castle" matches "Street/Castle" but not "Street/OldCastle", where the character before the
    // tail is "d".
    return path.size() == nameOrTail.size() || path[path.size() - nameOrTail.size() - 1] == '/';
}

ObjectLookup FindObjectByPath(const Scene& scene, std::string_view nameOrTail) {
    std::vector<Object*> matches;
    std::vector<Object*> activeMatches;
    for (const auto& object : scene.Objects()) {
        // The name must end the tail; only then is the whole path worth building.
        const std::string& name = object->Name();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken.
        const std::string_view last = nameOrTail.substr(nameOrTail.rfind('/') + 1);
        if (name != last) continue;
        if (!PathEndsWith(ObjectPath(*object), nameOrTail) || OnItsWayOut(*object)) continue;
        matches.push_back(object.get());
        if (object->ActiveInHierarchy()) activeMatches.push_back(object.get());
    }
    ObjectLookup lookup;
    const std::string quoted = "'" + std::string(nameOrTail) + "'";
    if (matches.size() == 1) {
        lookup.object = matches.front();
    } else if (activeMatches.size() == 1) {
        lookup.object = activeMatches.front();
    } else if (matches.empty()) {
        lookup.error = "no object named " + quoted;
    } else {
        // With two active and five inactive matches, the message counts and lists just the two.
        const std::vector<Object*>& listed = activeMatches.empty() ? matches : activeMatches;
        lookup.error = quoted + " names " + std::to_string(listed.size()) + " objects:";
        for (std::size_t i = 0; i < listed.size() && i < 3; ++i) lookup.error += " '" + ObjectPath(*listed[i]) + "'";
        if (listed.size() > 3) lookup.error += " ...";
    }
    return lookup;
}

}  // namespace Engine

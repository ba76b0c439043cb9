#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/nrbf/value.h"

// Marks a saved object. Each ISaveable component of the object contributes one entry of the
// object's dictionary in the save file; the identifier names the object there and must be unique
// in the scene.
class SaveableEntity : public Engine::Component {
public:
    std::string uniqueIdentifier;

    const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }

    // A dictionary from each saveable component's full type name to its state, in component order;
    // a later component of the same type wins.
    Engine::Nrbf::Value CaptureState();
    // Restores every saveable component whose name is a key of `state`; the others keep their
    // state. A null state, or one that is not a dictionary, initializes the object instead.
    void RestoreState(const Engine::Nrbf::Value& state);
    // Calls Initialize on every initializable component, in component order.
    void InitializeObject();

    // Logs an identifier that an earlier entity of the scene already uses.
    void OnCreate() override;
};

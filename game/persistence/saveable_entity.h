#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/persistence/save_graph.h"

// Marks a saved object. Each ISaveable component of the object contributes one entry of the
// object's dictionary in the save file; the identifier names the object there and must be unique
// in the scene.
class SaveableEntity : public Engine::Component {
public:
    std::string uniqueIdentifier;

    const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }

    // Fills `entity` with each saveable component's state under its full type name, in component
    // order; a later component of the same type wins.
    void CaptureState(SavedEntity& entity);
    // Restores every saveable component whose name the saved entity holds; the others keep their
    // state. A saved value that was not a dictionary (null included) initializes the object instead.
    void RestoreState(const SavedEntity& state);
    // Calls Initialize on every initializable component, in component order.
    void InitializeObject();

    // Logs an identifier that an earlier entity of the scene already uses.
    void OnCreate() override;
};

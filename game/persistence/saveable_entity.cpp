/*
 * Moves state between the components of one object and its saved entry, pairing them by
 * FullTypeName(). Trouble with one component's value is logged and the loop goes on, so the others
 * are still restored. Only an entry that is no dictionary sends the whole object to
 * initialization.
 */
#include "game/persistence/saveable_entity.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/persistence/saveable.h"

void SaveableEntity::CaptureState(SavedEntity& entity) {
    for (ISaveable* saveable : GetObject().GetComponents<ISaveable>()) {
        entity.Set(saveable->FullTypeName(), saveable->CaptureState());
    }
}

void SaveableEntity::RestoreState(const SavedEntity& state) {
    if (!state.isDictionary) {
        Engine::Log::Error("Saved state of " + uniqueIdentifier + " is unusable (" + state.error + "); initializing it",
                           &GetObject());
        InitializeObject();
        return;
    }
    for (ISaveable* saveable : GetObject().GetComponents<ISaveable>()) {
        const std::string key = saveable->FullTypeName();
        const SavedComponent* saved = state.Find(key);
        // A component without an entry is passed over silently, and is not initialized either.
        if (!saved) continue;
        // The entry exists but holds only an error; this test must come before the state is
        // dereferenced below.
        if (!saved->state) {
            Engine::Log::Error("Saved state of " + key + " on " + uniqueIdentifier + " is unreadable (" + saved->error +
                                   "); keeping its state",
                               &GetObject());
        } else if (!saveable->RestoringState(*saved->state)) {
            Engine::Log::Error("Saved state of " + key + " on " + uniqueIdentifier + " has the wrong type (" +
                                   SaveStateTypeName(*saved->state) + "); keeping its state",
                               &GetObject());
        }
    }
}

void SaveableEntity::InitializeObject() {
    for (IInitializable* initializable : GetObject().GetComponents<IInitializable>()) initializable->Initialize();
}

void SaveableEntity::OnCreate() {
    if (uniqueIdentifier.empty()) return;
    for (SaveableEntity* other : GetScene().FindObjectsOfType<SaveableEntity>(true)) {
        // Stopping at itself makes only the later of two entities report the clash: for A then B,
        // A stops at once and B finds A.
        if (other == this) break;
        if (other->uniqueIdentifier == uniqueIdentifier) {
            Engine::Log::Error("Repeated unique identifier '" + uniqueIdentifier + "' on " + Name() + " and " +
                                   other->Name() + "; the later one's state wins when saving",
                               &GetObject());
            break;
        }
    }
}

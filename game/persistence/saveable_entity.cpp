#include "game/persistence/saveable_entity.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/persistence/saveable.h"

using Engine::Nrbf::Dictionary;
using Engine::Nrbf::Value;

Value SaveableEntity::CaptureState() {
    Dictionary components;
    for (ISaveable* saveable : GetObject().GetComponents<ISaveable>()) {
        components.Set(saveable->FullTypeName(), saveable->CaptureState());
    }
    return Value(std::move(components));
}

void SaveableEntity::RestoreState(const Value& state) {
    const Dictionary* components = state.AsDictionary();
    if (!components) {
        if (!state.IsNull()) {
            Engine::Log::Error("Saved state of " + uniqueIdentifier + " is not a dictionary; initializing it",
                               &GetObject());
        }
        InitializeObject();
        return;
    }
    for (ISaveable* saveable : GetObject().GetComponents<ISaveable>()) {
        const std::string key = saveable->FullTypeName();
        const Value* value = components->Find(key);
        if (!value) continue;
        if (!saveable->RestoringState(*value)) {
            Engine::Log::Error("Saved state of " + key + " on " + uniqueIdentifier + " has the wrong type (" +
                                   std::string(Engine::Nrbf::KindName(value->GetKind())) + "); keeping its state",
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
        if (other == this) break;
        if (other->uniqueIdentifier == uniqueIdentifier) {
            Engine::Log::Error("Repeated unique identifier '" + uniqueIdentifier + "' on " + Name() + " and " +
                                   other->Name() + "; the later one's state wins when saving",
                               &GetObject());
            break;
        }
    }
}

/*
 * Holds a save in memory and converts it to and from the general value tree. SaveGraphFromValue
 * turns a root dictionary into entities and their components, and keeps a problem below the root
 * as text on the entity or component concerned, so one bad value does not lose the rest.
 * SaveGraphToValue goes the other way but stops at the first component without a state. The
 * lookups scan the vectors from the front, so stored order is kept and the first match is
 * returned.
 */
#include "game/persistence/save_graph.h"


using Engine::Nrbf::Dictionary;
using Engine::Nrbf::Error;
using Engine::Nrbf::Value;

std::string NotADictionaryRoot(const Value& root) {
    // A null root gets the shared constant as its whole text, so a caller can tell it from other
    // wrong roots by comparing with NullRootError.
    if (root.IsNull()) return std::string(NullRootError);
    return "the root is a " + std::string(Engine::Nrbf::KindName(root.GetKind())) + ", not a dictionary";
}

std::string NotADictionaryEntity(const Value& entity) {
    return "the entity holds a " + std::string(Engine::Nrbf::KindName(entity.GetKind())) + ", not a dictionary";
}

const SavedComponent* SavedEntity::Find(std::string_view key) const {
    for (const SavedComponent& component : components) {
        if (component.key == key) return &component;
    }
    return nullptr;
}

void SavedEntity::Set(std::string key, SaveState state) {
    for (SavedComponent& component : components) {
        if (component.key == key) {
            component.state = std::move(state);
            // A component that now has a state must not go on reporting why it had none.
            component.error.clear();
            return;
        }
    }
    components.push_back({std::move(key), std::move(state), {}});
}

const SavedEntity* SaveGraph::Find(std::string_view identifier) const {
    for (const SavedEntity& entity : entities) {
        if (entity.identifier == identifier) return &entity;
    }
    return nullptr;
}

// The returned reference points into the vector, so it holds only until a later call adds an
// entity and the vector grows.
SavedEntity& SaveGraph::Set(std::string identifier) {
    for (SavedEntity& entity : entities) {
        if (entity.identifier == identifier) {
            entity = SavedEntity{std::move(identifier), true, {}, {}};
            return entity;
        }
    }
    entities.push_back({std::move(identifier), true, {}, {}});
    return entities.back();
}

SaveResult<SaveGraph> SaveGraphFromValue(const Value& value) {
    const Dictionary* root = value.AsDictionary();
    if (!root) return Error{NotADictionaryRoot(value)};
    SaveGraph graph;
    graph.entities.reserve(root->entries.size());
    for (const Dictionary::Entry& entry : root->entries) {
        SavedEntity entity{entry.key, true, {}, {}};
        const Dictionary* components = entry.value.AsDictionary();
        if (!components) {
            entity.isDictionary = false;
            entity.error = NotADictionaryEntity(entry.value);
        } else {
            for (const Dictionary::Entry& component : components->entries) {
                auto state = SaveStateFromValue(component.value);
                if (state) {
                    entity.components.push_back({component.key, std::move(*state), {}});
                } else {
                    entity.components.push_back({component.key, std::nullopt, state.GetError().message});
                }
            }
        }
        graph.entities.push_back(std::move(entity));
    }
    return graph;
}

SaveResult<Value> SaveGraphToValue(const SaveGraph& graph) {
    Dictionary root;
    for (const SavedEntity& entity : graph.entities) {
        Dictionary components;
        for (const SavedComponent& component : entity.components) {
            if (!component.state) return Error{"component " + component.key + " of " + entity.identifier + " has no state"};
            components.Set(component.key, SaveStateToValue(*component.state));
        }
        root.Set(entity.identifier, std::move(components));
    }
    return Value(std::move(root));
}

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/save_state.h"

// The library name written beside every record class of the save file.
inline constexpr std::string_view SaveLibraryName = "VastholmSave, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What the file holds for one component, keyed by the component's full type name. Read from a
// file, `state` is empty when the value could not be taken as a save state; `error` says why.
struct SavedComponent {
    std::string key;
    std::optional<SaveState> state;
    std::string error;
};

// What the file holds for one saved object, keyed by its unique identifier. Read from a file,
// `isDictionary` is false when the value was something other than a dictionary of components;
// `error` then says what it was.
struct SavedEntity {
    std::string identifier;
    bool isDictionary = true;
    std::string error;
    std::vector<SavedComponent> components;

    const SavedComponent* Find(std::string_view key) const;
    // Adds or replaces the component's state; a repeated key keeps the later state.
    void Set(std::string key, SaveState state);
};

// The whole save file: saved objects in the order they were captured.
struct SaveGraph {
    std::vector<SavedEntity> entities;

    const SavedEntity* Find(std::string_view identifier) const;
    // The entity with this identifier, emptied when it already exists, so the later capture wins.
    SavedEntity& Set(std::string identifier);
};

// The error ReadSaveGraph gives for a file whose root is null (the saving system reports it apart).
inline constexpr std::string_view NullRootError = "the root is null";

// Reads a save file. Fails only when the file as a whole is unusable: not a serialized graph,
// truncated, or a root that is not a dictionary (a null root included). Problems confined to one
// entity or component are reported on it instead.
SaveResult<SaveGraph> ReadSaveGraph(std::span<const std::uint8_t> bytes);

// The graph a file's root value describes, with the same outcome as ReadSaveGraph for the file
// (which reads records in place and builds no values for them).
SaveResult<SaveGraph> SaveGraphFromValue(const Engine::Nrbf::Value& root);
// Why a root value or an entity's value is not the dictionary it should be.
std::string NotADictionaryRoot(const Engine::Nrbf::Value& root);
std::string NotADictionaryEntity(const Engine::Nrbf::Value& entity);

// The bytes of a save file holding `graph`, as the platform's formatter would write them. Fails for
// a component without a state.
SaveResult<std::vector<std::uint8_t>> WriteSaveGraph(const SaveGraph& graph);

// The graph as the tree of values the file describes (what Engine::Nrbf::Writer takes). The
// writer above gives the same bytes without building it; this form serves graphs that repeat an
// identifier or key, and checks of the writer against the general codec.
SaveResult<Engine::Nrbf::Value> SaveGraphToValue(const SaveGraph& graph);

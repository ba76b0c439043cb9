#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/nrbf/result.h"
#include "engine/nrbf/value.h"
#include "game/persistence/building_saves.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/unit_saves.h"

// What one saveable component captures: one of the save records, or one of the three boxed values
// (the tutorial checkpoint as Int32, the spawner timer as Single, the capture time as DateTime).
using SaveState = std::variant<WalletSave, BuildingSave, BuildingActionSave, CampfireSave, KitchenSave, SchoolSave,
                               ToiletSave, TrainingFieldSave, OfferSave, PlayerSave, SerializableVector,
                               SerialNumbersSave, ShopSave, UIControllerSave, WarriorsSkinNamesSave, BattlesSave,
                               UnitSave, AllUnitsSave, std::int32_t, float, Engine::Nrbf::DateTime>;

template <typename T>
using SaveResult = Engine::Nrbf::Result<T>;

// The graph value the file holds for a state.
Engine::Nrbf::Value SaveStateToValue(const SaveState& state);

// The state a graph value describes. Fails, with a message naming the class and member, for a
// class that is not a save record, a member that is missing or of the wrong type, or any other
// kind of value.
SaveResult<SaveState> SaveStateFromValue(const Engine::Nrbf::Value& value);

// Class name of a state's record, or the boxed type's name ("Int32", "Single", "DateTime").
std::string SaveStateTypeName(const SaveState& state);

#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"
#include "game/persistence/building_converter.h"

// The scene's building ids: unit records name their teacher and their build target by index.
using SceneBuildingConverter = BuildingConverter<Engine::Handle<Building>>;

#pragma once

#include <cstdint>

// The three depth rows of the street: units following the hero walk on the close row, units at
// work on the far row, units taught or trained on the row inside a building.
enum class UnitRowCase : std::int32_t { close = 0, far = 1, insideBuilding = 2 };

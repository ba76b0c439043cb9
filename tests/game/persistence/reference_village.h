#pragma once

#include "game/persistence/save_graph.h"

namespace Testing {

// The village that mono/CrossCheck.cs builds, value for value: every record, the three boxed
// values, unit lists of nine, one and no units, a null string, Cyrillic text, an empty entity.
SaveGraph ReferenceVillage();

}  // namespace Testing

#pragma once

#include "game/buildings/building.h"

// The castle, whose level gates the other buildings; its own build skips the castle gate. Idle
// miners and builders wander near it once it stands, and warriors go home to it while there is no
// barrack.
class Castle : public Building {
public:
    std::string FullTypeName() const override { return "Castle"; }
};

#pragma once

#include "game/buildings/building.h"

// The castle, whose level gates the other buildings; warriors go home to it when there is no barrack.
class Castle : public Building {};

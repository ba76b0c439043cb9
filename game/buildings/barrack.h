#pragma once

#include "game/buildings/building.h"

// The barrack: home of the warriors once it is built.
class Barrack : public Building {};

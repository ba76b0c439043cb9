#pragma once

#include "game/buildings/building.h"

// The village's campfire, where new settlers gather and warriors without a barrack or castle go home.
class Campfire : public Building {};

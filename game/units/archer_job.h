#pragma once

#include "game/units/warrior_job.h"

// The archer's job between battles: it lives near the barrack, the castle or the campfire.
class ArcherJob : public WarriorJob {};

#pragma once

// The shared type lives with the other shared types of the save file and the sheets.
#include "game/common/resources_amount.h"

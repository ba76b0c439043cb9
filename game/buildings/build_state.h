#pragma once

// One build state for the whole game: the shared declaration, with its save-file names.
#include "game/common/build_state.h"

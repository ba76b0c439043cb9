#pragma once

#include <string>

#include "game/common/unit_role.h"

// The localization key of a role's name on the unit's overhead title; "" for a value that is not a role.
std::string RoleNameKey(UnitRole role);
// The level is shown beside every role's title except the settler's and the cook's.
bool RoleShowsLevel(UnitRole role);

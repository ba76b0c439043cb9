/*
 * Maps roles to name keys with a switch and excludes two roles from showing a level.
 */
#include "game/units/role_name_key.h"

std::string RoleNameKey(UnitRole role) {
    switch (role) {
        case UnitRole::Unemployed: return "char_settler_name";
        case UnitRole::Cook: return "char_cook_name";
        case UnitRole::Builder: return "char_builder_name";
        case UnitRole::Miner: return "char_miner_name";
        // The wording differs from the enumerator, as it does for WoodCutter, so keys cannot be
        // derived from role names.
        case UnitRole::RockCrasher: return "char_stonemason_name";
        case UnitRole::WoodCutter: return "char_logger_name";
        case UnitRole::Knight: return "char_knight_name";
        case UnitRole::Archer: return "char_archer_name";
        case UnitRole::Wizard: return "char_wizard_name";
        case UnitRole::Undefined: break;
    }
    return "";
}

// A newly added role shows its level unless it is excluded here.
bool RoleShowsLevel(UnitRole role) { return role != UnitRole::Unemployed && role != UnitRole::Cook; }

/*
 * Turns a caution case into its message key by using the case's number as an index, so the table's
 * order must follow the enumeration.
 */
#include "game/ui/caution_case.h"

#include <array>

namespace {

// Indexed by the case's value.
constexpr std::array<std::string_view, 14> messageKeys = {
    "caution_need_coins",
    "caution_need_wood",
    "caution_need_rocks",
    "caution_need_gems",
    "caution_max_team",
    "caution_no_castle",
    "caution_need_upgrade_castle",
    "caution_no_house",
    "caution_have_max_settlers",
    "caution_no_barrack",
    "caution_have_max_warriors",
    "caution_tooEarlyStorageBuilding",
    "caution_tooEarlyToBuildLogger",
    "caution_schoolIsBusy",
};

}  // namespace

std::optional<std::string_view> CautionMessageKey(CautionCase cautionCase) {
    const auto index = static_cast<std::int32_t>(cautionCase);
    // Checked while still signed: 13 is the last valid index, and both -1 and 14 give no key.
    if (index < 0 || index >= static_cast<std::int32_t>(messageKeys.size())) return std::nullopt;
    return messageKeys[static_cast<std::size_t>(index)];
}

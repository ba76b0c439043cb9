/*
 * Derives text keys from ids and enum values, and gathers them with the fixed lists into one
 * vector. The gathering uses the same helpers as single lookups, so a changed prefix or suffix
 * reaches both. The result owns its strings and is neither sorted nor freed of duplicates.
 */
#include "game/ui/text_keys.h"

#include "game/common/unit_role.h"
#include "game/startup/balance_records.h"
#include "game/ui/caution_case.h"
#include "game/units/role_name_key.h"

namespace TextKeys {

std::string BuildingName(std::string_view progressionId) { return std::string(progressionId) + "_name"; }

std::string OfferName(std::string_view offerId) { return std::string(offerId) + "_name"; }

std::string OfferDescription(std::string_view offerId) { return std::string(offerId) + "_description"; }

std::string PageName(std::string_view parserName) {
    constexpr std::string_view prefix = "Parser_";
    // A name shorter than the prefix simply compares unequal, as substr limits the length.
    // "Parser_CookPrices" and "CookPrices" both give "page_CookPrices".
    if (parserName.substr(0, prefix.size()) == prefix) parserName.remove_prefix(prefix.size());
    return "page_" + std::string(parserName);
}

std::string_view LoadingNotice(PageNotice::Kind kind) {
    switch (kind) {
        case PageNotice::Kind::Retrying: return "loading_retrying";
        case PageNotice::Kind::UsingCache: return "loading_fallback";
        case PageNotice::Kind::UsingShipped: return "loading_shipped";
        case PageNotice::Kind::NotAvailable: return "loading_unavailable";
    }
    return "loading_retrying";
}

std::vector<std::string> All(const BalanceRecords& records) {
    std::vector<std::string> keys;
    const auto add = [&](const auto& list) {
        for (std::string_view key : list) keys.emplace_back(key);
    };
    add(panels);
    add(battle);
    add(shop);
    add(tutorial);
    add(general);
    add(offline);
    for (std::string_view parser : pages) keys.push_back(PageName(parser));
    // Tries values from 0 until one has no message, so the cautions must be numbered without gaps:
    // anything after a gap would be left out.
    for (int value = 0;; ++value) {
        const auto key = CautionMessageKey(static_cast<CautionCase>(value));
        if (!key) break;
        keys.emplace_back(*key);
    }
    // Both ends are included; a role numbered outside this range would be missed.
    for (int role = static_cast<int>(UnitRole::Unemployed); role <= static_cast<int>(UnitRole::Wizard); ++role) {
        keys.push_back(RoleNameKey(static_cast<UnitRole>(role)));
    }
    for (const BuildingProgression& building : records.buildings) keys.push_back(BuildingName(building.id));
    for (const OfferParams& offer : records.offers) {
        keys.push_back(OfferName(offer.ID));
        keys.push_back(OfferDescription(offer.ID));
    }
    return keys;
}

}  // namespace TextKeys

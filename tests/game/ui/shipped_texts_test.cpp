/*
 * Checks the shipped text page against the code: each caution and each named role must have a
 * Russian and an English text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/unit_role.h"
#include "game/ui/caution_case.h"
#include "game/units/role_name_key.h"

namespace {

// key -> {Russian, English} from the shipped text page.
std::map<std::string, std::vector<std::string>> ShippedTexts() {
    // The path is relative to the working directory. If the page cannot be opened the map stays
    // empty, which the test reports first.
    std::ifstream page("data/sheets/vastholm-texts/0.csv");
    std::map<std::string, std::vector<std::string>> texts;
    std::string line;
    std::getline(page, line);  // header
    while (std::getline(page, line)) {
        std::stringstream row(line);
        std::string key, cell;
        std::getline(row, key, ',');
        // A plain split at commas. An empty last cell is not returned, so a missing English text
        // shows up as one cell instead of two.
        std::vector<std::string> cells;
        while (std::getline(row, cell, ',')) cells.push_back(cell);
        texts[key] = cells;
    }
    return texts;
}

TEST(ShippedTexts, EveryCautionAndRoleNameHasBothLanguages) {
    const auto texts = ShippedTexts();
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> keys;
    // Stops at the first value without a key, so the count of 14 below also catches a gap in the
    // cases.
    for (int value = 0; CautionMessageKey(static_cast<CautionCase>(value)); ++value) {
        keys.emplace_back(*CautionMessageKey(static_cast<CautionCase>(value)));
    }
    EXPECT_EQ(keys.size(), 14u);
    for (const auto& [role, name] : EnumInfo<UnitRole>::members) {
        if (role != UnitRole::Undefined) keys.push_back(RoleNameKey(role));
    }
    for (const std::string& key : keys) {
        const auto found = texts.find(key);
        ASSERT_NE(found, texts.end()) << key;
        ASSERT_EQ(found->second.size(), 2u) << key;
        EXPECT_FALSE(found->second[0].empty()) << key;
        EXPECT_FALSE(found->second[1].empty()) << key;
    }
}

}  // namespace

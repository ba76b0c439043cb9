// Every text key that the game uses is on the shipped texts page, in Russian and in English. The
// keys come from the running village (every localized text of the scene), from the code's key
// lists and tables, and from every literal key that the sources hand to the localization.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene/scene.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/startup/localized_text.h"
#include "game/ui/text_keys.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

// Where each key was found, for the failure message.
using KeySources = std::map<std::string, std::string>;

// Literal keys handed to a localized text or the text table: `Localize("…")`, `.key = "…"`,
// `GetTranslate("…")`.
void AddSourceLiterals(KeySources& keys) {
    const std::regex use(R"((?:Localize|GetTranslate)\(\s*"([^"]+)\"|\.key\s*=\s*"([^"]+)\")");
    for (const char* folder : {"game", "scene", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), use), end; it != end; ++it) {
                keys.emplace((*it)[1].matched ? (*it)[1].str() : (*it)[2].str(), entry.path().string());
            }
        }
    }
}

struct TextKeysPage : ::testing::Test, Testing::PersistentScene {
    Testing::LogCapture log;
    VillageScene village = BuildVillageScene(scene);
    bool ready = false;

    void SetUp() override {
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
};

TEST_F(TextKeysPage, EveryKeyTheGameUsesHasBothLanguages) {
    KeySources keys;
    for (const LocalizedText* text : scene.FindObjectsOfType<LocalizedText>(true)) {
        if (!text->key.empty()) keys.emplace(text->key, "the scene, " + text->GetObject().Name());
    }
    for (const std::string& key : TextKeys::All(village.balance->Records())) keys.emplace(key, "the code's key lists");
    AddSourceLiterals(keys);
    ASSERT_GT(keys.size(), 100u);

    const LocalizationTable& table = LocalizationManager::Localization();
    for (const auto& [key, where] : keys) {
        const auto entry = table.find(key);
        ASSERT_NE(entry, table.end()) << "\"" << key << "\" from " << where << " is not on the texts page";
        ASSERT_EQ(entry->second.size(), 2u) << key;
        EXPECT_FALSE(entry->second[0].empty()) << key << " has no Russian text";
        EXPECT_FALSE(entry->second[1].empty()) << key << " has no English text";
    }
    EXPECT_FALSE(log.Contains("NO LOCALIZATION WITH KEY"));
}

TEST_F(TextKeysPage, ThePageHasNoRepeatedKeyAndNoRowWithoutAText) {
    EXPECT_FALSE(log.Contains("appears again"));
    std::ifstream page("data/sheets/vastholm-texts/0.csv");
    std::string row;
    std::getline(page, row);  // the header
    int rows = 0;
    while (std::getline(page, row)) {
        if (row.empty()) continue;
        ++rows;
        const std::string key = row.substr(0, row.find(','));
        EXPECT_EQ(LocalizationManager::Localization().count(key), 1u) << "row " << rows << ": " << row;
    }
    EXPECT_EQ(static_cast<std::size_t>(rows), LocalizationManager::Localization().size());
}

}  // namespace

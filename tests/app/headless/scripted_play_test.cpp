#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the game headless with a script, on one persistent data folder, and reads the state dump.
struct ScriptedPlay : ::testing::Test {
    Testing::TempDir folder;

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder.Path() / name;
        std::ofstream(path) << text;
        return path;
    }

    Json Play(const std::string& script, const std::string& dataDir, const std::string& dump) {
        const std::filesystem::path scriptPath = Write(dump + ".script", script);
        const std::filesystem::path dumpPath = folder.Path() / dump;
        const std::string command = std::string(VASTHOLM_GAME) + " --headless --seed 7 --dt 0.02 --data-dir '" +
                                    (folder.Path() / dataDir).string() + "' --input '" + scriptPath.string() +
                                    "' --dump-state '" + dumpPath.string() + "' >'" + dumpPath.string() +
                                    ".log' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(dumpPath);
        EXPECT_TRUE(in) << "no state dump";
        return in ? Json::parse(in) : Json::object();
    }

    static float X(const Json& vector) { return vector.at("x").get<float>(); }
};

// From the new game's start at x -30 the hero walks right to the first knight by the campfire,
// recruits it with a tap, walks left and quits; the next start restores all of it.
constexpr const char* walkRecruitQuit =
    "at 0.5 hold right 7.5\n"
    "# the knight idles by the campfire: the hero steps up to it and taps it\n"
    "at 8.2 walk-to Unit 1\n"
    "at 10.0 tap-object Unit 1\n"
    "at 12.0 hold left 2.0\n"
    "at 16.0 quit\n";

TEST_F(ScriptedPlay, WalksRecruitsQuitsAndRestores) {
    const Json first = Play(walkRecruitQuit, "data", "first.json");
    const Json& hero = first.at("hero").at("Player");
    // Two seconds left of the knight, which wanders within 2.5 of the campfire at x -1.5.
    EXPECT_NEAR(X(hero.at("position")), -9.5f, 2.6f);
    EXPECT_EQ(hero.at("faceDirection"), -1);
    const Json& units = first.at("all_units").at("AllUnitsSaveHolder");
    ASSERT_EQ(units.at("squadQuantity"), 1);
    ASSERT_EQ(units.at("units").size(), 1u);
    const Json& knight = units.at("units").at(0);
    EXPECT_EQ(knight.at("currentRole"), "Knight");
    EXPECT_EQ(knight.at("currentActivity"), "Following");
    EXPECT_EQ(knight.at("placeInSquadIndex"), 0);
    EXPECT_LT(X(knight.at("unitPosition")), 0.0f) << "the knight followed the hero back left";

    const Json second = Play("at 1.0 quit\n", "data", "second.json");
    EXPECT_EQ(second.at("hero"), first.at("hero"));
    EXPECT_EQ(second.at("all_units"), first.at("all_units"));
    EXPECT_EQ(second, first);
}

TEST_F(ScriptedPlay, TheSameScriptGivesTheSameSaveGraph) {
    const Json one = Play(walkRecruitQuit, "one", "one.json");
    const Json two = Play(walkRecruitQuit, "two", "two.json");
    EXPECT_EQ(one, two);
}

}  // namespace

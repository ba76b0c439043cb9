#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the game headless with a script, on one persistent data folder, and reads the state dump.
struct ScriptedPlay : ::testing::Test {
    Testing::ScriptedRun run;

    static float X(const Json& vector) { return vector.at("x").get<float>(); }
    // The save's record of the wall-clock moment it was written, which no two runs share.
    static Json WithoutSaveMoment(Json state) {
        state.erase("offline_time");
        return state;
    }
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

// From a save past the tutorial, whose first steps hold the automatic saves back.
TEST_F(ScriptedPlay, WalksRecruitsQuitsAndRestores) {
    run.WriteSave(run.StartNewGame().state);
    const Json first = run.Play(walkRecruitQuit, "first");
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

    Json second = run.Play("at 1.0 quit\n", "second");
    EXPECT_EQ(second.at("hero"), first.at("hero"));
    EXPECT_EQ(second.at("all_units"), first.at("all_units"));
    // The one clock that runs through every frame of play: the expiring offer's. It goes on from
    // where the first run left it.
    Json& expiring = second.at("offer_doubleAmount").at("Offer_DoubleHarvestedResouces").at("expireTimerValue");
    const Json& before = first.at("offer_doubleAmount").at("Offer_DoubleHarvestedResouces").at("expireTimerValue");
    EXPECT_LT(expiring.get<float>(), before.get<float>());
    EXPECT_GT(expiring.get<float>(), before.get<float>() - 10.0f);
    expiring = before;
    EXPECT_EQ(WithoutSaveMoment(second), WithoutSaveMoment(first));
}

TEST_F(ScriptedPlay, TheSameScriptGivesTheSameSaveGraph) {
    // A second village on a data folder of its own.
    Testing::ScriptedRun other;
    const Json one = run.Play(walkRecruitQuit, "one");
    const Json two = other.Play(walkRecruitQuit, "two");
    EXPECT_EQ(WithoutSaveMoment(one), WithoutSaveMoment(two));
}

}  // namespace

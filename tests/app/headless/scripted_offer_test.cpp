#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/scripted_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The game run headless on one persistent data folder, from a save in which three battles are won
// and every offer but the hero's swift boots is switched off, so that the first slot shows them.
struct ScriptedOffer : ::testing::Test {
    Testing::ScriptedRun run;
    Json records;

    void WriteSave() {
        Testing::ScriptedRun::NewGame game = run.StartNewGame();
        records = game.records;
        Json& state = game.state;
        state.at("battle_controller").at("Vastholm.Battle.BattleController").at("battleIndex") = 3;
        state.at("interface_controller").at("UIController").at("movementTutorialIsShowing") = false;
        for (const char* offer : {"offer_superSkin", "offer_autoharvest", "offer_speedHarvesters", "offer_doubleAmount"}) {
            for (auto& [type, save] : state.at(offer).items()) save.at("isDisable") = true;
        }
        run.WriteSave(state);
    }
};

// The first slot fills once the cooldown has run; the hero opens the preview, closes the first
// video before its end (nothing is granted) and watches the second: the boots run, shown in the
// first slot, and the hero walks twice as far in a second as before.
TEST_F(ScriptedOffer, TheHeroTakesTheSwiftBootsForAWatchedVideo) {
    WriteSave();
    // The first fill waits for the cooldown the slots' record held before its page was read: the
    // editor's 2 minutes.
    const Json done = run.Play("at 100 hold right 1\n"
                               "at 125 press Offer slot 1 button\n"
                               "at 126 video close\n"
                               "at 127 press Offer preview offer_speedHero/Take button\n"
                               "at 129 video watch\n"
                               "at 130 press Offer preview offer_speedHero/Take button\n"
                               "at 131 hold right 1\n"
                               "at 133 quit\n",
                               "offer");
    const Json& boots = done.at("offer_speedHero").at("Offer_SpeedBoostHero");
    EXPECT_EQ(boots.at("isActive"), true);
    EXPECT_EQ(boots.at("currentSlot"), 0);
    const float duration = records.at("OfferParams").at("offer_speedHero").at("duration").get<float>();
    EXPECT_NEAR(boots.at("durationTimerValue").get<float>(), duration - 3.0f, 0.5f);
    // From x -30: one second at the default speed, one at the boots' speed.
    const float defaultSpeed = 4.0f;
    const float bootsSpeed = records.at("OfferParams").at("offer_speedHero").at("speed").get<float>();
    const float x = done.at("hero").at("Player").at("position").at("x").get<float>();
    EXPECT_NEAR(x, -30.0f + defaultSpeed + bootsSpeed, 0.3f);
}

}  // namespace

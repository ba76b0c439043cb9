#include <gtest/gtest.h>

#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"

namespace {

using Engine::FigureData;

TEST(FigureSkinPictures, ASkinNamesItsHatAndToolAndHowTheToolIsHeld) {
    const auto data = FigureData::Parse(R"({"skins": {
        "plain": {"body": "#102030"},
        "dressed": {"headwear": "figures/hat_cook", "held": "figures/tool_cook", "heldAngle": 90},
        "odd": {"headwear": 7, "held": ["x"], "heldAngle": "up"}}})",
                                        "test");
    ASSERT_NE(data, nullptr);
    const Engine::FigureSkin* plain = data->FindSkin("plain");
    const Engine::FigureSkin* dressed = data->FindSkin("dressed");
    const Engine::FigureSkin* odd = data->FindSkin("odd");
    ASSERT_TRUE(plain && dressed && odd);
    EXPECT_EQ(dressed->headwear, "figures/hat_cook");
    EXPECT_EQ(dressed->held, "figures/tool_cook");
    EXPECT_FLOAT_EQ(dressed->heldAngle, 90.0f);
    // Without pictures a skin is drawn from its colours alone; values of the wrong kind count as
    // missing.
    for (const Engine::FigureSkin* bare : {plain, odd}) {
        EXPECT_TRUE(bare->headwear.empty());
        EXPECT_TRUE(bare->held.empty());
        EXPECT_FLOAT_EQ(bare->heldAngle, 70.0f);
    }
}

// An animation may hold a picture of its own (a pot carried in both hands): while it is the base
// animation the hand holds that, at its angle; a gesture over it or another base gives the skin's.
TEST(FigureHeldPictures, TheBaseAnimationsOwnPictureReplacesTheSkinsWhileItPlays) {
    const auto data = FigureData::Parse(R"({"skins": {"main": {"held": "figures/tool_hero", "heldAngle": 60}},
        "animations": {
            "idle": {"duration": 1},
            "idle_soup": {"duration": 1, "held": "figures/held_soup", "heldAngle": 100},
            "wave": {"duration": 1, "held": "figures/flag"}}})",
                                        "test");
    ASSERT_NE(data, nullptr);
    Engine::Figure figure(data);
    figure.State().SetAnimation(0, "idle", true);
    EXPECT_EQ(figure.HeldPicture(), "figures/tool_hero");
    EXPECT_FLOAT_EQ(figure.HeldAngle(), 60.0f);
    figure.State().SetAnimation(0, "idle_soup", true);
    EXPECT_EQ(figure.HeldPicture(), "figures/held_soup");
    EXPECT_FLOAT_EQ(figure.HeldAngle(), 100.0f);
    figure.State().SetAnimation(1, "wave", false);
    EXPECT_EQ(figure.HeldPicture(), "figures/held_soup") << "only the base animation's picture counts";
    figure.State().SetAnimation(0, "idle", true);
    EXPECT_EQ(figure.HeldPicture(), "figures/tool_hero");
}

}  // namespace

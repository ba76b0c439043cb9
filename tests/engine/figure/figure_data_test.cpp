#include <gtest/gtest.h>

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

}  // namespace

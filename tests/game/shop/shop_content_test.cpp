/*
 * Checks the horizontal strip of shop sections: its width, the resting place of a section, and the
 * slide between them. A section further right is reached by moving the strip left, so its position
 * is negative. HardSetSection jumps at once, while SetTargetPosition starts a slide that scene
 * steps carry on until arrival or a touch.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/shop/shop_content.h"

namespace {

// The strip of three sections in a view 1000 wide, sliding 2000 units a second.
struct ShopContentTest : ::testing::Test {
    Engine::Scene scene;
    ShopContent* content = nullptr;
    Engine::RectTransform* strip = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& object = s.CreateObject("Strip");
            strip = &object.AddComponent<Engine::RectTransform>();
            content = &object.AddComponent<ShopContent>();
            content->viewWidth = 1000.0f;
            content->sizeCoeficient = 3.0f;
            content->speed = 2000.0f;
        });
    }
};

TEST_F(ShopContentTest, TheStripIsSizedAndEachSectionHasItsPlace) {
    // Loading alone does the sizing, with no frame stepped: 1000 * 3 = 3000, and the sections lie
    // one view width apart.
    EXPECT_FLOAT_EQ(strip->sizeDelta.x, 3000.0f);
    EXPECT_FLOAT_EQ(content->gemsSection.x, 0.0f);
    EXPECT_FLOAT_EQ(content->goldSection.x, -1000.0f);
    EXPECT_FLOAT_EQ(content->skinsSection.x, -2000.0f);
}

TEST_F(ShopContentTest, ATabSlidesAtItsSpeedUntilItArrivesAndATouchStopsIt) {
    content->HardSetSection(ShopSection::gems);
    content->SetTargetPosition(ShopSection::skins);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -500.0f);
    content->OnPointerDown({});
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -500.0f) << "the player's drag takes over";
    content->SetTargetPosition(ShopSection::skins);
    // From -500 there are 1500 units left, three steps of 500; the other seven show that the strip
    // does not overshoot.
    for (int i = 0; i < 10; ++i) scene.Step(0.25f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -2000.0f);
    EXPECT_FALSE(content->IsMoving());
}

TEST_F(ShopContentTest, AValueOutsideTheSectionsOnlyStopsOrRestartsTheSlide) {
    content->HardSetSection(ShopSection::gold);
    // Neither 7 nor -1 is a section: the first restarts the slide and the second stops it, both
    // without moving the strip.
    content->SetTargetPosition(static_cast<ShopSection>(7));
    EXPECT_TRUE(content->IsMoving()) << "toward the old target";
    content->HardSetSection(static_cast<ShopSection>(-1));
    EXPECT_FALSE(content->IsMoving());
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -1000.0f);
}

}  // namespace

/*
 * Each test builds a small scene, drives one UI component and reads the outcome from the objects
 * that component changes. The objects are created inside the Load callback and kept as raw
 * pointers, so the scene has to outlive their use. The row's width is worked out while the scene
 * steps, so those tests call Step before reading it. The closer, the bar and the canvas are called
 * directly and checked at once, without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/panel_closer.h"
#include "game/ui/progress_bar.h"
#include "game/ui/resource_canvas.h"
#include "game/ui/width_aligner.h"

namespace {

constexpr float frame = 0.02f;

TEST(PanelCloser, SubscribersSeeThePanelOpenThenItCloses) {
    Engine::Scene scene;
    PanelCloser* closer = nullptr;
    scene.Load([&](Engine::Scene& s) { closer = &s.CreateObject("Closer").AddComponent<PanelCloser>(); });
    std::vector<bool> openWhenTold;
    // The handler records whether the panel is still active at the moment it is told. Exactly one
    // true entry shows both that it ran once and that it ran before the object was switched off.
    closer->OnClosePanel.Add([&] { openWhenTold.push_back(closer->GetObject().ActiveSelf()); });
    closer->OnPointerDown({});
    EXPECT_EQ(openWhenTold, std::vector<bool>{true});
    EXPECT_FALSE(closer->GetObject().ActiveSelf());
}

class WidthAlignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& row = s.CreateObject("Prices");
            rowRect = &row.AddComponent<Engine::RectTransform>();
            // The starting width of 500 matches none of the expected results, so a passing check
            // means the aligner wrote the width itself.
            rowRect->sizeDelta = {500.0f, 40.0f};
            row.AddComponent<WidthAligner>();
            // The three widths add up to 150. Hiding the middle child takes away its 50 and leaves
            // 100.
            for (float width : {30.0f, 50.0f, 70.0f}) {
                Engine::Object& icon = s.CreateObject("Icon", &row);
                icon.AddComponent<Engine::RectTransform>().sizeDelta = {width, 40.0f};
                icons.push_back(&icon);
            }
        });
    }
    Engine::Scene scene;
    Engine::RectTransform* rowRect = nullptr;
    std::vector<Engine::Object*> icons;
};

TEST_F(WidthAlignerTest, RowIsAsWideAsItsShownChildrenAndKeepsItsHeight) {
    scene.Step(frame);
    EXPECT_FLOAT_EQ(rowRect->sizeDelta.x, 150.0f);
    EXPECT_FLOAT_EQ(rowRect->sizeDelta.y, 40.0f);
    icons[1]->SetActive(false);
    scene.Step(frame);
    EXPECT_FLOAT_EQ(rowRect->sizeDelta.x, 100.0f);
}

TEST_F(WidthAlignerTest, AllChildrenHiddenGivesWidthZero) {
    for (Engine::Object* icon : icons) icon->SetActive(false);
    scene.Step(frame);
    EXPECT_FLOAT_EQ(rowRect->sizeDelta.x, 0.0f);
}

TEST(ProgressBar, FillNeverGoesOutsideZeroToOne) {
    Engine::Scene scene;
    ProgressBar* bar = nullptr;
    Engine::Image* slider = nullptr;
    Engine::Object* indicator = nullptr;
    scene.Load([&](Engine::Scene& s) {
        bar = &s.CreateObject("Bar").AddComponent<ProgressBar>();
        indicator = &s.CreateObject("Indicator", &bar->GetObject());
        slider = &indicator->AddComponent<Engine::Image>();
        bar->progressBarIndicator = indicator;
        bar->progressBarSlider = slider;
    });
    struct Case {
        float maxValue;
        float currentValue;
        float fill;
    };
    // 2.5 of 10 is plain division, and 15 of 10 is cut from 1.5 to 1. A maximum of zero cannot be
    // divided by: 0 of 0 counts as empty and 3 of 0 as full. A negative value gives 0.
    for (const Case& c : {Case{10.0f, 2.5f, 0.25f}, Case{10.0f, 15.0f, 1.0f}, Case{0.0f, 0.0f, 0.0f},
                          Case{0.0f, 3.0f, 1.0f}, Case{10.0f, -1.0f, 0.0f}}) {
        bar->UpdateProgressBar(c.maxValue, c.currentValue);
        EXPECT_FLOAT_EQ(slider->FillAmount(), c.fill) << c.currentValue << "/" << c.maxValue;
    }
    bar->HideBar();
    EXPECT_FALSE(indicator->ActiveSelf());
    bar->ShowBar();
    EXPECT_TRUE(indicator->ActiveSelf());

    // Both links are optional, so the calls below must do nothing when they are null. The
    // indicator was left active by ShowBar, and its staying active shows that HideBar no longer
    // reaches it.
    bar->progressBarSlider = nullptr;
    bar->progressBarIndicator = nullptr;
    bar->UpdateProgressBar(0.5f);
    bar->HideBar();
    EXPECT_TRUE(indicator->ActiveSelf());
}

TEST(ResourceCanvas, SetupShowsThePictureWithoutOutlineOrButton) {
    Engine::Scene scene;
    ResourceCanvas* canvas = nullptr;
    Engine::SpriteRenderer* tree = nullptr;
    Engine::Object* button = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& origin = s.CreateObject("Tree");
        tree = &origin.AddComponent<Engine::SpriteRenderer>("tree", Engine::Vector2{2.0f, 4.0f});
        canvas = &origin.AddComponent<ResourceCanvas>();
        button = &s.CreateObject("HarvestButton", &origin);
        canvas->visual = tree;
        canvas->harvestButton = button;
    });
    // Puts the picture, the outline and the button into the opposite of what Setup should leave,
    // so that none of the last three checks can pass unless Setup acts.
    canvas->HideVisual();
    canvas->ShowOutline();
    canvas->ShowHarvestButton();
    EXPECT_EQ(tree->GetMaterial(), Engine::Material::Outlined);
    canvas->Setup();
    EXPECT_TRUE(tree->Visible());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(tree->GetMaterial(), Engine::Material::Plain);
}

}  // namespace

/*
 * Checks what UiInspector reports about an interface element: its rectangle in screen pixels, its
 * text, whether it can be seen and whether a tap would work it. Each test builds a small screen of
 * canvas, panel, button, label and cover, may change one thing about it, and then asks for a
 * description. Being visible and being interactable are separate answers, and an object outside a
 * canvas gets no description at all.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"

namespace {

// A 1280x720 screen with a canvas laid out for 360 rows (two pixels a unit), a panel holding a
// button with its label, and a cover that can be moved over the button.
struct Screen {
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
    Engine::Object* panel = nullptr;
    Engine::Object* button = nullptr;
    Engine::Object* label = nullptr;
    Engine::Object* cover = nullptr;

    Screen() {
        scene.Load([&](Engine::Scene& s) {
            camera = &s.CreateObject("Camera").AddComponent<Engine::Camera>();
            Engine::Object& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>().referenceHeight = 360.0f;
            panel = &s.CreateObject("Panel", &canvas);
            // Anchor and pivot are both (0, 0), so (10, 20) is where the panel's own lower-left
            // corner lies, in canvas units.
            panel->AddComponent<Engine::RectTransform>().Place({0, 0}, {10, 20}, {200, 100}, {0, 0});
            button = &s.CreateObject("Build button", panel);
            // Anchored to the panel's middle at (100, 50), the 80x40 button spans 60 to 140 across
            // and 30 to 70 up. This is where the 60 and 30 in the expected rectangle come from.
            button->AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {80, 40});
            button->AddComponent<Engine::Image>();
            button->AddComponent<Engine::Button>();
            label = &s.CreateObject("Build button label", button);
            label->AddComponent<Engine::RectTransform>().Stretch();
            label->AddComponent<Engine::Text>("Build");
            // Created after the panel under the same canvas, so it lies in front of the button
            // once it is switched on.
            cover = &s.CreateObject("Cover", &canvas);
            cover->AddComponent<Engine::RectTransform>().Stretch();
            cover->AddComponent<Engine::Image>();
            cover->SetActive(false);
        });
    }
    Engine::UiElementState Describe(const Engine::Object& object) const {
        const std::optional<Engine::UiElementState> state = Engine::UiInspector(scene, *camera).Describe(object);
        // ASSERT_TRUE cannot be used in a function that returns a value. The check therefore only
        // records the failure, and value_or lets the test go on without reading an empty optional.
        EXPECT_TRUE(state.has_value());
        return state.value_or(Engine::UiElementState{});
    }
};

TEST(UiInspector, AButtonReadsInScreenPixelsWithItsLabel) {
    const Screen screen;
    const Engine::Object* button = screen.button;
    const Engine::Object* label = screen.label;
    const Engine::Object* panel = screen.panel;
    const auto Describe = [&](const Engine::Object& object) { return screen.Describe(object); };
    const Engine::UiElementState state = Describe(*button);
    // The panel's lower-left corner at (10, 20) units, the button 80x40 units in its middle.
    EXPECT_EQ(state.screenRect, Engine::Rect(2 * (10 + 60), 2 * (20 + 30), 160, 80));
    EXPECT_TRUE(state.visible);
    EXPECT_TRUE(state.interactable);
    // The button holds no text of its own; this comes from the label below it. The panel has the
    // same label further down and still reads as empty.
    EXPECT_EQ(state.text, "Build");
    const Engine::UiElementState text = Describe(*label);
    EXPECT_TRUE(text.visible);
    EXPECT_FALSE(text.interactable) << "a label takes no taps";
    EXPECT_EQ(Describe(*panel).text, "") << "a plain element reads only its own text";
}

TEST(UiInspector, WhatHidesOrBlocksAButtonIsSeen) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything; each
        // works only on the screen it is given.
        void (*apply)(Screen&);
        bool visible;
        bool interactable;
    };
    const Case cases[] = {
        {"switched off", [](Screen& t) { t.button->SetActive(false); }, false, false},
        {"its panel switched off", [](Screen& t) { t.panel->SetActive(false); }, false, false},
        {"faded out", [](Screen& t) { t.panel->AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f); }, false, false},
        {"a group not interactable",
         [](Screen& t) { t.panel->AddComponent<Engine::CanvasGroup>().interactable = false; }, true, false},
        {"a group not taking taps",
         [](Screen& t) { t.panel->AddComponent<Engine::CanvasGroup>().blocksRaycasts = false; }, true, false},
        {"not interactable", [](Screen& t) { t.button->GetComponent<Engine::Button>()->interactable = false; },
         true, false},
        {"covered", [](Screen& t) { t.cover->SetActive(true); }, true, false},
        {"a see-through cover that takes no taps",
         [](Screen& t) {
             // Only the image's raycastTarget differs from the "covered" row, so it alone decides
             // whether the cover stops taps. In both rows the button stays visible, so lying under
             // another image does not count as hidden.
             t.cover->GetComponent<Engine::Image>()->raycastTarget = false;
             t.cover->SetActive(true);
         },
         true, true},
        {"masked away",
         [](Screen& t) {
             t.panel->AddComponent<Engine::RectMask>();
             // Moves the button's middle to 600 units from the panel's left edge. It then spans
             // 560 to 640, wholly outside the 200-unit-wide mask.
             t.button->GetComponent<Engine::RectTransform>()->anchoredPosition = {500, 0};
         },
         false, false},
    };
    for (const Case& c : cases) {
        // A new screen for each row, because the changes are not undone and would carry over into
        // the next one.
        Screen screen;
        c.apply(screen);
        const Engine::UiElementState state = screen.Describe(*screen.button);
        EXPECT_EQ(state.visible, c.visible) << c.what;
        EXPECT_EQ(state.interactable, c.interactable) << c.what;
    }
}

TEST(UiInspector, ObjectsOutsideACanvasAreNoInterfaceElements) {
    const Screen screen;
    const Engine::UiInspector inspector(screen.scene, *screen.camera);
    EXPECT_FALSE(inspector.Describe(screen.camera->GetObject()).has_value());
    // The panel's parent is the canvas, which counts as an element although it was given no
    // RectTransform here.
    EXPECT_TRUE(inspector.Describe(*screen.panel->Parent()).has_value()) << "the canvas itself";
}

}  // namespace

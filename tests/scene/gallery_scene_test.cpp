/*
 * Builds the gallery scene and checks it at rest, then runs it for twelve animation steps and
 * checks the result. The skin checks come before the stepping, since the show changes what some
 * units wear.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/figure/figure.h"
#include "engine/scene/scene.h"
#include "game/units/spine_motor.h"
#include "game/units/unit_skin_controller.h"
#include "scene/gallery_scene.h"
#include "scene/gallery_show.h"
#include "tests/support/log_capture.h"

namespace {

constexpr float frame = 1.0f / 30.0f;

TEST(GalleryScene, ShowsEveryRoleAndPlaysThroughTheAnimationsWithoutComplaint) {
    Testing::LogCapture log;
    Engine::Scene scene;
    BuildGalleryScene(scene);

    const auto units = scene.FindObjectsOfType<UnitSkinController>();
    ASSERT_EQ(units.size(), 9u);
    std::set<std::string> shown;
    for (const UnitSkinController* unit : units) {
        int active = 0;
        for (const Engine::Object* child : unit->GetObject().Children()) active += child->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1) << unit->GetObject().Name();
        shown.insert(unit->GetCurrentUnitSkin()->GetObject().Name());
    }
    // The set drops repeated names, so nine entries from nine units mean no two show a skin of the
    // same name.
    EXPECT_EQ(shown.size(), 9u);

    GalleryShow* show = scene.FindObjectOfType<GalleryShow>();
    ASSERT_NE(show, nullptr);
    // Into the second round, where the knight and archer wear their bought looks.
    const int frames = static_cast<int>(12.0f * show->secondsPerAnimation / frame) + 2;
    // The cast cuts off a part frame; the two added frames make up for it, and the count must
    // still end at exactly twelve.
    for (int i = 0; i < frames; ++i) scene.Step(frame);
    EXPECT_EQ(show->Step(), 12u);
    EXPECT_EQ(show->knight->GetSkinName(), "gold");
    // The streamed text is evaluated only on failure, so front() never runs on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    EXPECT_EQ(scene.FindObjectOfType<SpineMotor>()->GetCurrentSkinName(), "main");
}

}  // namespace

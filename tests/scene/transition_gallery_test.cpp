/*
 * Follows one settler through the transition gallery and checks that it comes out at work as a
 * level 1 builder.
 */
#include <gtest/gtest.h>

#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/units/transition_activity.h"
#include "game/units/unit.h"
#include "scene/transition_gallery.h"
#include "tests/support/log_capture.h"

TEST(TransitionGalleryTest, SettlerWalksThroughTheSchoolAndComesOutABuilder) {
    Testing::LogCapture log;
    Engine::FigureLibrary figures{"data/figures"};
    Engine::Scene scene;
    TransitionGallery gallery = BuildTransitionGallery(scene, figures);
    ASSERT_TRUE(gallery.unit);
    Unit& unit = *gallery.unit;
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Transition);
    bool learned = false;
    // Stops as soon as the transition ends, or after 3000 steps, 60 s of scene time.
    for (int i = 0; i < 3000 && unit.GetCurrentActivity() == ActivityName::Transition; ++i) {
        scene.Step(0.02f);
        // Latched, because learning may be over again by the time the loop ends.
        learned = learned || unit.transitionActivity->isLearning;
    }
    EXPECT_TRUE(learned);
    EXPECT_EQ(unit.GetCurrentActivity(), ActivityName::Job);
    EXPECT_EQ(unit.GetCurrentRole(), UnitRole::Builder);
    EXPECT_EQ(unit.GetCurrentLevel(), 1);
    EXPECT_FALSE(log.Contains("Activity is null"));
}

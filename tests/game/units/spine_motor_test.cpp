/*
 * Checks a motor that plays the same animations on two figures, a hero's body and its shadow. The
 * fixture loads both figures from the same data, hands them to the motor and calls Setup before
 * each test. Base animations are read from track 0 and gestures from track 1, and Run steps the
 * scene so that the tracks advance.
 */
#include <gtest/gtest.h>

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/units/spine_motor.h"

namespace {

constexpr float frame = 0.02f;

struct HeroFixture : ::testing::Test {
    Engine::FigureLibrary figures{"data/figures"};
    Engine::Scene scene;
    SpineMotor* motor = nullptr;
    Engine::Figure* body = nullptr;
    Engine::Figure* shadow = nullptr;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& hero = s.CreateObject("Hero");
            body = &s.CreateObject("Body", &hero).AddComponent<Engine::Figure>(figures.Get("hero"));
            shadow = &s.CreateObject("Shadow", &hero).AddComponent<Engine::Figure>(figures.Get("hero"));
            motor = &hero.AddComponent<SpineMotor>();
            motor->bodyAnimation = body;
            motor->shadowAnimation = shadow;
        });
        motor->Setup();
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed float: 0.2 seconds should take 10 steps,
        // and a sum just short of 0.2 would otherwise add an eleventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) scene.Step(frame);
    }
};

TEST_F(HeroFixture, FaceSideFlipsOnlyTheBodyAndZeroFacesRight) {
    struct Case {
        int direction;
        int facing;
    };
    // Only the sign counts, so -7 faces left just as -1 does. Each case asks for the side opposite
    // to the one before, so no call can pass by leaving the facing as it was.
    for (const Case& step : {Case{-1, -1}, Case{0, 1}, Case{-7, -1}, Case{4, 1}}) {
        motor->SetFaceSide(step.direction);
        EXPECT_EQ(motor->GetfaceDirection(), step.facing) << "after direction " << step.direction;
        EXPECT_FLOAT_EQ(shadow->ScaleX(), 1.0f);
    }
}

TEST_F(HeroFixture, BaseAnimationRestartsOnlyOnANewName) {
    motor->SetAnimation("move");
    // The entry is kept to compare identity: the same entry after a second call means the
    // animation played on, while a restart would have put a new one on the track.
    const auto entry = body->State().GetCurrent(0);
    Run(0.2f);
    motor->SetAnimation("move");
    EXPECT_EQ(body->State().GetCurrent(0), entry);
    EXPECT_EQ(shadow->State().GetCurrent(0)->Name(), "move");
    motor->SetAnimation("idle", false);
    EXPECT_FALSE(body->State().GetCurrent(0)->Loop());
}

TEST_F(HeroFixture, SoupSwitchesRestartEvenWhenAlreadyPlaying) {
    motor->SwitchToAnimationWithSoup();
    const auto first = body->State().GetCurrent(0);
    EXPECT_EQ(first->Name(), "idle_soup");
    motor->SwitchToAnimationWithSoup();
    // Unlike SetAnimation, the soup switch must put a new entry on the track even under the same
    // name.
    EXPECT_NE(body->State().GetCurrent(0), first);
    motor->SwitchToAnimationWithoutSoup();
    EXPECT_EQ(motor->CurrentAnimation(), "idle");
    EXPECT_EQ(shadow->State().GetCurrent(0)->Name(), "idle");
}

TEST_F(HeroFixture, GestureHoldsOneSecondThenFadesAndLeavesTheBaseAlone) {
    motor->SetAnimation("idle");
    motor->SetSecondaryAnimation("invite");
    for (Engine::Figure* figure : {body, shadow}) {
        ASSERT_TRUE(figure->State().GetCurrent(1));
        EXPECT_EQ(figure->State().GetCurrent(1)->Name(), "invite");
        EXPECT_FALSE(figure->State().GetCurrent(1)->Loop());
    }
    // The checks fall at about 0.9, 1.1 and 1.5 seconds: the gesture still holds, then an empty
    // entry fades it out, then track 1 is clear.
    Run(0.9f);
    EXPECT_EQ(body->State().GetCurrent(1)->Name(), "invite");
    Run(0.2f);
    ASSERT_TRUE(body->State().GetCurrent(1));
    EXPECT_TRUE(body->State().GetCurrent(1)->IsEmpty());
    Run(0.4f);
    EXPECT_FALSE(body->State().GetCurrent(1));
    EXPECT_FALSE(shadow->State().GetCurrent(1));
    EXPECT_EQ(body->State().GetCurrent(0)->Name(), "idle");
}

TEST_F(HeroFixture, SkinAndTimeScaleApplyToTheBody) {
    EXPECT_EQ(motor->GetCurrentSkinName(), "main");
    motor->SetSkin("winter");
    EXPECT_EQ(motor->GetCurrentSkinName(), "winter");
    motor->SetTimeScale(1.5f);
    EXPECT_FLOAT_EQ(body->TimeScale(), 1.5f);
}

}  // namespace

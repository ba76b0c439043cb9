/*
 * These tests drive AnimationState by hand: they set or queue entries on a track, advance time
 * with Update and compare what is current, which callbacks ran and what pose results. Later tests
 * put a Figure in a Scene, where Step supplies the time, so time scale, frame counts and routines
 * are covered too. They share one loaded figure file, and the expected numbers depend on its
 * durations, event times and joint angles. Most time steps are binary fractions such as 0.125,
 * which add up without rounding, so a delay can be hit exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/figure/animation_state.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"
#include "engine/figure/wait_for_completion.h"
#include "engine/scene/scene.h"
#include "tests/support/log_capture.h"

namespace {

using Engine::AnimationState;
using Engine::FigureData;
using Engine::Joint;

// The file is loaded on the first call and the same const data is handed to later callers, so
// tests can share it without affecting each other.
std::shared_ptr<const FigureData> TestFigure() {
    static const auto data = FigureData::LoadFile("data/figures/test_figure.json");
    return data;
}

// Writes what the state reports into a journal as "<kind> <animation> @<trackTime>".
struct Journal {
    // The handlers capture this, so a journal must stay at the address where it was built and must
    // not be copied or moved while the state can still raise events.
    explicit Journal(AnimationState& state) {
        state.OnStart.Add([this](Engine::TrackEntry& e) { lines.push_back("start " + e.Name()); });
        state.OnComplete.Add([this](Engine::TrackEntry& e) { lines.push_back("complete " + e.Name()); });
        state.OnEnd.Add([this](Engine::TrackEntry& e) { lines.push_back("end " + e.Name()); });
        state.OnEvent.Add([this](Engine::TrackEntry& e, const Engine::AnimationEvent& event) {
            lines.push_back(event.name + " " + e.Name());
        });
    }
    std::vector<std::string> lines;
};

TEST(FigureData, LoadsTheTestFigure) {
    const auto data = TestFigure();
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->height, 1.5f);
    ASSERT_TRUE(data->FindAnimation("attack"));
    EXPECT_FLOAT_EQ(data->FindAnimation("attack")->duration, 0.5f);
    ASSERT_EQ(data->FindAnimation("walk")->events.size(), 2u);
    EXPECT_FLOAT_EQ(data->FindAnimation("walk")->events[1].time, 0.6f);
    ASSERT_TRUE(data->FindSkin("red"));
    // Colour channels are scaled from 0..255 to 0..1: 0xC0 is 192, and 192 / 255 is about 0.753.
    EXPECT_FLOAT_EQ(data->FindSkin("red")->body.r, 0xC0 / 255.0f);
}

// Each of the four faults costs one log line and as little data as possible. An animation without
// a duration is dropped, an event at 2 s in a 1 s animation is dropped while its animation stays,
// and the unknown joint and the bad colour leave their owners' siblings loadable.
TEST(FigureData, SkipsBadPartsAndLogsWhere) {
    Testing::LogCapture log;
    const auto data = FigureData::Parse(R"({"events": ["ok"], "animations": {
        "noDuration": {"pose": {}},
        "late": {"duration": 1, "events": [{"name": "ok", "time": 2}]},
        "odd": {"duration": 1, "pose": {"tail": 3}},
        "fine": {"duration": 2}
      }, "skins": {"s": {"body": "blue"}}})",
                                        "inline.json");
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->FindAnimation("noDuration"));
    ASSERT_TRUE(data->FindAnimation("late"));
    EXPECT_TRUE(data->FindAnimation("late")->events.empty());
    EXPECT_TRUE(data->FindAnimation("odd"));
    EXPECT_TRUE(data->FindAnimation("fine"));
    EXPECT_EQ(log.Count("inline.json: "), 4);
    // Text that isn't valid JSON gives a null result for the whole file, unlike a bad part inside
    // a readable one.
    EXPECT_FALSE(FigureData::Parse("[1, 2", "broken.json"));
    EXPECT_TRUE(log.Contains("broken.json: not a figure file"));
}

TEST(AnimationState, QueuedAnimationStartsAfterItsDelay) {
    AnimationState state(TestFigure());
    Journal journal(state);
    state.SetAnimation(0, "walk", true);
    const auto attack = state.AddAnimation(0, "attack", false, 0.5f);
    ASSERT_TRUE(attack);
    state.Update(0.25f);
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "walk") << "0.375 s played, the delay is 0.5 s";
    // The walk is still advanced through this frame before it ends, from 0.375 to 0.625, so its
    // step at 0.6 is reported ahead of "end walk" although the attack was due at 0.5.
    state.Update(0.25f);  // 0.625: attack starts, carrying the 0.125 s it overshot
    EXPECT_EQ(state.GetCurrent(0), attack);
    EXPECT_FLOAT_EQ(attack->TrackTime(), 0.125f);
    state.Update(0.25f);  // attack at 0.375: its hit (0.3) fires
    state.Update(0.25f);  // attack at 0.625: completes once and holds its last pose
    // There is no "end attack" here: a finished animation that doesn't loop stays current until
    // something replaces it, so completing and ending are separate events.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"start walk", "step walk", "step walk", "end walk", "start attack",
                                        "hit attack", "complete attack"}));
    EXPECT_EQ(state.GetCurrent(0), attack);
    EXPECT_EQ(attack->Completions(), 1);
}

TEST(AnimationState, QueueWithoutDelayFollowsTheEndMinusTheMix) {
    AnimationState state(TestFigure());
    state.SetAnimation(0, "attack", false);
    // The mix has to be set before AddAnimation, which works out the delay at once: 0.5 s of
    // attack minus 0.125 s of mix gives 0.375.
    state.defaultMix = 0.125f;
    const auto idle = state.AddAnimation(0, "idle", true, 0.0f);
    EXPECT_FLOAT_EQ(idle->Delay(), 0.375f);
    state.Update(0.25f);
    // The total is now exactly 0.375, so idle starts with nothing left over and its mix is at 0.
    // The next 0.0625 s is half of the 0.125 s mix.
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->MixAlpha(), 0.0f);
    state.Update(0.0625f);
    EXPECT_FLOAT_EQ(idle->MixAlpha(), 0.5f);
}

// Completions are counted by loop ends crossed, not by frames: 3.25 / 0.8 is just over 4, and
// after the long frame 6.45 / 0.8 is just over 8. The remainder, 6.45 - 6.4, is the 0.05 s checked
// last, with a tolerance because 0.8 has no exact float value.
TEST(AnimationState, LoopingAnimationCompletesEachPass) {
    AnimationState state(TestFigure());
    const auto walk = state.SetAnimation(0, "walk", true);
    int completions = 0;
    walk->OnComplete.Add([&](Engine::TrackEntry&) { ++completions; });
    for (int i = 0; i < 26; ++i) state.Update(0.125f);  // 3.25 s of a 0.8 s loop
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(walk->Completions(), 4);
    state.Update(3.2f);  // one long frame crosses four more ends
    EXPECT_EQ(completions, 8);
    EXPECT_NEAR(walk->AnimationTime(), 0.05f, 1e-4f);
}

TEST(AnimationState, EventFiresAtItsTimeUnderTimeScaleTwo) {
    Engine::Scene scene;
    Engine::Figure* figure = nullptr;
    scene.Load([&](Engine::Scene& s) { figure = &s.CreateObject("Figure").AddComponent<Engine::Figure>(TestFigure()); });
    // Each 0.02 s step advances the animation by 0.04 s. Seven steps reach 0.28 and the eighth
    // reaches 0.32, so the event at 0.3 belongs to frame 8.
    figure->SetTimeScale(2.0f);
    figure->State().SetAnimation(0, "attack", false);
    std::vector<std::int64_t> hitFrames;
    figure->State().OnEvent.Add([&](Engine::TrackEntry&, const Engine::AnimationEvent& event) {
        if (event.name == "hit") hitFrames.push_back(scene.Time().frameCount);
    });
    // "hit" is at 0.3 s of animation time: 0.15 s of game time at double speed.
    for (int i = 0; i < 10; ++i) scene.Step(0.02f);
    EXPECT_EQ(hitFrames, (std::vector<std::int64_t>{8}));
}

TEST(AnimationState, SetAnimationReplacesAndUnknownNamesAreLogged) {
    Testing::LogCapture log;
    AnimationState state(TestFigure());
    Journal journal(state);
    const auto walk = state.SetAnimation(0, "walk", true);
    // The attack would be due at 0.1 s. Time reaches 0.25 s in all, so it would show up in the
    // journal if SetAnimation left the queue in place.
    state.AddAnimation(0, "attack", false, 0.1f);
    state.Update(0.05f);
    state.SetAnimation(0, "idle", true);
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "idle") << "the queued attack went with the walk";
    EXPECT_TRUE(walk->HasEnded());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"start walk", "end walk", "start idle"}));
    // An unknown name returns null and leaves the track as it was, so callers have to expect null
    // from SetAnimation.
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(log.Contains("Animation not found: fly in figure test_figure"));
    EXPECT_EQ(state.GetCurrent(0)->Name(), "idle");
}

TEST(AnimationState, GestureOnTrackOneFadesOutThroughAnEmptyAnimation) {
    AnimationState state(TestFigure());
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(1, "wave", false);
    // The arguments after the track are the fade length and the delay: the empty entry waits 1 s,
    // then takes 0.25 s to fade the wave out.
    state.AddEmptyAnimation(1, 0.25f, 1.0f);
    state.Update(0.5f);
    EXPECT_FLOAT_EQ(state.CurrentPose()[Joint::ArmBack], 150.0f) << "the wave holds its last pose over idle";
    state.Update(0.5f);  // 1 s: the empty entry takes over and starts the fade
    ASSERT_TRUE(state.GetCurrent(1));
    EXPECT_TRUE(state.GetCurrent(1)->IsEmpty());
    state.Update(0.125f);  // halfway through the fade
    // 0.125 of 0.25 s is a mix of one half, which puts the arm midway between the wave's 150 and
    // idle's -5, at 72.5.
    EXPECT_NEAR(state.CurrentPose()[Joint::ArmBack], (150.0f + -5.0f) / 2, 1e-3f);
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(1), nullptr) << "the track clears after the fade";
    EXPECT_FLOAT_EQ(state.CurrentPose()[Joint::ArmBack], -5.0f);
    EXPECT_FLOAT_EQ(state.CurrentPose()[Joint::ArmFront], 5.0f);
}

TEST(AnimationState, HandlerMaySetTheNextAnimationOnCompletion) {
    AnimationState state(TestFigure());
    const auto attack = state.SetAnimation(0, "attack", false);
    // The handler replaces the entry whose completion is being reported, while Update is still
    // running. Update must therefore cope with the current entry changing under it.
    attack->OnComplete.Add([&](Engine::TrackEntry&) { state.SetAnimation(0, "idle", true); });
    state.Update(0.6f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "idle");
    EXPECT_TRUE(attack->HasEnded());
}

// A routine that attacks, waits for the attack to finish, then walks.
class Fighter : public Engine::Component {
public:
    Engine::Routine AttackThenWalk() {
        auto& figure = *GetComponent<Engine::Figure>();
        // The routine is suspended here and resumes during a later frame, using this and figure
        // again, so the object and both components must still exist then.
        co_await Engine::WaitForCompletion(figure.State().SetAnimation(0, "attack", false));
        doneFrame = Time().frameCount;
        figure.State().SetAnimation(0, "walk", true);
    }
    // Stays at -1 until the routine gets past its wait, which tells "never resumed" from any real
    // frame.
    std::int64_t doneFrame = -1;
};

TEST(AnimationState, RoutineWaitsForCompletion) {
    Engine::Scene scene;
    Fighter* fighter = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Fighter");
        object.AddComponent<Engine::Figure>(TestFigure());
        fighter = &object.AddComponent<Fighter>();
    });
    fighter->StartRoutine(fighter->AttackThenWalk());
    // Ten frames of 0.05 s cover the 0.5 s attack. Two more leave room for a late resume to show
    // as a wrong frame number.
    for (int i = 0; i < 12; ++i) scene.Step(0.05f);
    EXPECT_EQ(fighter->doneFrame, 10) << "0.5 s attack in 0.05 s frames";
    EXPECT_EQ(fighter->GetComponent<Engine::Figure>()->State().GetCurrent(0)->Name(), "walk");
}

// A failed skin change keeps the previous skin. The facing keeps only the sign of the scale, so -3
// becomes -1, and zero counts as facing the positive way.
TEST(Figure, SkinsAndFacing) {
    Testing::LogCapture log;
    Engine::Scene scene;
    Engine::Figure* figure = nullptr;
    scene.Load([&](Engine::Scene& s) { figure = &s.CreateObject("F").AddComponent<Engine::Figure>(TestFigure(), "red"); });
    EXPECT_EQ(figure->SkinName(), "red");
    EXPECT_FALSE(figure->SetSkin("gold"));
    EXPECT_EQ(figure->SkinName(), "red");
    EXPECT_TRUE(log.Contains("Skin not found: gold"));
    figure->SetScaleX(-3.0f);
    EXPECT_EQ(figure->ScaleX(), -1.0f);
    figure->SetScaleX(0.0f);
    EXPECT_EQ(figure->ScaleX(), 1.0f);
    EXPECT_TRUE(figure->FindEvent("hit"));
    EXPECT_FALSE(figure->FindEvent("shoot"));
}

}  // namespace

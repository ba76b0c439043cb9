#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/common/offline_time_effected.h"
#include "game/persistence/offline_entity.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/log_capture.h"

namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;

// A replayable object that notes what the replay and the frame loop do to it: its steps with the
// frame time each one saw, its own frames, and the bracket around the replay. It reports nothing
// useful once `usefulSteps` steps are done, and every `callEvery` steps it schedules a delayed
// call a second of game time ahead, noting the step at which each one fires.
struct Steps {
    int steps = 0;
    std::vector<float> stepTimes;
    std::vector<int> callsFiredAtStep;
};

class Recorder : public Engine::Component, public IOfflineTimeEffected, public Steps {
public:
    int usefulSteps = 1 << 30;
    int callEvery = 0;
    int ownFrames = 0;
    int starts = 0;
    int finishes = 0;
    bool replaying = false;

    void Update() override {
        if (!replaying) ++ownFrames;
    }
    void StartOfflineAccomplish() override {
        ++starts;
        replaying = true;
    }
    void SingleUpdate(bool& useful) override {
        ++steps;
        stepTimes.push_back(Time().deltaTime);
        if (callEvery > 0 && steps % callEvery == 0) Invoke(1.0f, [this] { callsFiredAtStep.push_back(steps); });
        useful = steps < usefulSteps;
    }
    void FinishOfflineAccomplish() override {
        ++finishes;
        replaying = false;
    }
};

struct Replay : ::testing::Test {
    Testing::FixedClock clock;
    Engine::Scene scene{[this] {
        Engine::Services services;
        services.clock = &clock;
        return services;
    }()};
    OfflineTimeAccomplisher* offline = nullptr;
    std::vector<Recorder*> recorders;

    void Build(int entities, int updatesPerFrame = 10) {
        scene.Load([&](Engine::Scene& s) {
            offline = &s.CreateObject("Offline time").AddComponent<OfflineTimeAccomplisher>();
            offline->updatesCountPerFrame = updatesPerFrame;
            for (int i = 0; i < entities; ++i) {
                Engine::Object& object = s.CreateObject("Replayed " + std::to_string(i));
                recorders.push_back(&object.AddComponent<Recorder>());
                object.AddComponent<OfflineEntity>();
            }
        });
    }

    // The save was written `seconds` before the clock's current time.
    void RestoreSavedBefore(double seconds) {
        const auto ticks = clock.NowTicks() - static_cast<std::int64_t>(seconds * ticksPerSecond);
        ASSERT_TRUE(offline->RestoringState(Engine::Nrbf::DateTime{ticks, Engine::Nrbf::DateTimeKind::Local}));
    }

    // Runs the replay one round per frame of `dt`; returns the frames it took, counting the one it
    // started in.
    int ReplayByFrames(float dt) {
        scene.Step(dt);
        const Engine::RoutineHandle replay = offline->StartRoutine(offline->AccomplishOfflineTime());
        int frames = 1;
        while (replay.IsRunning() && frames < 100000) {
            scene.Step(dt);
            ++frames;
        }
        return replay.IsRunning() ? -1 : frames;
    }
};

TEST_F(Replay, ANewGameHasNoTimeAwayAndItsReplayEndsAtOnce) {
    Build(2);
    offline->Initialize();
    EXPECT_EQ(offline->OfflineTime(), 0.0);
    int reports = 0;
    offline->OnOfflineTimeAccomplished.Add([&](const OfflineReport& report) {
        ++reports;
        EXPECT_EQ(report.replayedSeconds, 0.0);
        EXPECT_TRUE(report.NothingHappened());
    });
    EXPECT_EQ(ReplayByFrames(0.02f), 1);
    EXPECT_EQ(reports, 1);
    for (const Recorder* recorder : recorders) {
        EXPECT_EQ(recorder->steps, 0);
        EXPECT_EQ(recorder->starts, 1);
        EXPECT_EQ(recorder->finishes, 1) << "the bracket closes even around nothing";
    }
}

// The time away is the time since the save, on the local clock, cut at the cap; a clock set back
// since the save (a save from the future) is no error, only no time away.
TEST_F(Replay, TheTimeAwayIsTheTimeSinceTheSaveNeverNegativeAndAtMostTheCap) {
    Build(1);
    const struct {
        const char* what;
        double savedSecondsAgo;
        double expected;
        bool capped;
    } cases[] = {
        {"ninety seconds ago", 90.0, 90.0, false},
        {"a tenth of a millisecond ago, exactly", 0.0001, 0.0001, false},
        {"this very moment", 0.0, 0.0, false},
        {"an hour in the future", -3600.0, 0.0, false},
        {"exactly the cap", 24 * 3600.0, 24 * 3600.0, false},
        {"thirty hours ago", 30 * 3600.0, 24 * 3600.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::LogCapture log;
        RestoreSavedBefore(c.savedSecondsAgo);
        EXPECT_DOUBLE_EQ(offline->OfflineTime(), c.expected);
        EXPECT_TRUE(log.lines.empty());
        int reports = 0;
        offline->OnOfflineTimeAccomplished.Add([&](const OfflineReport& report) {
            ++reports;
            EXPECT_EQ(report.capped, c.capped);
            EXPECT_DOUBLE_EQ(report.awaySeconds, std::max(0.0, c.savedSecondsAgo));
            EXPECT_DOUBLE_EQ(report.replayedSeconds, c.expected);
        });
        offline->fastFrameSeconds = 1.0f;
        offline->fastBudgetSecondsPerFrame = 1e9;
        scene.Step(1.0f);
        offline->StartRoutine(offline->AccomplishOfflineTimeFast());
        EXPECT_EQ(reports, 1);
        offline->OnOfflineTimeAccomplished.Clear();
    }
}

TEST_F(Replay, TheSaveHoldsTheLocalTimeOfTheSaveAndAPretendedAbsenceReplacesTheMeasuredOne) {
    Build(1);
    const SaveState saved = offline->CaptureState();
    const auto* moment = std::get_if<Engine::Nrbf::DateTime>(&saved);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->ticks, clock.NowTicks());
    EXPECT_EQ(moment->kind, Engine::Nrbf::DateTimeKind::Local);
    EXPECT_FALSE(offline->RestoringState(SaveState{std::int32_t{3}})) << "not the record it saves";

    offline->pretendedAwaySeconds = 8 * 3600.0;
    clock.AdvanceSeconds(5.0);
    ASSERT_TRUE(offline->RestoringState(saved));
    EXPECT_EQ(offline->OfflineTime(), 8 * 3600.0);
    EXPECT_EQ(offline->LastSession(), *moment);
    offline->Initialize();
    EXPECT_EQ(offline->OfflineTime(), 0.0) << "pretended once: a new game after it has no time away";

    offline->pretendedAwaySeconds = 600.0;
    offline->Initialize();
    EXPECT_EQ(offline->OfflineTime(), 600.0) << "even a save with no moment in it";
}

// Sixty seconds at ten steps per frame of 0.02 s: 300 frames, 3,000 steps for each object, each
// at the frame's own duration, and none of the objects' own frames run meanwhile.
TEST_F(Replay, TenStepsPerFrameReplaySixtySecondsInThreeHundredFrames) {
    Build(3);
    RestoreSavedBefore(60.0);
    scene.Step(0.02f);
    const int ownFramesBefore = recorders[0]->ownFrames;
    EXPECT_EQ(ReplayByFrames(0.02f), 300);
    EXPECT_EQ(offline->RoundsRun(), 300);
    for (const Recorder* recorder : recorders) {
        EXPECT_EQ(recorder->steps, 3000);
        EXPECT_EQ(recorder->ownFrames, ownFramesBefore + 1) << "an object is not stepped twice in a frame";
        EXPECT_EQ(recorder->starts, 1);
        EXPECT_EQ(recorder->finishes, 1);
        EXPECT_EQ(std::count(recorder->stepTimes.begin(), recorder->stepTimes.end(), 0.02f), 3000);
    }
    EXPECT_EQ(offline->AccomplishTime(), 0.0);
    scene.Step(0.02f);
    EXPECT_EQ(recorders[0]->ownFrames, ownFramesBefore + 2) << "its own work resumes after the replay";
}

// An object that reports nothing useful finishes the round's steps it is in and is not stepped
// again; once no object is left, the rest of the time away is dropped.
TEST_F(Replay, AnObjectWithNothingUsefulLeftIsNoLongerSteppedAndTheRestIsDropped) {
    Build(2);
    recorders[0]->usefulSteps = 25;
    recorders[1]->usefulSteps = 42;
    RestoreSavedBefore(600.0);
    EXPECT_EQ(ReplayByFrames(0.02f), 5) << "no frame is spent once nobody is left";
    EXPECT_EQ(recorders[0]->steps, 30) << "three rounds of ten";
    EXPECT_EQ(recorders[1]->steps, 50);
    EXPECT_EQ(offline->AccomplishTime(), 0.0);
    EXPECT_EQ(recorders[0]->finishes, 1);
}

// The fast replay performs the very steps of the replay by frames: the same count, frame time
// and order, and the delayed calls fire at the same steps.
TEST_F(Replay, TheFastReplayTakesTheSameStepsAsTheReplayByFrames) {
    Build(2, 7);
    for (Recorder* recorder : recorders) recorder->callEvery = 45;
    recorders[1]->usefulSteps = 700;
    RestoreSavedBefore(20.0);
    ReplayByFrames(1.0f / 60.0f);
    const std::vector<Steps> byFrames = {*recorders[0], *recorders[1]};
    const std::int64_t rounds = offline->RoundsRun();
    for (int i = 0; i < 120; ++i) scene.Step(1.0f / 60.0f);  // the last calls fire before the next replay

    for (Recorder* recorder : recorders) {
        recorder->steps = 0;
        recorder->stepTimes.clear();
        recorder->callsFiredAtStep.clear();
    }
    RestoreSavedBefore(20.0);
    offline->fastFrameSeconds = 1.0f / 60.0f;
    offline->fastBudgetSecondsPerFrame = 1e9;
    scene.Step(1.0f / 60.0f);
    const Engine::RoutineHandle fast = offline->StartRoutine(offline->AccomplishOfflineTimeFast());
    EXPECT_FALSE(fast.IsRunning()) << "all of it inside one frame";
    EXPECT_EQ(offline->RoundsRun(), rounds);
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorders[i]->steps, byFrames[i].steps);
        EXPECT_EQ(recorders[i]->stepTimes, byFrames[i].stepTimes);
        EXPECT_EQ(recorders[i]->callsFiredAtStep, byFrames[i].callsFiredAtStep);
        EXPECT_FALSE(recorders[i]->callsFiredAtStep.empty());
    }
}

// A fast replay longer than a frame's budget spreads over frames, reporting its progress, and
// still takes the same steps.
TEST_F(Replay, ALongFastReplayYieldsFramesAndShowsItsProgress) {
    Build(1);
    RestoreSavedBefore(100.0);
    offline->fastBudgetSecondsPerFrame = 0.0;  // the clock stands still: one batch of rounds a frame
    scene.Step(1.0f / 60.0f);
    const Engine::RoutineHandle fast = offline->StartRoutine(offline->AccomplishOfflineTimeFast());
    ASSERT_TRUE(fast.IsRunning());
    const float early = offline->Progress();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    int frames = 0;
    while (fast.IsRunning() && frames < 1000) {
        scene.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(fast.IsRunning());
    EXPECT_EQ(offline->Progress(), 1.0f);
    EXPECT_EQ(recorders[0]->steps, 6000);
}

TEST_F(Replay, AnObjectWithoutAReplayableComponentIsReportedAndLeftOut) {
    Testing::LogCapture log;
    scene.Load([&](Engine::Scene& s) {
        offline = &s.CreateObject("Offline time").AddComponent<OfflineTimeAccomplisher>();
        s.CreateObject("Plain").AddComponent<OfflineEntity>();
    });
    EXPECT_TRUE(log.Contains("OfflineEntity has nothing to replay"));
    RestoreSavedBefore(60.0);
    EXPECT_EQ(ReplayByFrames(0.02f), 1) << "nothing to step: the time is dropped";
}

}  // namespace

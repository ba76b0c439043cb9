/*
 * Drives coroutine routines and delayed calls frame by frame and checks in which frame each one
 * continues. A routine runs up to its first real wait inside StartRoutine, and after that it moves
 * on only when Scene::Step is called. The routines write the frame count into a list of steps, so
 * one comparison proves both order and timing. Routines and delayed calls belong to a component,
 * and end when its object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/support/log_capture.h"

namespace {

using Engine::Component;
using Engine::Object;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Scene;

// A component whose routines write their progress into `steps`.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    // Suspends once per round, so the last "frame" entry and "end" are written in the same frame.
    // With a count of 0 it would finish without suspending.
    Routine Frames(int count) {
        steps.push_back("begin");
        for (int i = 0; i < count; ++i) {
            co_await Engine::WaitForFrame{};
            steps.push_back("frame " + std::to_string(Time().frameCount));
        }
        steps.push_back("end");
    }
    Routine GameSeconds(float seconds) {
        co_await Engine::WaitForSeconds{seconds};
        steps.push_back("game " + std::to_string(Time().frameCount));
    }
    Routine RealSeconds(float seconds) {
        co_await Engine::WaitForSecondsRealtime{seconds};
        steps.push_back("real " + std::to_string(Time().frameCount));
    }
    Routine Until() {
        co_await Engine::WaitUntil{[this] { return flag; }};
        steps.push_back("until " + std::to_string(Time().frameCount));
    }
    Routine While() {
        co_await Engine::WaitWhile{[this] { return flag; }};
        steps.push_back("while " + std::to_string(Time().frameCount));
    }
    Routine Parent() {
        steps.push_back("parent begin");
        // StartRoutine runs the child's first stretch before this routine suspends, so the child's
        // "begin" comes ahead of any wait here.
        co_await StartRoutine(Frames(2));
        steps.push_back("parent end " + std::to_string(Time().frameCount));
    }
    Routine StopsItself() {
        steps.push_back("before");
        // Called while this routine is itself running: the code after it goes on as far as the
        // next co_await and is not resumed from there.
        StopAllRoutines();
        co_await Engine::WaitForFrame{};
        steps.push_back("after");
    }
};

struct Fixture {
    Scene scene;
    Object* object = nullptr;
    // Both pointers refer to things the scene owns, so they must not be used once the object is
    // destroyed.
    Runner* runner = nullptr;
    Fixture() {
        scene.Load([&](Scene& s) {
            object = &s.CreateObject("runner");
            runner = &object->AddComponent<Runner>();
        });
    }
    // Each step is 0.1 s unless told otherwise; the expected frame numbers below are worked out
    // from that.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

TEST(Routines, FirstStretchRunsInsideStartAndEachFrameWaitIsExactlyOneFrame) {
    Fixture f;
    f.Frames(2);
    f.runner->StartRoutine(f.runner->Frames(3));
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"begin"}));
    f.Frames(3);
    // Two frames had passed at the start, so the three waits end in frames 3, 4 and 5.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"begin", "frame 3", "frame 4", "frame 5", "end"}));
}

TEST(Routines, RoutineStartedDuringLoadResumesInTheFirstFrame) {
    Fixture f;
    f.runner->StartRoutine(f.runner->Frames(1));
    f.Frames(1);
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"begin", "frame 1", "end"}));
}

TEST(Routines, GameTimeStandsStillUnderTimeScaleZeroButRealTimeGoesOn) {
    Fixture f;
    f.scene.SetTimeScale(0.0f);
    f.runner->StartRoutine(f.runner->GameSeconds(0.25f));
    f.runner->StartRoutine(f.runner->RealSeconds(0.25f));
    f.Frames(10);
    // Real time adds up to 0.1, 0.2, 0.3 and passes 0.25 in frame 3, while the game-time wait has
    // gained nothing in ten frames.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"real 3"}));
    f.scene.SetTimeScale(2.0f);
    f.Frames(2);
    // At scale 2 a frame adds 0.2 s of game time: 0.2 in frame 11 is too little, 0.4 in frame 12
    // is enough.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"real 3", "game 12"}));
}

TEST(Routines, PredicateWaitsAreTestedAtOnceThenOncePerFrame) {
    Fixture f;
    f.runner->flag = true;
    f.runner->StartRoutine(f.runner->Until());
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"until 0"})) << "a true predicate must not suspend";
    f.runner->StartRoutine(f.runner->While());
    f.Frames(2);
    f.runner->flag = false;
    f.Frames(1);
    // The flag was still true at the tests in frames 1 and 2, so While goes on in frame 3, the
    // first frame that sees it false.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"until 0", "while 3"}));
}

TEST(Routines, CustomWaitKeepsWaitingUntilItsTestSaysNo) {
    Fixture f;
    struct Countdown : Engine::CustomWait {
        // The count lives outside the wait object, so the test reaches it through a pointer and it
        // must outlive the routine.
        int* left;
        explicit Countdown(int* l) : left(l) {}
        bool KeepWaiting() override { return --*left > 0; }
    };
    int left = 3;
    struct User : Component {
        int* left = nullptr;
        int resumedAt = -1;
        Routine Wait() {
            co_await Countdown{left};
            resumedAt = static_cast<int>(Time().frameCount);
        }
    };
    auto& user = f.object->AddComponent<User>();
    user.left = &left;
    user.StartRoutine(user.Wait());
    f.Frames(3);
    // The test at the co_await itself takes the count from 3 to 2, frame 1 takes it to 1, and
    // frame 2 takes it to 0, which ends the wait.
    EXPECT_EQ(user.resumedAt, 2);
}

TEST(Routines, ResumeInStartOrderAndStopOneOrAll) {
    Fixture f;
    RoutineHandle first = f.runner->StartRoutine(f.runner->Frames(5));
    f.runner->StartRoutine(f.runner->GameSeconds(0.05f));
    f.Frames(1);
    // Both are due in frame 1, since one 0.1 s step covers the 0.05 s wait, so only the start
    // order decides which writes first.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"begin", "frame 1", "game 1"}));
    f.runner->StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    f.Frames(2);
    // Nothing is added: the first routine was stopped and the second had already finished.
    EXPECT_EQ(f.runner->steps.size(), 3u);
    f.runner->StartRoutine(f.runner->Frames(5));
    f.runner->StopAllRoutines();
    f.Frames(2);
    // "begin" was written inside StartRoutine, before the stop, and no "frame" entry follows it.
    EXPECT_EQ(f.runner->steps.back(), "begin");
}

TEST(Routines, EndWhenTheOwnerIsDeactivatedOrDestroyed) {
    Fixture f;
    f.runner->StartRoutine(f.runner->Frames(5));
    f.Frames(1);
    f.object->SetActive(false);
    f.Frames(3);
    f.object->SetActive(true);
    f.Frames(3);
    // Deactivating ends a routine for good instead of pausing it: three more frames after
    // reactivation add nothing.
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"begin", "frame 1"}));
    EXPECT_EQ(f.scene.Routines().CountRunning(), 0u);

    Testing::LogCapture log;
    f.object->SetActive(false);
    // An inactive owner cannot start a routine; the caller gets an invalid handle and a log line,
    // not an exception.
    EXPECT_FALSE(f.runner->StartRoutine(f.runner->Frames(1)).IsValid());
    EXPECT_TRUE(log.Contains("inactive"));
    f.object->SetActive(true);

    f.runner->StartRoutine(f.runner->Frames(5));
    f.scene.Destroy(*f.object);
    f.Frames(1);
    EXPECT_EQ(f.scene.Routines().CountRunning(), 0u);
}

TEST(Routines, ARoutineCanStartAndWaitForAnother) {
    Fixture f;
    f.runner->StartRoutine(f.runner->Parent());
    f.Frames(3);
    // The parent goes on in frame 2, the same frame in which the child ends, so waiting for a
    // routine costs no extra frame.
    EXPECT_EQ(f.runner->steps,
              (std::vector<std::string>{"parent begin", "begin", "frame 1", "frame 2", "end", "parent end 2"}));
}

TEST(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Fixture f;
    f.runner->StartRoutine(f.runner->StopsItself());
    f.Frames(2);
    EXPECT_EQ(f.runner->steps, (std::vector<std::string>{"before"}));
}

TEST(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    Fixture f;
    struct Thrower : Component {
        Routine Boom() {
            co_await Engine::WaitForFrame{};
            throw std::runtime_error("bad cell");
        }
    };
    auto& thrower = f.object->AddComponent<Thrower>();
    Testing::LogCapture log;
    RoutineHandle handle = thrower.StartRoutine(thrower.Boom());
    // The exception is thrown in frame 1 and must not escape from Step, or it would break out of
    // this loop and fail the test.
    f.Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("bad cell"));
}

TEST(DelayedCalls, FireAfterGameTimeCanBeCancelledAndDieWithTheirOwner) {
    Fixture f;
    std::vector<std::string> fired;
    f.runner->Invoke(0.25f, [&] { fired.push_back("a " + std::to_string(f.scene.Time().frameCount)); });
    auto b = f.runner->Invoke(0.15f, [&] { fired.push_back("b " + std::to_string(f.scene.Time().frameCount)); });
    f.runner->Invoke(0.15f, [&] { fired.push_back("c " + std::to_string(f.scene.Time().frameCount)); });
    f.runner->CancelInvoke(b);
    f.Frames(3);
    // Steps of 0.1 s pass 0.15 in frame 2 and 0.25 in frame 3, so calls fire by due time and not
    // in the order they were made.
    EXPECT_EQ(fired, (std::vector<std::string>{"c 2", "a 3"}));

    f.runner->Invoke(0.1f, [&] { fired.push_back("d"); });
    f.runner->Invoke(0.1f, [&] { fired.push_back("e"); });
    f.runner->CancelAllInvokes();
    f.Frames(2);
    // Still the two entries from above; "d" and "e" were cancelled before any frame ran.
    EXPECT_EQ(fired.size(), 2u);

    f.runner->Invoke(0.3f, [&] { fired.push_back("late"); });
    EXPECT_TRUE(f.runner->IsInvoking());
    f.scene.Destroy(*f.object);
    f.Frames(3);
    EXPECT_EQ(fired.size(), 2u);
}

TEST(DelayedCalls, PauseWithTimeScaleZero) {
    Fixture f;
    int fired = 0;
    f.runner->Invoke(0.1f, [&] { ++fired; });
    f.scene.SetTimeScale(0.0f);
    f.Frames(5);
    EXPECT_EQ(fired, 0);
    f.scene.SetTimeScale(1.0f);
    // The five frames at scale 0 used up none of the delay, so this one step of 0.1 s has to cover
    // all of it.
    f.Frames(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace

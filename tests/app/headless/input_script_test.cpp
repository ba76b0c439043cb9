/*
 * Checks the input script parser and player against a recording target, with no game or window
 * involved. Play parses a script, advances the player in fixed time steps and returns the calls
 * the Recorder noted, each stamped with its frame's time. The Recorder also answers the player's
 * questions: where a named button or object stands, and which way a walk must go. Its small walker
 * moves according to the buttons the player holds, so walks run as a closed loop. Expected times
 * follow from the step passed to Play, so changing a step changes the expected lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"

namespace {

// Writes what the script does, one line per call, as "<seconds> <call>".
class Recorder : public IInputScriptTarget {
public:
    // Play sets this before each Advance; Note stamps calls with it, so a call carries the time of
    // its frame and not the time written in the script.
    double now = 0;
    std::vector<std::string> calls;
    void Note(const std::string& what) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f ", now);
        calls.push_back(time + what);
    }
    void SetMovementButton(const std::string& side, bool pressed) override {
        Note(side + (pressed ? " down" : " up"));
        // Any release stops the walker, whichever side is released, so one held direction is
        // tracked at a time.
        held = pressed ? (side == "left" ? -1 : 1) : 0;
    }
    void PointerDown(float x, float y) override { Note("down " + Pos(x, y)); }
    void PointerMove(float x, float y) override { Note("move " + Pos(x, y)); }
    void PointerUp(float x, float y) override { Note("up " + Pos(x, y)); }
    void FocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void PauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Quit() override { Note("quit"); }
    void Kill() override { Note("kill"); }
    // Named buttons and objects stand at fixed points; "Hidden" cannot be pressed.
    std::optional<ScriptPoint> ButtonPoint(const InputCommand& c) override {
        // The refused press is noted, which lets a test see that the player asked and then sent no
        // touch.
        if (c.name == "Hidden") {
            Note("cannot press " + c.name);
            return std::nullopt;
        }
        return ScriptPoint{100, 50};
    }
    std::optional<ScriptPoint> ObjectPoint(const InputCommand& c) override {
        Note("find " + c.name);
        return ScriptPoint{300, 200};
    }
    // A walker that moves 1 a frame along x while a movement button is held.
    float walkerX = 0;
    int held = 0;
    // Called by the player during a walk; 0 means arrived or unable to start, -1 left and 1 right.
    // The walker does not move on the first call, because no button has been held for a frame yet.
    // Any name other than "Nowhere" stands at x = 5, and an empty name means the script gave an x.
    int WalkDirection(const InputCommand& c, bool first) override {
        if (c.name == "Nowhere") {
            Note("walk asked");
            return 0;
        }
        if (!first) walkerX += static_cast<float>(held);
        const float target = c.name.empty() ? c.x : 5.0f;
        // The tolerance is smaller than the step of 1, so targets in these tests must lie a whole
        // number of steps away or the walker would swing around them.
        if (std::abs(target - walkerX) <= 0.2f) return 0;
        return target < walkerX ? -1 : 1;
    }
    void ChooseVideoOutcome(const std::string& outcome) override { Note("video " + outcome); }
    void ChoosePurchaseOutcome(const std::string& outcome) override { Note("purchase " + outcome); }
    static std::string Pos(float x, float y) {
        // The casts drop the fraction, so a recorded 600 could have been 600.9.
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
};

// Each call starts a new player and Recorder, so a walker begins at 0 in each run.
std::vector<std::string> Play(const std::string& script, double dt, double until) {
    ParsedInputScript parsed = ParseInputScript(script);
    EXPECT_EQ(parsed.error, "");
    InputScriptPlayer player(parsed.commands);
    Recorder recorder;
    // Time is computed as frame * dt so that rounding errors do not add up, and the small margin
    // keeps the last frame: a step of 0.25 up to 3.0 gives 13 frames, 0 to 12.
    for (int frame = 0; frame * dt <= until + 1e-9; ++frame) {
        recorder.now = frame * dt;
        player.Advance(recorder.now, recorder);
    }
    // The script must be done by the last frame, so until has to leave room for the final release.
    EXPECT_TRUE(player.Finished());
    return recorder.calls;
}

TEST(InputScript, HoldTapAndApplicationEventsHappenAtTheirTimes) {
    const auto calls = Play(
        "# a walk and a tap\n"
        "at 0.5 hold right 1.0\n"
        "\n"
        "at 2.0 tap 640 360\n"
        "at 2.5 focus-lost\n"
        "at 2.5 focus-gained\n"
        "at 3 quit",
        0.25, 3.0);
    // The tap is released one frame after it lands, at 2.25. The two focus events share the frame
    // at 2.50 and keep their line order.
    EXPECT_EQ(calls, (std::vector<std::string>{"0.50 right down", "1.50 right up", "2.00 down 640,360",
                                               "2.25 up 640,360", "2.50 blur", "2.50 focus", "3.00 quit"}));
}

TEST(InputScript, ADragMovesEveryFrameAndEndsAtItsTarget) {
    const auto calls = Play("at 1.0 drag 900 360 300 360 0.5", 0.25, 2.0);
    // The drag covers 600 units in 0.5 seconds: after 0.25 it is halfway, 900 - 300 = 600. On the
    // last frame it moves to the target first and then lifts.
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 down 900,360", "1.25 move 600,360", "1.50 move 300,360",
                                               "1.50 up 300,360"}));
}

TEST(InputScript, LinesThatCannotBeReadAreNamed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hold right 2", "line 1: expected 'at SECONDS COMMAND"},
        {"at x tap 1 2", "line 1: expected 'at SECONDS"},
        {"at -1 quit", "line 1: expected 'at SECONDS"},
        {"\nat 1 hold up 2", "line 2: expected 'hold left|right SECONDS'"},
        {"at 1 tap 5", "line 1: expected 'tap X Y'"},
        {"at 1 drag 1 2 3 4", "line 1: expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"at 1 jump", "line 1: unknown command 'jump'"},
        {"at 1 quit now", "line 1: expected 'quit'"},
        {"at 1 press", "line 1: expected 'press NAME'"},
        {"at 1 tap-object   ", "line 1: expected 'tap-object NAME'"},
        {"at 1 walk-to", "line 1: expected 'walk-to NAME|X'"},
        {"at 1 video", "line 1: expected 'video watch|close|unavailable'"},
        {"at 1 video skip", "line 1: expected 'video watch|close|unavailable'"},
        {"at 1 video watch twice", "line 1: expected 'video watch|close|unavailable'"},
        {"at 1 purchase", "line 1: expected 'purchase buy|cancel|fail'"},
        {"at 1 purchase refund", "line 1: expected 'purchase buy|cancel|fail'"},
    };
    // Only the start of the message is compared, so an expected text may stop early, as the first
    // three do. A script with an error must also yield no commands.
    for (const auto& [script, error] : cases) {
        const ParsedInputScript parsed = ParseInputScript(script);
        EXPECT_EQ(parsed.error.rfind(error, 0), 0u) << script << " -> " << parsed.error;
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(InputScript, CommandsAreOrderedByTimeWhateverTheirLineOrder) {
    const auto calls = Play("at 2 quit\nat 1 pause\nat 1.5 resume\n", 0.5, 2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 pause", "1.50 resume", "2.00 quit"}));
}

TEST(InputScript, NamesAreTheRestOfTheLineAndAWalkTakesANameOrAnX) {
    // Covers the trimming of a name: extra spaces before it, one after it and a carriage return
    // are dropped, while inner spaces stay.
    const ParsedInputScript parsed = ParseInputScript(
        "at 1 press   Look around button \r\n"
        "at 2 tap-object Street/Castle\n"
        "at 3 walk-to Settler school\n"
        "at 4 walk-to -12.5\n"
        "at 5 video unavailable\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 5u);
    EXPECT_EQ(parsed.commands[0].kind, InputCommand::Kind::Press);
    EXPECT_EQ(parsed.commands[0].name, "Look around button");
    EXPECT_EQ(parsed.commands[1].kind, InputCommand::Kind::TapObject);
    EXPECT_EQ(parsed.commands[1].name, "Street/Castle");
    EXPECT_EQ(parsed.commands[2].kind, InputCommand::Kind::WalkTo);
    EXPECT_EQ(parsed.commands[2].name, "Settler school");
    // An empty name is what marks a walk to an x; WalkDirection in the Recorder relies on the same
    // rule.
    EXPECT_EQ(parsed.commands[3].name, "");
    EXPECT_FLOAT_EQ(parsed.commands[3].x, -12.5f);
    EXPECT_EQ(parsed.commands[4].kind, InputCommand::Kind::Video);
    EXPECT_EQ(parsed.commands[4].outcome, "unavailable");
    EXPECT_EQ(parsed.commands[4].line, 5);
}

TEST(InputScript, PressesAndObjectTapsTouchTheirPointForOneFrameAndAFailedOneTouchesNothing) {
    const auto calls = Play(
        "at 1 press Build button\n"
        "at 2 press Hidden\n"
        "at 3 tap-object Castle\n"
        "at 4 video close\n"
        "at 4.5 purchase fail\n",
        0.5, 4.5);
    // With a step of 0.5 each touch lifts half a second after it lands. The hidden button leaves
    // one note and no touch.
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 down 100,50", "1.50 up 100,50", "2.00 cannot press Hidden",
                                               "3.00 find Castle", "3.00 down 300,200", "3.50 up 300,200",
                                               "4.00 video close", "4.50 purchase fail"}));
}

TEST(InputScript, AWalkHoldsTheButtonTowardsItsTargetUntilItArrives) {
    const auto calls = Play(
        "at 1 walk-to Castle\n"
        "at 10 walk-to 2\n",
        1.0, 14.0);
    // The walker needs five steps from 0 to 5, so the button is down from 1.00 to 6.00. The second
    // walk starts from 5 and needs three steps to reach 2, from 10.00 to 13.00.
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 right down", "6.00 right up", "10.00 left down",
                                               "13.00 left up"}));
}

TEST(InputScript, AWalkThatCannotStartEndsAtOnce) {
    const auto calls = Play("at 1 walk-to Nowhere\n", 1.0, 4.0);
    // The direction is 0 on the first question, so no button is pressed and the walk is not asked
    // about again.
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 walk asked"}));
}

TEST(InputScript, QuitEndsARunningWalk) {
    const auto calls = Play("at 1 walk-to 100\nat 3 quit\n", 1.0, 3.0);
    // Position 100 is out of reach in this time, so the release can come only from the quit, and
    // it must come before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"1.00 right down", "3.00 right up", "3.00 quit"}));
    // A kill ends a walk too; the target ends the program.
    const auto killed = Play("at 1 walk-to 100\nat 2 kill\n", 1.0, 3.0);
    EXPECT_EQ(killed, (std::vector<std::string>{"1.00 right down", "2.00 right up", "2.00 kill"}));
}

}  // namespace

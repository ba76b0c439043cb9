#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_script.h"

namespace {

// Writes what the script does, one line per call, as "<seconds> <call>".
class Recorder : public IInputScriptTarget {
public:
    double now = 0;
    std::vector<std::string> calls;
    void Note(const std::string& what) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f ", now);
        calls.push_back(time + what);
    }
    void SetMovementButton(const std::string& side, bool pressed) override {
        Note(side + (pressed ? " down" : " up"));
    }
    void PointerDown(float x, float y) override { Note("down " + Pos(x, y)); }
    void PointerMove(float x, float y) override { Note("move " + Pos(x, y)); }
    void PointerUp(float x, float y) override { Note("up " + Pos(x, y)); }
    void FocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void PauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Quit() override { Note("quit"); }
    static std::string Pos(float x, float y) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
};

std::vector<std::string> Play(const std::string& script, double dt, double until) {
    ParsedInputScript parsed = ParseInputScript(script);
    EXPECT_EQ(parsed.error, "");
    InputScriptPlayer player(parsed.commands);
    Recorder recorder;
    for (int frame = 0; frame * dt <= until + 1e-9; ++frame) {
        recorder.now = frame * dt;
        player.Advance(recorder.now, recorder);
    }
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
    EXPECT_EQ(calls, (std::vector<std::string>{"0.50 right down", "1.50 right up", "2.00 down 640,360",
                                               "2.25 up 640,360", "2.50 blur", "2.50 focus", "3.00 quit"}));
}

TEST(InputScript, ADragMovesEveryFrameAndEndsAtItsTarget) {
    const auto calls = Play("at 1.0 drag 900 360 300 360 0.5", 0.25, 2.0);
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
    };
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

}  // namespace

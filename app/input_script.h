#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A scripted session for headless runs, demos and replays. One command a line, times in seconds
// counted from the moment the game is ready to play, positions in screen pixels:
//
//   at 0.5 hold right 2.0          press the right (or left) movement button for 2 s
//   at 3.0 tap 640 360             touch down and up at a point
//   at 4.0 drag 900 360 300 360 0.4  touch down, move over 0.4 s, touch up
//   at 6.0 focus-lost              also: focus-gained, pause, resume, quit
//
// Blank lines and lines starting with '#' are ignored.
struct InputCommand {
    enum class Kind { Hold, Tap, Drag, FocusLost, FocusGained, Pause, Resume, Quit };
    Kind kind = Kind::Quit;
    double at = 0.0;
    std::string side;  // Hold: "left" or "right"
    double duration = 0.0;
    float x = 0.0f, y = 0.0f, toX = 0.0f, toY = 0.0f;
    int line = 0;
};

struct ParsedInputScript {
    std::vector<InputCommand> commands;  // sorted by time, stable for equal times
    std::string error;                   // "line N: ..." for the first line that could not be read
};

ParsedInputScript ParseInputScript(std::string_view text);

// What a script drives: the front-end's input and application events.
class IInputScriptTarget {
public:
    virtual ~IInputScriptTarget() = default;
    virtual void SetMovementButton(const std::string& side, bool pressed) = 0;
    virtual void PointerDown(float x, float y) = 0;
    virtual void PointerMove(float x, float y) = 0;
    virtual void PointerUp(float x, float y) = 0;
    virtual void FocusChanged(bool focused) = 0;
    virtual void PauseChanged(bool paused) = 0;
    virtual void Quit() = 0;
};

// Plays a parsed script against a target, one frame at a time. A tap's release comes one frame
// after its press, so the game sees the touch begin and end in separate frames.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<InputCommand> commands);

    // Delivers everything due by `secondsSinceReady`. Call once per frame, before the frame runs.
    void Advance(double secondsSinceReady, IInputScriptTarget& target);
    bool Finished() const;

private:
    struct Pending {
        double at;
        InputCommand command;
        int phase;  // 0: start, 1: end of a hold, tap or drag
    };
    struct ActiveDrag {
        InputCommand command;
        double start;
    };

    std::vector<Pending> timeline;  // ordered by time
    std::size_t next = 0;
    std::vector<ActiveDrag> drags;
    std::vector<InputCommand> tapsToRelease;
};

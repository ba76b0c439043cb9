#pragma once

#include <memory>
#include <optional>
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
//   at 7.0 press Look around button  tap the centre of a visible, interactable button
//   at 8.0 tap-object Castle         tap the screen point of a world object
//   at 9.0 walk-to Castle            walk the hero until it stands within 0.2 of the object's x
//   at 9.0 walk-to -12.5             ... or of a world x
//   at 10  video close               what the next rewarded video does: watch, close, unavailable
//   at 11  purchase buy              what the buyer does at the next purchase: buy, cancel, fail
//
// A NAME is the rest of the line: an object's name or a unique tail of its path
// ("Castle/Entrance"). Blank lines and lines starting with '#' are ignored.
struct InputCommand {
    enum class Kind { Hold, Tap, Drag, FocusLost, FocusGained, Pause, Resume, Quit, Press, TapObject, WalkTo, Video, Kill, Purchase };
    Kind kind = Kind::Quit;
    double at = 0.0;
    std::string side;  // Hold: "left" or "right"
    double duration = 0.0;
    float x = 0.0f, y = 0.0f, toX = 0.0f, toY = 0.0f;
    // Press, TapObject, WalkTo: the object; WalkTo to a world x leaves it empty and sets `x`.
    std::string name;
    // Video: "watch", "close" or "unavailable"; Purchase: "buy", "cancel" or "fail".
    std::string outcome;
    int line = 0;
};

struct ParsedInputScript {
    std::vector<InputCommand> commands;  // sorted by time, stable for equal times
    std::string error;                   // "line N: ..." for the first line that could not be read
};

ParsedInputScript ParseInputScript(std::string_view text);

// A screen point in pixels, origin lower left.
struct ScriptPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// What a script drives: the front-end's input and application events, and the game's objects by
// name. The commands that name something report their own failures (with the command's line).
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
    // Ends the program at once, as a crash or the system's task killer would: nothing more runs.
    virtual void Kill() = 0;
    // Where to tap to press the named button; nothing when it cannot be pressed now.
    virtual std::optional<ScriptPoint> ButtonPoint(const InputCommand& command) = 0;
    // Where to tap to touch the named world object; nothing when it cannot be found or is off screen.
    virtual std::optional<ScriptPoint> ObjectPoint(const InputCommand& command) = 0;
    // Which way the walk still goes: -1 left, +1 right, 0 when it has ended (arrived, blocked, or
    // its target cannot be found). Asked every frame while the walk runs; `first` on its first frame.
    virtual int WalkDirection(const InputCommand& command, bool first) = 0;
    virtual void ChooseVideoOutcome(const std::string& outcome) = 0;
    virtual void ChoosePurchaseOutcome(const std::string& outcome) = 0;
};

// Plays a parsed script against a target, one frame at a time. A tap's release comes one frame
// after its press, so the game sees the touch begin and end in separate frames.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<InputCommand> commands);

    // Delivers everything due by `secondsSinceReady`. Call once per frame, before the frame runs.
    // A walk ends when it arrives, when a later walk starts, or when the script quits.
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
    struct TapRelease {
        float x, y;
    };
    struct ActiveWalk {
        InputCommand command;
        int direction;  // the movement button held: -1, +1
    };

    void Tap(float x, float y, IInputScriptTarget& target);
    void StepWalk(IInputScriptTarget& target, bool first);
    void EndWalk(IInputScriptTarget& target);

    std::vector<ActiveDrag> drags;
    std::vector<TapRelease> tapsToRelease;
    std::optional<ActiveWalk> walk;
};

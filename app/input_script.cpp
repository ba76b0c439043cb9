/*
 * Turns script text into commands sorted by time, and plays them frame by frame against a target
 * that carries out the input. Parsing is all or nothing: the first bad line stops it and empties
 * the command list. The player splits each hold and drag into a start and an end entry on one
 * timeline, and each call to Advance delivers the entries that have come due. Taps, drags and
 * walks outlast a single call, so the player keeps them as state of its own and works through that
 * before it takes new entries. Delivered entries are not visited again, so a player serves one
 * run.
 */
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// These are the blanks Words splits on, bar the newline that ParseInputScript has already cut at.
// The two must agree, or skipping three words here would not land on the fourth word there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The line after its first `count` words, without surrounding blanks: a name may hold spaces.
std::string RestAfterWords(std::string_view line, int count) {
    std::size_t i = 0;
    // With a count of 3, "at 7.0 press Look around button" loses "at", "7.0" and "press" and
    // leaves "Look around button", inner spaces kept. A line with too few words gives an empty
    // string.
    for (int word = 0; word < count; ++word) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
    }
    std::size_t end = line.size();
    while (i < end && IsSpace(line[i])) ++i;
    while (end > i && IsSpace(line[end - 1])) --end;
    return std::string(line.substr(i, end - i));
}

bool ReadNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole word must be used up, so "2.0s" is refused because reading stops at the "s".
    // from_chars also reads "inf" and "nan", which would upset the sorting by time, hence the
    // finite check.
    return error == std::errc{} && ptr == end && std::isfinite(out);
}

}  // namespace

ParsedInputScript ParseInputScript(std::string_view text) {
    ParsedInputScript parsed;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0].front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            parsed.error = "line " + std::to_string(lineNumber) + ": " + why;
        };
        InputCommand command;
        command.line = lineNumber;
        if (w.size() < 3 || w[0] != "at" || !ReadNumber(w[1], command.at) || command.at < 0) {
            fail("expected 'at SECONDS COMMAND ...'");
            break;
        }
        const std::string& verb = w[2];
        std::vector<double> numbers;
        bool numeric = true;
        // Gathers the numeric arguments for need() to check. The side of a hold is skipped, and
        // verbs that take a name or a choice leave the loop at once, as they check their own
        // words. "hold left 2.0" gives the single number 2.0.
        for (std::size_t i = 3; i < w.size(); ++i) {
            double value = 0;
            if (verb == "hold" && i == 3) continue;
            if (verb == "press" || verb == "tap-object" || verb == "walk-to" || verb == "video" ||
                verb == "purchase")
                break;
            if (!ReadNumber(w[i], value)) numeric = false;
            numbers.push_back(value);
        }
        auto need = [&](std::size_t count, const char* form) {
            if (numeric && numbers.size() == count) return true;
            fail(std::string("expected '") + form + "'");
            return false;
        };
        if (verb == "hold") {
            command.kind = InputCommand::Kind::Hold;
            if (w.size() != 5 || (w[3] != "left" && w[3] != "right")) {
                fail("expected 'hold left|right SECONDS'");
                break;
            }
            command.side = w[3];
            if (!need(1, "hold left|right SECONDS")) break;
            // A negative duration counts as 0, so the end entry can't come before its start on the
            // timeline.
            command.duration = std::max(0.0, numbers[0]);
        } else if (verb == "tap") {
            command.kind = InputCommand::Kind::Tap;
            if (!need(2, "tap X Y")) break;
            command.x = static_cast<float>(numbers[0]);
            command.y = static_cast<float>(numbers[1]);
        } else if (verb == "drag") {
            command.kind = InputCommand::Kind::Drag;
            if (!need(5, "drag X1 Y1 X2 Y2 SECONDS")) break;
            command.x = static_cast<float>(numbers[0]);
            command.y = static_cast<float>(numbers[1]);
            command.toX = static_cast<float>(numbers[2]);
            command.toY = static_cast<float>(numbers[3]);
            command.duration = std::max(0.0, numbers[4]);
        } else if (verb == "press" || verb == "tap-object" || verb == "walk-to") {
            command.kind = verb == "press"        ? InputCommand::Kind::Press
                           : verb == "tap-object" ? InputCommand::Kind::TapObject
                                                  : InputCommand::Kind::WalkTo;
            command.name = RestAfterWords(line, 3);
            if (command.name.empty()) {
                fail("expected '" + verb + (verb == "walk-to" ? " NAME|X'" : " NAME'"));
                break;
            }
            double x = 0;
            // A name that reads wholly as a number is a world x: "-12.5" sets x and clears the
            // name, while "3 Houses" stays a name. The empty name is how the target tells the two
            // apart.
            if (command.kind == InputCommand::Kind::WalkTo && ReadNumber(command.name, x)) {
                command.x = static_cast<float>(x);
                command.name.clear();
            }
        } else if (verb == "video") {
            command.kind = InputCommand::Kind::Video;
            if (w.size() != 4 || (w[3] != "watch" && w[3] != "close" && w[3] != "unavailable")) {
                fail("expected 'video watch|close|unavailable'");
                break;
            }
            command.outcome = w[3];
        } else if (verb == "purchase") {
            command.kind = InputCommand::Kind::Purchase;
            if (w.size() != 4 || (w[3] != "buy" && w[3] != "cancel" && w[3] != "fail")) {
                fail("expected 'purchase buy|cancel|fail'");
                break;
            }
            command.outcome = w[3];
        } else {
            static const std::pair<const char*, InputCommand::Kind> simple[] = {
                {"focus-lost", InputCommand::Kind::FocusLost}, {"focus-gained", InputCommand::Kind::FocusGained},
                {"pause", InputCommand::Kind::Pause},          {"resume", InputCommand::Kind::Resume},
                {"quit", InputCommand::Kind::Quit},            {"kill", InputCommand::Kind::Kill}};
            auto found = std::find_if(std::begin(simple), std::end(simple),
                                      [&](const auto& entry) { return verb == entry.first; });
            if (found == std::end(simple)) {
                fail("unknown command '" + verb + "'");
                break;
            }
            // These verbs take no arguments, so "at 6 quit now" fails here with "expected 'quit'".
            if (!need(0, verb.c_str())) break;
            command.kind = found->second;
        }
        parsed.commands.push_back(command);
        if (end == text.size()) break;
    }
    // Lines read before the bad one are dropped too, so a caller can't play half a script by
    // mistake.
    if (!parsed.error.empty()) parsed.commands.clear();
    std::stable_sort(parsed.commands.begin(), parsed.commands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.at < b.at; });
    return parsed;
}

InputScriptPlayer::InputScriptPlayer(std::vector<InputCommand> commands) {
    for (const InputCommand& command : commands) {
        // Phase 0 starts a command and phase 1 ends it: a hold of 2 s at 0.5 gives entries at 0.5
        // and 2.5.
        timeline.push_back({command.at, command, 0});
        if (command.kind == InputCommand::Kind::Hold || command.kind == InputCommand::Kind::Drag) {
            timeline.push_back({command.at + command.duration, command, 1});
        }
    }
    // Stability matters at equal times. A hold of 0 s must still press before it releases, and
    // when one hold ends at 2.0 as the next on that side begins, the release must come first or
    // the new hold would be cut off.
    std::stable_sort(timeline.begin(), timeline.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
}

bool InputScriptPlayer::Finished() const {
    // Running out of entries is not enough: a tap delivered last still owes its release, and a
    // walk goes on after its entry until the target ends it.
    return next >= timeline.size() && drags.empty() && tapsToRelease.empty() && !walk;
}

void InputScriptPlayer::Tap(float x, float y, IInputScriptTarget& target) {
    target.PointerDown(x, y);
    tapsToRelease.push_back({x, y});
}

void InputScriptPlayer::EndWalk(IInputScriptTarget& target) {
    if (!walk) return;
    target.SetMovementButton(walk->direction < 0 ? "left" : "right", false);
    walk.reset();
}

void InputScriptPlayer::StepWalk(IInputScriptTarget& target, bool first) {
    if (!walk) return;
    // The target is asked anew each frame. The same direction leaves the held button alone, a
    // change releases the old button before pressing the other, and 0 ends the walk.
    const int direction = target.WalkDirection(walk->command, first);
    if (direction != 0 && direction == walk->direction) return;
    if (walk->direction != 0) target.SetMovementButton(walk->direction < 0 ? "left" : "right", false);
    if (direction == 0) {
        walk.reset();
        return;
    }
    walk->direction = direction;
    target.SetMovementButton(direction < 0 ? "left" : "right", true);
}

void InputScriptPlayer::Advance(double now, IInputScriptTarget& target) {
    // Releases of last frame's taps come first, a frame after their press.
    for (const TapRelease& tap : tapsToRelease) target.PointerUp(tap.x, tap.y);
    tapsToRelease.clear();
    // Walks and drags already under way are served before new entries, so a walk that starts in
    // this call is asked for its direction once, with `first` true, and not a second time.
    StepWalk(target, false);

    for (ActiveDrag& drag : drags) {
        if (drag.start + drag.command.duration <= now) continue;  // its end, below, moves it to the target
        // A drag from x 900 to 300 that began at 4.0 and lasts 0.4 s is a quarter done at 4.1,
        // which puts the pointer at 900 - 150 = 750.
        const double t = drag.command.duration > 0 ? std::min(1.0, (now - drag.start) / drag.command.duration) : 1.0;
        target.PointerMove(drag.command.x + static_cast<float>(t) * (drag.command.toX - drag.command.x),
                           drag.command.y + static_cast<float>(t) * (drag.command.toY - drag.command.y));
    }

    while (next < timeline.size() && timeline[next].at <= now) {
        const Pending& due = timeline[next++];
        const InputCommand& c = due.command;
        switch (c.kind) {
            case InputCommand::Kind::Hold: target.SetMovementButton(c.side, due.phase == 0); break;
            case InputCommand::Kind::Tap: Tap(c.x, c.y, target); break;
            case InputCommand::Kind::Press:
                // The point is looked up when the press falls due, because the script only holds a
                // name and the button may appear or move during play. No point means no tap.
                if (const std::optional<ScriptPoint> point = target.ButtonPoint(c)) Tap(point->x, point->y, target);
                break;
            case InputCommand::Kind::TapObject:
                if (const std::optional<ScriptPoint> point = target.ObjectPoint(c)) Tap(point->x, point->y, target);
                break;
            case InputCommand::Kind::WalkTo:
                // The old walk is the only record of which button it holds, so it has to be
                // released before it is overwritten. The new one starts with direction 0, meaning
                // no button yet, and StepWalk at once gives it a direction or drops it.
                EndWalk(target);
                walk = ActiveWalk{c, 0};
                StepWalk(target, true);
                break;
            case InputCommand::Kind::Video: target.ChooseVideoOutcome(c.outcome); break;
            case InputCommand::Kind::Purchase: target.ChoosePurchaseOutcome(c.outcome); break;
            case InputCommand::Kind::Drag:
                if (due.phase == 0) {
                    target.PointerDown(c.x, c.y);
                    // Progress counts from the scripted time, not from this frame's, so a late
                    // frame doesn't stretch the drag.
                    drags.push_back({c, c.at});
                } else {
                    // Frames seldom fall exactly on the end time, so the pointer is first moved to
                    // the target and then lifted there.
                    target.PointerMove(c.toX, c.toY);
                    target.PointerUp(c.toX, c.toY);
                    // A script line yields at most one command, so the line number tells apart
                    // drags that overlap.
                    std::erase_if(drags, [&](const ActiveDrag& d) { return d.command.line == c.line; });
                }
                break;
            case InputCommand::Kind::FocusLost: target.FocusChanged(false); break;
            case InputCommand::Kind::FocusGained: target.FocusChanged(true); break;
            case InputCommand::Kind::Pause: target.PauseChanged(true); break;
            case InputCommand::Kind::Resume: target.PauseChanged(false); break;
            case InputCommand::Kind::Quit:
                EndWalk(target);
                target.Quit();
                break;
            case InputCommand::Kind::Kill:
                // The walk is let go first because Kill is not expected to come back.
                EndWalk(target);
                target.Kill();
                break;
        }
    }
}

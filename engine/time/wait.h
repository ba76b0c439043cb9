#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Waits that a routine can `co_await`. With g++ 12, a wait built as a temporary inside the await
// expression is destroyed twice when it holds something with a destructor (a predicate capturing a
// handle or a string): name such a wait first (`const WaitUntil ready{...}; co_await ready;`).
// Waits capturing only `this` or plain values are safe either way.
// Each resumes the routine in the routine phase of a later
// frame (see Scene::Step); the predicate waits are also tested once at the await itself.

// Resumes at the next frame, whatever the time scale.
struct WaitForFrame {};

// Resumes at the first frame at which `seconds` of game time have passed.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Resumes at the first frame at which `seconds` of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// Does not suspend if `predicate` is already true; else tests it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
};

// Does not suspend if `predicate` is already false; else tests it once per frame.
struct WaitWhile {
    std::function<bool()> predicate;
};

// A wait defined by a keep-waiting test, like a parser that is not done yet. Tested at the await
// and then once per frame until it returns false.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

}  // namespace Engine

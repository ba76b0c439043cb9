#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Waits that a routine can `co_await`. Each resumes the routine in the routine phase of a later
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

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// One state of a UiAnimator: over `duration` seconds of game time it moves the object's canvas
// group alpha and its scale from one value to another (each optional), then, if `next` names a
// state, goes there.
struct UiAnimationState {
    std::string name;
    float duration = 0.0f;
    std::optional<float> alphaFrom, alphaTo;
    std::optional<Vector2> scaleFrom, scaleTo;
    std::string next;

    // A state that only holds the look as it is.
    static UiAnimationState Hold(std::string name) {
        UiAnimationState state;
        state.name = std::move(name);
        return state;
    }
    static UiAnimationState Fade(std::string name, float duration, float from, float to, std::string next = {}) {
        UiAnimationState state = Hold(std::move(name));
        state.duration = duration;
        state.alphaFrom = from;
        state.alphaTo = to;
        state.next = std::move(next);
        return state;
    }
};

// A small state machine for UI looks: named states with alpha and scale tweens, and transitions
// taken when a named trigger is set. A set trigger stays set until a transition uses it or it is
// reset. The first state added is where the animator starts, and returns to each time it is enabled.
class UiAnimator : public Component {
public:
    void AddState(UiAnimationState state);
    // From `fromState` (empty: from any state) to `toState` when `trigger` is set.
    void AddTransition(std::string trigger, std::string toState, std::string fromState = {});

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const { return triggers.count(std::string(trigger)) > 0; }

    // Enters the state at once, from its start.
    void Play(std::string_view stateName);
    const std::string& CurrentState() const { return current; }
    float StateTime() const { return stateTime; }
    // The current state has played its whole duration.
    bool IsStateFinished() const;

    void OnEnable() override;
    void Update() override;

private:
    struct Transition {
        std::string trigger;
        std::string to;
        std::string from;
    };

    const UiAnimationState* Find(std::string_view name) const;
    void Apply();

    std::vector<UiAnimationState> states;
    std::vector<Transition> transitions;
    std::set<std::string, std::less<>> triggers;
    std::string current;
    float stateTime = 0.0f;
    float alphaAtEntry = 1.0f;
    Vector2 scaleAtEntry{1.0f, 1.0f};
};

}  // namespace Engine

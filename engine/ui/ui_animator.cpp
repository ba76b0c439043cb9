/*
 * Runs a state machine that drives a canvas group's alpha and the transform's scale. Play enters a
 * state: it resets the clock and records the present look, which Apply uses where a tween has no
 * start value. Each Update either takes one transition or advances the clock, applies the tween
 * and moves on to the next state when the time is up. Enabling clears the triggers and restarts at
 * the first state.
 */
#include "engine/ui/ui_animator.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void UiAnimator::AddState(UiAnimationState state) {
    states.push_back(std::move(state));
    // Names the starting state at once, but nothing is applied until Play or Update runs.
    if (current.empty()) current = states.front().name;
}

void UiAnimator::AddTransition(std::string trigger, std::string toState, std::string fromState) {
    transitions.push_back({std::move(trigger), std::move(toState), std::move(fromState)});
}

void UiAnimator::SetTrigger(std::string_view trigger) { triggers.insert(std::string(trigger)); }

void UiAnimator::ResetTrigger(std::string_view trigger) {
    if (const auto it = triggers.find(trigger); it != triggers.end()) triggers.erase(it);
}

const UiAnimationState* UiAnimator::Find(std::string_view name) const {
    for (const UiAnimationState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void UiAnimator::Play(std::string_view stateName) {
    if (!Find(stateName)) {
        Log::Error("Animator state not found: " + std::string(stateName), &GetObject());
        return;
    }
    current = std::string(stateName);
    stateTime = 0.0f;
    // A tween without a start value starts from wherever the look is when the state is entered.
    const CanvasGroup* group = GetComponent<CanvasGroup>();
    // Must be read before Apply below, which overwrites the look.
    alphaAtEntry = group ? group->Alpha() : 1.0f;
    const Vector3 scale = GetTransform().LocalScale();
    scaleAtEntry = {scale.x, scale.y};
    Apply();
}

bool UiAnimator::IsStateFinished() const {
    const UiAnimationState* state = Find(current);
    // An unknown current state counts as finished, so a caller waiting on it is not held up.
    return !state || stateTime >= state->duration;
}

void UiAnimator::OnEnable() {
    triggers.clear();
    if (!states.empty()) Play(states.front().name);
}

void UiAnimator::Update() {
    // Tried in the order added; the first match wins, and at most one is taken per frame.
    for (const Transition& transition : transitions) {
        if (!transition.from.empty() && transition.from != current) continue;
        const auto trigger = triggers.find(transition.trigger);
        if (trigger == triggers.end()) continue;
        // Used up before the state is entered, so one trigger drives one transition.
        triggers.erase(trigger);
        Play(transition.to);
        return;  // the new state shows its first value this frame
    }
    const UiAnimationState* state = Find(current);
    if (!state) return;
    stateTime += Time().deltaTime;
    Apply();
    // Apply has already shown the end look, so a next state without start values continues from
    // there. Time past the end is dropped, as Play starts again from 0.
    if (stateTime >= state->duration && !state->next.empty()) Play(state->next);
}

void UiAnimator::Apply() {
    const UiAnimationState* state = Find(current);
    if (!state) return;
    // 0.25 s into a 0.5 s state gives t = 0.5; a state without duration shows its end values at
    // once.
    const float t = state->duration > 0.0f ? Mathf::Clamp01(stateTime / state->duration) : 1.0f;
    if (state->alphaTo) {
        if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
            group->SetAlpha(Mathf::Lerp(state->alphaFrom.value_or(alphaAtEntry), *state->alphaTo, t));
        }
    }
    if (state->scaleTo) {
        Transform& transform = GetTransform();
        const Vector3 now = transform.LocalScale();
        const Vector2 from = state->scaleFrom.value_or(scaleAtEntry);
        transform.SetLocalScale({Mathf::Lerp(from.x, state->scaleTo->x, t), Mathf::Lerp(from.y, state->scaleTo->y, t), now.z});
    }
}

}  // namespace Engine

#pragma once

namespace Vastholm::Battle {

// A fighter's place in its strike rhythm: one pass of the attack animation, then the cooldown.
enum class AttackState { Attacking = 0, Waiting = 1 };

// One frame of the rhythm for a fighter within range of its target, its timer already counted
// down for the frame: a waiting fighter whose cooldown ran out starts the attack animation and
// waits for its length; an attacking one whose animation ran out goes idle for `cooldown`.
// `play(name)` starts an animation and returns the length of the track it started (0 without one).
template <class Play>
void StepAttackRhythm(AttackState& state, float& timer, float cooldown, Play&& play) {
    if (state == AttackState::Waiting && timer <= 0.0f) {
        const float length = play("attack");
        state = AttackState::Attacking;
        timer = length;
    } else if (state == AttackState::Attacking && timer <= 0.0f) {
        play("idle");
        timer = cooldown;
        state = AttackState::Waiting;
    }
}

// The target fell: a fighter caught mid-attack waits the cooldown before it strikes the next one.
inline void BreakAttack(AttackState& state, float& timer, float cooldown) {
    if (state != AttackState::Attacking) return;
    timer = cooldown;
    state = AttackState::Waiting;
}

}  // namespace Vastholm::Battle

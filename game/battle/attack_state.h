#pragma once

namespace Vastholm::Battle {

// A fighter's place in its strike rhythm: one pass of the attack animation, then the cooldown.
enum class AttackState { Attacking = 0, Waiting = 1 };

}  // namespace Vastholm::Battle

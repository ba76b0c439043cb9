/*
 * Narrows the physics trigger callbacks to colliders whose object has a Player component, then
 * raises the matching enter or exit event for whoever listens.
 */
#include "game/battle/battle_start_trigger.h"

#include "engine/physics2d/collider2d.h"
#include "game/hero/player.h"

namespace Vastholm::Battle {

namespace {

bool IsHero(const Engine::Collider2D& other) { return other.GetObject().GetComponent<Player>() != nullptr; }

}  // namespace

void BattleStartTrigger::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerEnter.Invoke();
}

void BattleStartTrigger::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerExit.Invoke();
}

}  // namespace Vastholm::Battle

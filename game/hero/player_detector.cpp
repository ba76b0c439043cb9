/*
 * Raises OnPlayerEnter or OnPlayerExit when a collider crosses the trigger, provided that the
 * collider's own object has a Player component.
 */
#include "game/hero/player_detector.h"

#include "engine/physics2d/collider2d.h"
#include "game/hero/player.h"

namespace {

bool IsHero(const Engine::Collider2D& other) { return other.GetObject().GetComponent<Player>() != nullptr; }

}  // namespace

void PlayerDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerEnter.Invoke();
}

void PlayerDetector::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsHero(other)) OnPlayerExit.Invoke();
}

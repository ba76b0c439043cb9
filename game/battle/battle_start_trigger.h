#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"

namespace Engine {
class Collider2D;
}

namespace Vastholm::Battle {

// One of a battle place's two trigger zones: reports the hero stepping in and out. Units, enemies
// and everything else that crosses it are ignored.
class BattleStartTrigger : public Engine::Component {
public:
    Engine::Event<> OnPlayerEnter;
    Engine::Event<> OnPlayerExit;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Vastholm::Battle

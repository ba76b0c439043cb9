#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"

namespace Engine {
class Collider2D;
}

// Reports the hero entering and leaving this object's trigger area; every other object is ignored.
// Its owner switches it off and on as a whole by deactivating and activating its object.
class PlayerDetector : public Engine::Component {
public:
    Engine::Event<> OnPlayerEnter;
    Engine::Event<> OnPlayerExit;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

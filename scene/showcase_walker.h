#pragma once

#include "engine/core/component.h"

namespace Engine {
class Figure;
}

// Walks its figure between two x positions, attacks at each end and makes a gesture on track 1.
class ShowcaseWalker : public Engine::Component {
public:
    float leftX = -4.0f;
    float rightX = 4.0f;
    float speed = 1.6f;

    void Start() override;

private:
    Engine::Routine Patrol();
    Engine::Figure* figure = nullptr;
};

#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen during one frame. Positions are screen pixels, origin lower left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    // Real seconds since this touch last changed (moved, began).
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine

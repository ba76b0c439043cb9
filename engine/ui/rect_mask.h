#pragma once

#include "engine/core/component.h"

namespace Engine {

// Clips everything under its object to its rectangle, for drawing and pointer hits (scroll views).
class RectMask : public Component {};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One count on screen with an optional fill bar.
class ResourcePresentor : public Engine::Component {
public:
    // Scene values; a missing fill image shows the number alone.
    Engine::Handle<Engine::Text> number;
    Engine::Handle<Engine::Image> fillImage;

    void DisplayResourceCount(std::int32_t value);
    // The bar shows `progress` limited to 0..1 (not a number: empty); the number is always the real count.
    void DisplayResourceCount(std::int32_t value, float progress);
};

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

// A bar that can be shown and hidden, for timed work.
class ProgressBar : public Engine::Component {
public:
    // Scene values; either may be absent.
    Engine::Handle<Engine::Object> progressBarIndicator;
    Engine::Handle<Engine::Image> progressBarSlider;

    void ShowBar();
    void HideBar();
    void UpdateProgressBar(float progress);
    // With no maximum the bar is empty at 0 and full above it, never a division by 0.
    void UpdateProgressBar(float maxValue, float currentValue);
};

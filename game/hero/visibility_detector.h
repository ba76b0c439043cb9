#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"

// Placed beside a renderer (the hero's figure): tells whether the main camera sees it.
class VisibilityDetector : public Engine::Component {
public:
    Engine::Event<bool> OnChangeVisibility;

    void OnBecameVisible() override { OnChangeVisibility.Invoke(true); }
    void OnBecameInvisible() override { OnChangeVisibility.Invoke(false); }
};

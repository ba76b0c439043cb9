#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"

namespace Engine {
class AudioSource;
class Button;
class Image;
class Text;
}

// Counts the clicks of a button on its label, with a click sound.
class ClickCounter : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    Engine::AudioSource* sound = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick();
    Engine::SubscriptionId subscription = 0;
    int clicks = 0;
};

// Fills an image back and forth over `period` seconds.
class FillSweep : public Engine::Component {
public:
    Engine::Image* fill = nullptr;
    Engine::Text* label = nullptr;
    float period = 4.0f;

    void Update() override;
};

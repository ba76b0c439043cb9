#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The look of one offer slot: a background tinted with the offer's colour, its icon and a timer.
class OfferSlotPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> visual;
    Engine::Handle<Engine::Image> back;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> timer;
    // The strip under the timer, shown and hidden with it; may be absent.
    Engine::Handle<Engine::Object> timerBack;

    void ShowSlot();
    void HideSlot();
    // The offer's picture ("icon_speedHero" is drawn from ui/icon_speedHero) and tint.
    void Setup(const std::string& iconName, Engine::Color color);
    // Writes the time left ("2:05") and shows it.
    void SetTimerText(float timerValue);
    void HideTimer();

private:
    // What the timer shows now, so that a frame without a new second writes nothing.
    long long shownSeconds = -1;
};

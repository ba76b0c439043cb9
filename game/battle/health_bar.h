#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/color.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vastholm::Battle {

// A side's health as a filled bar, with an optional "HP: " number (the maximum) and "DMG: "
// number that the developer panel switches on. Used for the battle screen's two big bars.
class HealthBar : public Engine::Component {
public:
    inline static const std::string hpPrefix = "HP: ";
    inline static const std::string dmgPrefix = "DMG: ";

    bool showNumbers = false;
    // Scene values; any may be missing.
    Engine::Handle<Engine::Image> barForeground;
    Engine::Handle<Engine::Image> barImageType;
    Engine::Handle<Engine::Text> valueText;
    Engine::Handle<Engine::Text> attackText;
    Engine::Color allyBarForeground = Engine::Color::Hex(0x5BC85B);
    Engine::Color enemyBarForeground = Engine::Color::Hex(0xD9483B);

    void SetShowingState(bool newState);
    void SetAttackText(const std::string& value);
    void ShowBar() { SetBarShown(true); }
    void HideBar() { SetBarShown(false); }
    void SetupAsAlly();
    void SetupAsEnemy();
    // Fill current / max (a maximum of 0 or less shows an empty bar); the number is the maximum,
    // rounded half to even.
    void UpdateValue(float maxValue, float currentValue);

    static std::string HpText(float maxValue);

private:
    void SetBarShown(bool shown);
};

}  // namespace Vastholm::Battle

#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "game/common/enemy_role.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Vastholm::Battle {

// A health bar: the battle screen's two big bars (fill-style, `barImageType`) and the small bar
// over every fighter (slider-style, `barSliderType`). Either shows an optional "HP: " number (the
// maximum) and "DMG: " number that the developer panel switches on.
class HealthBar : public Engine::Component {
public:
    inline static const std::string hpPrefix = "HP: ";
    inline static const std::string dmgPrefix = "DMG: ";

    bool showNumbers = false;
    // Scene values; any may be missing.
    Engine::Handle<Engine::Image> barBackground;
    Engine::Handle<Engine::Image> barForeground;
    Engine::Handle<Engine::Image> barCover;
    Engine::Handle<Engine::Slider> barSliderType;
    Engine::Handle<Engine::Image> barImageType;
    Engine::Handle<Engine::Text> valueText;
    Engine::Handle<Engine::Text> attackText;
    // The two looks, as the colours the three layers are tinted with.
    Engine::Color allyBarBackground = Engine::Color::Hex(0x1E2A38, 0.8f);
    Engine::Color allyBarForeground = Engine::Color::Hex(0x5BC85B);
    Engine::Color allyBarCover = Engine::Color::Hex(0xE8F5E0);
    Engine::Color enemyBarBackground = Engine::Color::Hex(0x2E1A1A, 0.8f);
    Engine::Color enemyBarForeground = Engine::Color::Hex(0xD9483B);
    Engine::Color enemyBarCover = Engine::Color::Hex(0xF5E0DC);
    // Where an enemy's slider bar stands: a boss is taller than the others.
    Engine::Vector2 positionForEnemyNonBoss{};
    Engine::Vector2 positionForEnemyBoss{};

    void SetShowingState(bool newState);
    void SetAttackText(const std::string& value);
    void ShowBar();
    // An enemy's bar, at its role's height.
    void ShowBar(EnemyRole role);
    void HideBar();
    void SetupAsAlly();
    void SetupAsEnemy();
    // Fill current / max (a maximum of 0 or less shows an empty bar); the number is the maximum,
    // rounded half to even.
    void UpdateValue(float maxValue, float currentValue);

    static std::string HpText(float maxValue);
    // A fighter's damage as the "DMG: " number shows it: the shortest decimal that reads back.
    static std::string NumberText(float value);

private:
    void SetBarShown(bool shown);
    void SetLook(Engine::Color background, Engine::Color foreground, Engine::Color cover);
};

}  // namespace Vastholm::Battle

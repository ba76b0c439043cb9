/*
 * Writes a fighter's health and damage to whichever widgets are set, so a bar may be built on an
 * image, a slider or both. Showing the bar and showing its numbers are separate switches:
 * SetBarShown handles the first, SetShowingState the second.
 */
#include "game/battle/health_bar.h"

#include <charconv>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Vastholm::Battle {

std::string HealthBar::HpText(float maxValue) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::isfinite(maxValue) ? std::nearbyint(static_cast<double>(maxValue)) : 0.0;
    // The value is finite by now, which the cast needs: converting infinity or NaN to an integer
    // is undefined. 2.5 gives 2 and 3.5 gives 4.
    return hpPrefix + std::to_string(static_cast<long long>(rounded));
}

std::string HealthBar::NumberText(float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, whatever the locale: 12.5f gives
    // "12.5" and 3.0f gives "3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

void HealthBar::UpdateValue(float maxValue, float currentValue) {
    // A maximum of 0 gives an empty bar instead of a division by zero. The text shows the maximum,
    // not what is left: 30 of 120 fills 0.25 and reads 120.
    const float fill = maxValue > 0.0f ? currentValue / maxValue : 0.0f;
    if (barImageType) barImageType->SetFillAmount(fill);
    if (barSliderType) barSliderType->SetValue(fill);
    if (valueText) valueText->text = HpText(maxValue);
}

void HealthBar::SetAttackText(const std::string& value) {
    if (attackText) attackText->text = dmgPrefix + value;
}

void HealthBar::SetShowingState(bool newState) {
    showNumbers = newState;
    if (attackText) attackText->GetObject().SetActive(showNumbers);
    if (valueText) valueText->GetObject().SetActive(showNumbers);
}

void HealthBar::ShowBar() { SetBarShown(true); }

// Only a slider bar is moved, and it is placed before it is shown.
void HealthBar::ShowBar(EnemyRole role) {
    if (barSliderType) {
        if (auto* rect = barSliderType->GetComponent<Engine::RectTransform>()) {
            rect->anchoredPosition = role == EnemyRole::Boss ? positionForEnemyBoss : positionForEnemyNonBoss;
        }
    }
    ShowBar();
}

void HealthBar::HideBar() { SetBarShown(false); }

void HealthBar::SetupAsAlly() { SetLook(allyBarBackground, allyBarForeground, allyBarCover); }

void HealthBar::SetupAsEnemy() { SetLook(enemyBarBackground, enemyBarForeground, enemyBarCover); }

void HealthBar::SetLook(Engine::Color background, Engine::Color foreground, Engine::Color cover) {
    if (barBackground) barBackground->color = background;
    if (barForeground) barForeground->color = foreground;
    if (barCover) barCover->color = cover;
}

void HealthBar::SetBarShown(bool shown) {
    if (barSliderType) barSliderType->GetObject().SetActive(shown);
    if (barImageType) {
        // The image's parent is switched where there is one, so that whatever else hangs under it
        // appears and disappears with the fill.
        Engine::Object& bar = barImageType->GetObject();
        (bar.Parent() ? *bar.Parent() : bar).SetActive(shown);
    }
}

}  // namespace Vastholm::Battle

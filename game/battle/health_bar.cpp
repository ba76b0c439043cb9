#include "game/battle/health_bar.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vastholm::Battle {

std::string HealthBar::HpText(float maxValue) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::isfinite(maxValue) ? std::nearbyint(static_cast<double>(maxValue)) : 0.0;
    return hpPrefix + std::to_string(static_cast<long long>(rounded));
}

void HealthBar::UpdateValue(float maxValue, float currentValue) {
    const float fill = maxValue > 0.0f ? currentValue / maxValue : 0.0f;
    if (barImageType) barImageType->SetFillAmount(fill);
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

void HealthBar::SetupAsAlly() {
    if (barForeground) barForeground->color = allyBarForeground;
}

void HealthBar::SetupAsEnemy() {
    if (barForeground) barForeground->color = enemyBarForeground;
}

void HealthBar::SetBarShown(bool shown) {
    if (!barImageType) return;
    Engine::Object& bar = barImageType->GetObject();
    (bar.Parent() ? *bar.Parent() : bar).SetActive(shown);
}

}  // namespace Vastholm::Battle

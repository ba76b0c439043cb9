/*
 * Writes a count as text and can fill a bar beside it.
 */
#include "game/ui/resource_presentor.h"

#include <cmath>
#include <string>

void ResourcePresentor::DisplayResourceCount(std::int32_t value) {
    if (Engine::Text* text = number.Get()) text->text = std::to_string(value);
}

void ResourcePresentor::DisplayResourceCount(std::int32_t value, float progress) {
    DisplayResourceCount(value);
    Engine::Image* bar = fillImage.Get();
    if (!bar) return;
    // NaN would fail both comparisons below and reach the bar unchanged.
    if (std::isnan(progress)) progress = 0.0f;
    bar->SetFillAmount(progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress));
}

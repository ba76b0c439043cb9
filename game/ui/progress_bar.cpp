/*
 * Shows, hides and fills a bar, doing nothing where a handle yields no object.
 */
#include "game/ui/progress_bar.h"

void ProgressBar::ShowBar() {
    if (Engine::Object* indicator = progressBarIndicator.Get()) indicator->SetActive(true);
}

void ProgressBar::HideBar() {
    if (Engine::Object* indicator = progressBarIndicator.Get()) indicator->SetActive(false);
}

void ProgressBar::UpdateProgressBar(float progress) {
    if (Engine::Image* slider = progressBarSlider.Get()) slider->SetFillAmount(progress);
}

void ProgressBar::UpdateProgressBar(float maxValue, float currentValue) {
    if (maxValue <= 0.0f) {
        UpdateProgressBar(currentValue > 0.0f ? 1.0f : 0.0f);
        return;
    }
    // 30 of 120 gives 0.25; a ratio above 1 is passed on without being limited here.
    UpdateProgressBar(currentValue / maxValue);
}

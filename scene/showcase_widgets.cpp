/*
 * Two small components: one counts button clicks while it is enabled, the other derives a fill
 * amount from the scene clock.
 */
#include "scene/showcase_widgets.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ClickCounter::OnEnable() {
    if (button) subscription = button->onClick.AddListener([this] { HandleClick(); });
}

void ClickCounter::OnDisable() {
    // The id kept from OnEnable removes just this listener, so enabling again does not count a
    // click twice.
    if (button) button->onClick.RemoveListener(subscription);
}

void ClickCounter::HandleClick() {
    ++clicks;
    if (label) label->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
    if (sound) sound->Play();
}

void FillSweep::Update() {
    if (!fill) return;
    // Triangle wave: with period 4, time 1 shows 50 %, time 2 shows 100 % and time 3 is back at 50
    // %.
    const double phase = std::fmod(Time().time / static_cast<double>(period), 1.0);
    const float amount = static_cast<float>(phase < 0.5 ? phase * 2.0 : 2.0 - phase * 2.0);
    fill->SetFillAmount(amount);
    if (label) label->text = std::to_string(static_cast<int>(std::lround(amount * 100.0f))) + " %";
}

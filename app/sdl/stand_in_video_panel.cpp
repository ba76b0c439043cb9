/*
 * Counts the remaining seconds down on each update and ends at zero, on a click, or on the first
 * update when told to close at once; all three meet in End.
 */
#include "app/sdl/stand_in_video_panel.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace App {

void StandInVideoPanel::Update() {
    if (closeAtOnce) {
        End(false);
        return;
    }
    // A video plays in real time, whatever the game's time scale.
    secondsLeft -= Time().unscaledDeltaTime;
    if (secondsLeft <= 0.0f) {
        End(true);
        return;
    }
    ShowSecondsLeft();
}

void StandInVideoPanel::ShowSecondsLeft() {
    if (Engine::Text* text = countdown.Get()) {
        text->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
    }
}

void StandInVideoPanel::End(bool watched) {
    // An empty onEnd marks a panel that has ended, so a second call does nothing. The callback is
    // moved to a local so that it does not depend on the component being destroyed.
    if (!onEnd) return;
    std::function<void(bool)> report = std::move(onEnd);
    onEnd = nullptr;
    GetScene().Destroy(GetObject());
    report(watched);
}

}  // namespace App

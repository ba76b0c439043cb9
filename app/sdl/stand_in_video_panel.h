#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class Text;
}

namespace App {

// Counts the stand-in video down in real time and shows the seconds left; reports the end once,
// watched when the countdown ran out, not watched when closed.
class StandInVideoPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Text> countdown;
    float secondsLeft = 5.0f;
    // Set for a video the script chose to close: it closes on its first frame.
    bool closeAtOnce = false;
    std::function<void(bool watched)> onEnd;

    void Close() { End(false); }
    void Update() override;

private:
    void End(bool watched);
    void ShowSecondsLeft();
};

}  // namespace App

#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class LocalizedText;
struct OfferParams;
namespace Engine {
class Text;
}

// An offer's preview panel: what the offer does, how long it lasts or how long it can still be
// taken, and the button that takes it.
class OfferPreviewPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> visual;
    Engine::Handle<Engine::Text> timer;
    const OfferParams* offer = nullptr;
    // The take button's caption: "Free" where video rewards come without a video.
    Engine::Handle<LocalizedText> takeCaption;

    void OpenPreview();
    void ClosePreview();
    bool IsOpen() const;
    // Writes the time ("1:02:05").
    void SetTimerText(float timerValue);

private:
    // What the timer shows now, so that a frame without a new second writes nothing.
    long long shownSeconds = -1;
};

#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "engine/ui/pointer_event.h"

// A screen area that closes a panel when touched: it tells its subscribers first, while the panel
// is still open, then switches its own object off.
class PanelCloser : public Engine::Component, public Engine::IPointerDownHandler {
public:
    Engine::Event<> OnClosePanel;

    void OnPointerDown(const Engine::PointerEventData& event) override;
};

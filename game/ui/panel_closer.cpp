/*
 * Switches its own object off on a press, after notifying subscribers.
 */
#include "game/ui/panel_closer.h"

#include "engine/core/object.h"

void PanelCloser::OnPointerDown(const Engine::PointerEventData& /*event*/) {
    OnClosePanel.Invoke();
    GetObject().SetActive(false);
}

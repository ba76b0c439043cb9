#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // A click from code (keyboard, tests): the same as a pointer click.
    void Click();
    // Held down by a pointer right now; the front-end darkens a pressed button.
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

}  // namespace Engine

/*
 * Tracks whether a pointer holds the button down and raises onClick, but only while the button is
 * interactable.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { pressed = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace Engine

/*
 * Keeps a value inside its range and turns a pointer position into one. Press and drag share
 * SetFromPointer, which ends in SetValue; there the value is clamped, the fill updated and
 * listeners told.
 */
#include "engine/ui/slider.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    const float clamped = Mathf::Clamp(newValue, minValue, maxValue);
    // Compared after clamping, so dragging on past an end raises no further events.
    if (clamped == value) return;
    value = clamped;
    Refresh();
    onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::Refresh() {
    if (fillImage) fillImage->SetFillAmount(NormalizedValue());
}

void Slider::SetFromPointer(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) return;
    // The slider's own on-screen rectangle is the one of any graphic on its object.
    for (const UiDrawItem& item : BuildUiDrawList(GetScene(), *camera)) {
        if (&item.graphic->GetObject() != &GetObject() || item.screenRect.width <= 0.0f) continue;
        const float t = Mathf::Clamp01((event.position.x - item.screenRect.x) / item.screenRect.width);
        // With x = 150 on a rectangle starting at 100 and 200 wide, t is 0.25; a range of 0 to 10
        // then gives 2.5.
        SetValue(minValue + t * (maxValue - minValue));
        return;
    }
}

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event); }

}  // namespace Engine

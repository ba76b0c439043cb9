#pragma once

#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Image;

// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider's width
// and shown as the fill of `fillImage`.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Image* fillImage = nullptr;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEnable() override { Refresh(); }

private:
    void SetFromPointer(const PointerEventData& event);
    void Refresh();

    float value = 0.0f;
};

}  // namespace Engine

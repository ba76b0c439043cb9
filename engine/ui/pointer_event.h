#pragma once

#include "engine/core/math.h"

namespace Engine {

class EventSystem;

// What a UI handler learns about the pointer. Positions are screen pixels, origin lower left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Canvas units per screen pixel of the canvas under the pointer, for handlers that move layout.
    float unitsPerPixel = 1.0f;
    EventSystem* eventSystem = nullptr;
};

// Interfaces a component adds to receive pointer events. The event system sends each event to the
// nearest object, from the hit element up through its parents, that has a running handler of that
// kind, and to every such handler on that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that received the down, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Down and up on the same object, without a drag in between.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace Engine

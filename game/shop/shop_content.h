#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_event.h"
#include "game/shop/shop_section.h"

namespace Engine {
class RectTransform;
}

// The strip that holds the shop's three sections side by side inside the shop's scroll view. A
// section tab slides it until that section is in view; a touch on it stops the slide, so that the
// player's drag takes over.
class ShopContent : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // Scene values: sliding speed in canvas units per second, the strip's width as a multiple of the
    // view's width, and the width of the view it slides in (canvas units).
    float speed = 4000.0f;
    float sizeCoeficient = 3.0f;
    float viewWidth = 1280.0f;

    // The strip's anchored positions that bring each section into view. The strip is anchored at the
    // view's left edge, as the scroll view lays its content out: the gems show at 0, the skins at
    // the far end.
    Engine::Vector2 gemsSection;
    Engine::Vector2 goldSection;
    Engine::Vector2 skinsSection;
    Engine::Handle<Engine::RectTransform> cachedTransform;
    Engine::Vector2 targetPosition;
    bool moveToTarget = false;

    // Sizes the strip and works out the sections' positions; called on creation, and again when the
    // view's width changes.
    void Layout(float newViewWidth);
    void HardSetSection(ShopSection section);
    void SetTargetPosition(ShopSection section);
    void StopMovingToChosenSection() { moveToTarget = false; }
    bool IsMoving() const { return moveToTarget; }

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnCreate() override;
    void Update() override;

private:
    const Engine::Vector2* PositionOf(ShopSection section) const;
};

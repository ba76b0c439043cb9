#include "game/shop/shop_content.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace {

// Below this squared distance the strip has arrived.
constexpr float arrivedSquaredDistance = 1e-10f;

}  // namespace

void ShopContent::OnCreate() {
    if (!cachedTransform) cachedTransform = Engine::Handle<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    Layout(viewWidth);
}

void ShopContent::Layout(float newViewWidth) {
    viewWidth = std::max(0.0f, newViewWidth);
    const float width = sizeCoeficient * viewWidth;
    if (Engine::RectTransform* strip = cachedTransform.Get()) {
        strip->sizeDelta.x = width;
        // The sections fill the strip's height; only its width follows the view.
        strip->anchoredPosition.y = 0.0f;
    }
    // How far the strip can move: the scroll view keeps it covering the view.
    const float slack = std::max(0.0f, width - viewWidth);
    gemsSection = {0.0f, 0.0f};
    goldSection = {-slack * 0.5f, 0.0f};
    skinsSection = {-slack, 0.0f};
}

const Engine::Vector2* ShopContent::PositionOf(ShopSection section) const {
    switch (section) {
        case ShopSection::gems: return &gemsSection;
        case ShopSection::gold: return &goldSection;
        case ShopSection::skins: return &skinsSection;
    }
    return nullptr;
}

void ShopContent::HardSetSection(ShopSection section) {
    moveToTarget = false;
    const Engine::Vector2* position = PositionOf(section);
    Engine::RectTransform* strip = cachedTransform.Get();
    if (!position || !strip) return;
    strip->anchoredPosition = *position;
    targetPosition = *position;
}

void ShopContent::SetTargetPosition(ShopSection section) {
    if (const Engine::Vector2* position = PositionOf(section)) targetPosition = *position;
    moveToTarget = true;
}

void ShopContent::OnPointerDown(const Engine::PointerEventData&) { StopMovingToChosenSection(); }

void ShopContent::Update() {
    if (!moveToTarget) return;
    Engine::RectTransform* strip = cachedTransform.Get();
    if (!strip) {
        moveToTarget = false;
        return;
    }
    const Engine::Vector2 from = strip->anchoredPosition;
    const float dx = targetPosition.x - from.x;
    const float dy = targetPosition.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The shop is an interface over the game: it slides in real time, whatever the game's pace.
    const float step = speed * GetScene().Time().unscaledDeltaTime;
    if (distance <= step || distance * distance < arrivedSquaredDistance) {
        strip->anchoredPosition = targetPosition;
        moveToTarget = false;
        return;
    }
    strip->anchoredPosition = {from.x + dx / distance * step, from.y + dy / distance * step};
}

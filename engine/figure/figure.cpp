/*
 * Ties shared figure data to one object's skin and animation state, and answers what to draw and
 * how large it is. Update passes frame time to the state, while the held-picture queries look at
 * the base track first and fall back to the skin. Without data the queries still work, on built-in
 * defaults.
 */
#include "engine/figure/figure.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace Engine {

Figure::Figure(std::shared_ptr<const FigureData> value, std::string_view skin) {
    SetData(std::move(value));
    if (!skin.empty()) SetSkin(skin);
}

void Figure::SetData(std::shared_ptr<const FigureData> value) {
    data = std::move(value);
    // The state holds its own reference to the previous data, which therefore outlives the tracks
    // being cleared here.
    state.SetData(data);
    skinName = data && !data->skins.empty() ? data->skins.front().name : std::string();
}

bool Figure::SetSkin(std::string_view name) {
    if (!data || !data->FindSkin(name)) {
        Log::Error("Skin not found: " + std::string(name) + " in figure " + (data ? data->name : "<none>"));
        return false;
    }
    skinName = std::string(name);
    return true;
}

const FigureSkin& Figure::Skin() const {
    // Static, so that a reference can be returned when there is no data or no matching skin.
    static const FigureSkin fallback{"default"};
    const FigureSkin* skin = data ? data->FindSkin(skinName) : nullptr;
    return skin ? *skin : fallback;
}

const FigureAnimation* Figure::HoldingAnimation() const {
    const AnimationState::EntryPtr base = state.GetCurrent(0);
    const FigureAnimation* animation = base ? base->Animation() : nullptr;
    return animation && !animation->held.empty() ? animation : nullptr;
}

const std::string& Figure::HeldPicture() const {
    const FigureAnimation* holding = HoldingAnimation();
    return holding ? holding->held : Skin().held;
}

float Figure::HeldAngle() const {
    const FigureAnimation* holding = HoldingAnimation();
    return holding ? holding->heldAngle : Skin().heldAngle;
}

const std::string* Figure::FindEvent(std::string_view eventName) const {
    return data ? data->FindEvent(eventName) : nullptr;
}

float Figure::Height() const {
    const float height = data ? data->height : 1.8f;
    // The absolute value keeps the height positive when the object is flipped vertically.
    return height * std::fabs(GetTransform().LossyScale().y);
}

Rect Figure::WorldBounds() const {
    // Arms and a held tool reach past the body, so the box is generous.
    const float height = Height();
    const Vector3 feet = GetTransform().Position();
    // A picture figure is centred on its position and may point any way.
    if (data && !data->picture.empty()) return {feet.x - height, feet.y - height, 2.0f * height, 2.0f * height};
    // At a height of 1.8 the box is 1.8 wide, centred on the feet, and 1.98 high.
    return {feet.x - height * 0.5f, feet.y, height, height * 1.1f};
}

void Figure::Update() { state.Update(Time().deltaTime); }

}  // namespace Engine

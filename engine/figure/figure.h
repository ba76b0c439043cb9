#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/figure/animation_state.h"
#include "engine/figure/figure_data.h"
#include "engine/render/renderer.h"

namespace Engine {

// An animated figure in the world: its data, the skin it wears, its animation state (advanced by
// the frame's game time in Update) and a horizontal scale of +1 or -1 for facing. The object's
// position is the figure's feet.
class Figure : public Renderer {
public:
    Figure() = default;
    explicit Figure(std::shared_ptr<const FigureData> data, std::string_view skinName = {});

    const FigureData* Data() const { return data.get(); }
    void SetData(std::shared_ptr<const FigureData> value);

    AnimationState& State() { return state; }
    const AnimationState& State() const { return state; }

    // Wears the named skin; an unknown name is logged and the current skin stays.
    bool SetSkin(std::string_view skinName);
    const std::string& SkinName() const { return skinName; }
    const FigureSkin& Skin() const;

    // What the front hand holds now, and at which angle to the arm: the base animation's own
    // picture while it names one, else the skin's.
    const std::string& HeldPicture() const;
    float HeldAngle() const;

    // -1 mirrors the figure (faces left), anything else faces right.
    float ScaleX() const { return scaleX; }
    void SetScaleX(float value) { scaleX = value < 0.0f ? -1.0f : 1.0f; }

    float TimeScale() const { return state.TimeScale(); }
    void SetTimeScale(float value) { state.SetTimeScale(value); }

    // The declared event of that name, or nullptr.
    const std::string* FindEvent(std::string_view eventName) const;

    Pose CurrentPose() const { return state.CurrentPose(); }
    float Height() const;
    Rect WorldBounds() const override;

    void Update() override;

private:
    // The base track's animation while it names a held picture of its own.
    const FigureAnimation* HoldingAnimation() const;

    std::shared_ptr<const FigureData> data;
    AnimationState state;
    std::string skinName;
    float scaleX = 1.0f;
};

}  // namespace Engine

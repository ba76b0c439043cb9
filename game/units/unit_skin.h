#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/figure/figure.h"
#include "engine/render/renderer.h"

// One role's figure of a unit (or an enemy's figure): its body, an optional shadow figure that
// plays the same base animation, the drawing layer and the two outline looks.
class UnitSkin : public Engine::Component {
public:
    // Scene values. Without a body the figure on this object is taken by Setup.
    Engine::Handle<Engine::Figure> bodyAnimator;
    Engine::Handle<Engine::Figure> shadowAnimator;
    // The body's material while each outline is on.
    Engine::Material selectionOutline = Engine::Material::Outlined;
    Engine::Material interactionOutline = Engine::Material::Highlighted;

    void Setup();

    // Restarts only when the name differs from the last one set, so activities may ask every frame.
    void SetAnimation(std::string_view name) { SetAnimation(name, true); }
    void SetAnimation(std::string_view name, bool loop);
    const std::string& CurrentAnimationName() const { return currentAnimationName; }

    // The body figure's declared event of that name, or nullptr.
    const std::string* GetEventData(std::string_view eventName) const;
    Engine::AnimationState::EntryPtr GetTrackEntry() const;
    Engine::AnimationState* GetAnimationState() const { return bodyState; }

    std::string GetCurrentLayer() const;
    void SetLayer(const std::string& name);
    int GetIndexInLayer() const;
    void SetIndexInLayer(int index);
    void SetTimeScale(float newSpeed);
    void SetSkin(const std::string& skinName);
    std::string GetSkinName() const;

    void SetSelectionOutline();
    void UnsetSelectionOutline();
    void SetInteractionOutline();
    void UnsetInteractionOutline();
    bool HasSelectionOutline() const { return selectionOn; }
    bool HasInteractionOutline() const { return interactionOn; }

    void HideShadow();
    void ShowShadow();

private:
    void ApplyOutline();

    Engine::AnimationState* bodyState = nullptr;
    Engine::AnimationState* shadowState = nullptr;
    bool selectionOn = false;
    bool interactionOn = false;
    std::string currentAnimationName;
};

/*
 * Drives one figure and its optional shadow. Animations and time scale go to both, while layer,
 * order, skin and outline go to the body alone. Setup must run before the first SetAnimation,
 * which without the cached animation states only records the name. The two outlines share the
 * body's single material, and ApplyOutline picks it from two flags.
 */
#include "game/units/unit_skin.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

void UnitSkin::Setup() {
    if (!bodyAnimator) bodyAnimator = GetComponent<Engine::Figure>();
    Engine::Figure* body = bodyAnimator.Get();
    if (!body) {
        Engine::Log::Error("UnitSkin has no body figure", &GetObject());
        bodyState = nullptr;
    } else {
        // A raw pointer into the figure, usable only while that figure lives; each Setup fetches
        // it anew.
        bodyState = &body->State();
    }
    Engine::Figure* shadow = shadowAnimator.Get();
    shadowState = shadow ? &shadow->State() : nullptr;
}

void UnitSkin::SetAnimation(std::string_view name, bool loop) {
    // Only the name is compared, so asking for the current animation with another loop flag
    // changes nothing.
    if (name == currentAnimationName) return;
    currentAnimationName = name;
    if (bodyState) bodyState->SetAnimation(0, name, loop);
    // The handle is tested too, because the raw state pointer cannot tell that the shadow figure
    // is gone.
    if (shadowState && shadowAnimator) shadowState->SetAnimation(0, name, loop);
}

const std::string* UnitSkin::GetEventData(std::string_view eventName) const {
    const Engine::Figure* body = bodyAnimator.Get();
    return body ? body->FindEvent(eventName) : nullptr;
}

Engine::AnimationState::EntryPtr UnitSkin::GetTrackEntry() const {
    return bodyState ? bodyState->GetCurrent(0) : nullptr;
}

std::string UnitSkin::GetCurrentLayer() const {
    const Engine::Figure* body = bodyAnimator.Get();
    return body ? body->SortingLayerName() : std::string();
}

void UnitSkin::SetLayer(const std::string& name) {
    if (Engine::Figure* body = bodyAnimator.Get()) body->SetSortingLayerName(name);
}

int UnitSkin::GetIndexInLayer() const {
    const Engine::Figure* body = bodyAnimator.Get();
    return body ? body->SortingOrder() : 0;
}

void UnitSkin::SetIndexInLayer(int index) {
    if (Engine::Figure* body = bodyAnimator.Get()) body->SetSortingOrder(index);
}

void UnitSkin::SetTimeScale(float newSpeed) {
    if (Engine::Figure* body = bodyAnimator.Get()) body->SetTimeScale(newSpeed);
    if (Engine::Figure* shadow = shadowAnimator.Get()) shadow->SetTimeScale(newSpeed);
}

void UnitSkin::SetSkin(const std::string& skinName) {
    // Skins are whole looks here, so wearing one leaves nothing of the previous look to reset.
    if (Engine::Figure* body = bodyAnimator.Get()) body->SetSkin(skinName);
}

std::string UnitSkin::GetSkinName() const {
    const Engine::Figure* body = bodyAnimator.Get();
    return body ? body->SkinName() : std::string();
}

void UnitSkin::SetSelectionOutline() {
    // The outlines exclude each other. With interaction on, selecting and then deselecting ends in
    // the plain material, not back in the interaction outline.
    interactionOn = false;
    selectionOn = true;
    ApplyOutline();
}

void UnitSkin::UnsetSelectionOutline() {
    selectionOn = false;
    ApplyOutline();
}

void UnitSkin::SetInteractionOutline() {
    selectionOn = false;
    interactionOn = true;
    ApplyOutline();
}

void UnitSkin::UnsetInteractionOutline() {
    interactionOn = false;
    ApplyOutline();
}

void UnitSkin::ApplyOutline() {
    Engine::Figure* body = bodyAnimator.Get();
    // The callers have already set the flags, so these are kept even without a body.
    if (!body) return;
    if (selectionOn) {
        body->SetMaterial(selectionOutline);
    } else if (interactionOn) {
        body->SetMaterial(interactionOutline);
    } else {
        body->SetMaterial(Engine::Material::Plain);
    }
}

void UnitSkin::HideShadow() {
    // Only the shadow's object is switched off; the handle stays, so ShowShadow can bring it back.
    if (Engine::Figure* shadow = shadowAnimator.Get()) shadow->GetObject().SetActive(false);
}

void UnitSkin::ShowShadow() {
    if (Engine::Figure* shadow = shadowAnimator.Get()) shadow->GetObject().SetActive(true);
}

/*
 * Keeps one of a unit's figures visible and passes looks and animations on to it. Setup prepares
 * the figures and falls back to the settler; ChangeRoleSkin then swaps them by role. Layer,
 * outline and shadow calls reach only the current figure and are not carried over in a swap,
 * whereas the index in the layer is cached here and applied again. Facing belongs to this object's
 * transform and so survives a swap.
 */
#include "game/units/unit_skin_controller.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/units/warriors_skin_name_holder.h"

namespace {

// Turning half a turn about the vertical axis shows a side-view figure from its other side.
constexpr float facingLeftYaw = 180.0f;

}  // namespace

// Figures the scene left out appear as null entries, so callers must test each one.
std::array<UnitSkin*, 9> UnitSkinController::AllSkins() const {
    return {unemployed.Get(), builder.Get(), cook.Get(), miner.Get(), rockCrasher.Get(),
            woodCutter.Get(), archer.Get(), wizard.Get(), knight.Get()};
}

void UnitSkinController::SetShown(UnitSkin* skin, bool shown) {
    if (skin) skin->GetObject().SetActive(shown);
}

UnitSkin* UnitSkinController::SkinOf(UnitRole role) const {
    const Engine::Handle<UnitSkin>* slot = SlotOf(*this, role);
    return slot ? slot->Get() : nullptr;
}

// Only fills the slot; the figure is prepared and hidden by the next Setup.
void UnitSkinController::AssignSkin(UnitRole role, Engine::Handle<UnitSkin> skin) {
    if (Engine::Handle<UnitSkin>* slot = SlotOf(*this, role)) *slot = skin;
}

void UnitSkinController::Setup(int currentIndexInLayer) {
    skinsNames = GetScene().FindObjectOfType<WarriorsSkinNameHolder>(true);
    if (!skinsNames) Engine::Log::Error("WarriorsSkinNameHolder is missing", &GetObject());
    for (UnitSkin* skin : AllSkins()) {
        if (!skin) continue;
        skin->Setup();
        // Hiding all of them first also covers the figure a pooled unit was last seen in.
        SetShown(skin, false);
    }
    SetShown(unemployed.Get(), true);
    cachedIndexInLayer = currentIndexInLayer;
    currentRoleSkin = unemployed;
    if (UnitSkin* current = currentRoleSkin.Get()) {
        // Only the settler's figure gets the index and loses its outlines here; another figure
        // receives the index when ChangeRoleSkin shows it.
        current->SetIndexInLayer(cachedIndexInLayer);
        current->UnsetSelectionOutline();
        current->UnsetInteractionOutline();
    } else {
        Engine::Log::Error("UnitSkinController has no settler figure", &GetObject());
    }
    SetRightWarriorsSkins();
}

void UnitSkinController::ChangeRoleSkin(UnitRole role) {
    // Hiding comes before showing because both may be the same figure: asked for the current role
    // again, the reverse order would leave the unit invisible.
    SetShown(currentRoleSkin.Get(), false);
    if (role != UnitRole::Undefined) {
        if (UnitSkin* next = SkinOf(role)) {
            currentRoleSkin = next;
        } else {
            // The current figure is kept, and the step below shows it again, so a missing figure
            // does not make the unit vanish.
            Engine::Log::Error("No figure for role " + std::to_string(static_cast<int>(role)), &GetObject());
        }
    }
    if (UnitSkin* current = currentRoleSkin.Get()) {
        SetShown(current, true);
        current->SetIndexInLayer(cachedIndexInLayer);
    }
}

void UnitSkinController::SetRightWarriorsSkins() {
    const WarriorsSkinNameHolder* names = skinsNames.Get();
    if (!names) return;
    // The looks are set even on hidden figures, so a unit that becomes a knight or archer later
    // already wears the right one.
    if (UnitSkin* figure = knight.Get()) figure->SetSkin(names->GetKnightSkinName());
    if (UnitSkin* figure = archer.Get()) figure->SetSkin(names->GetArcherSkinName());
}

void UnitSkinController::SetFacingSide(float direction) {
    // Every step of every unit faces somewhere: the turned rotation is worked out once.
    static const Engine::Quaternion facingLeft = Engine::Quaternion::Euler(0.0f, facingLeftYaw, 0.0f);
    if (direction > 0.0f) {
        GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    } else if (direction < 0.0f) {
        GetTransform().SetLocalRotation(facingLeft);
    }
}

int UnitSkinController::GetFaceDirection() const {
    // The test undoes SetFacingSide: unturned, w is 1 and the result is 1; after half a turn w is
    // about 0 and the result is -1. Saving and loading thus keep the side.
    const Engine::Quaternion rotation = GetTransform().LocalRotation();
    // The identity, up to rounding; -identity is the same rotation.
    return std::fabs(std::fabs(rotation.w) - 1.0f) < 1e-5f ? 1 : -1;
}

void UnitSkinController::SetAnimation(std::string_view name) {
    // A held request is dropped, not queued, so the figure keeps its animation until someone asks
    // again after the hold.
    if (animationsHeld) return;
    if (UnitSkin* current = currentRoleSkin.Get()) current->SetAnimation(name);
}

void UnitSkinController::SetLayer(const std::string& name) {
    if (UnitSkin* current = currentRoleSkin.Get()) current->SetLayer(name);
}

std::string UnitSkinController::GetCurrentLayer() const {
    const UnitSkin* current = currentRoleSkin.Get();
    return current ? current->GetCurrentLayer() : std::string();
}

void UnitSkinController::SetSelectionOutline() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->SetSelectionOutline();
}

void UnitSkinController::UnsetSelectionOutline() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->UnsetSelectionOutline();
}

void UnitSkinController::SetInteractionOutline() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->SetInteractionOutline();
}

void UnitSkinController::UnsetInteractionOutline() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->UnsetInteractionOutline();
}

void UnitSkinController::HideShadow() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->HideShadow();
}

void UnitSkinController::ShowShadow() {
    if (UnitSkin* current = currentRoleSkin.Get()) current->ShowShadow();
}

// The current figure stays chosen while hidden, so ShowRoleSkin brings the same one back. A
// ChangeRoleSkin in between shows a figure at once.
void UnitSkinController::HideRoleSkin() { SetShown(currentRoleSkin.Get(), false); }

void UnitSkinController::ShowRoleSkin() { SetShown(currentRoleSkin.Get(), true); }

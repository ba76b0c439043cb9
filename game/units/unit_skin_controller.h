#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/unit_role.h"
#include "game/units/unit_skin.h"

class WarriorsSkinNameHolder;

// The nine role figures of one unit, of which only the current role's is shown. The unit faces by
// the rotation of this object, so all nine figures turn together; the drawing order within the
// layer is the unit's own and follows whichever figure is current.
class UnitSkinController : public Engine::Component {
public:
    // Scene values: one figure per role.
    Engine::Handle<UnitSkin> unemployed;
    Engine::Handle<UnitSkin> builder;
    Engine::Handle<UnitSkin> cook;
    Engine::Handle<UnitSkin> miner;
    Engine::Handle<UnitSkin> rockCrasher;
    Engine::Handle<UnitSkin> woodCutter;
    Engine::Handle<UnitSkin> archer;
    Engine::Handle<UnitSkin> wizard;
    Engine::Handle<UnitSkin> knight;

    // Shows the settler's figure with no outline and dresses the warriors in their current looks.
    void Setup(int currentIndexInLayer);
    // Shows the role's figure instead of the current one; Undefined keeps and re-shows the current one.
    void ChangeRoleSkin(UnitRole role);
    void SetRightWarriorsSkins();

    // 0 keeps the facing; positive faces right, negative faces left.
    void SetFacingSide(float direction);
    int GetFaceDirection() const;

    // Nothing while animations are held.
    void SetAnimation(std::string_view name);
    // While the time away is replayed a unit takes many steps per drawn frame: choosing an animation
    // at each of them is work nobody sees, and the next frame of play chooses again.
    void HoldAnimations(bool held) { animationsHeld = held; }
    void SetLayer(const std::string& name);
    std::string GetCurrentLayer() const;
    void SetSelectionOutline();
    void UnsetSelectionOutline();
    void SetInteractionOutline();
    void UnsetInteractionOutline();
    void HideShadow();
    void ShowShadow();
    void HideRoleSkin();
    void ShowRoleSkin();

    UnitSkin* GetCurrentUnitSkin() const { return currentRoleSkin.Get(); }
    int GetIndexInLayer() const { return cachedIndexInLayer; }
    // The figure of a role, or nullptr for Undefined or a figure the scene left out.
    UnitSkin* SkinOf(UnitRole role) const;
    // Puts `skin` in the role's slot (scene assembly); Undefined has no slot.
    void AssignSkin(UnitRole role, Engine::Handle<UnitSkin> skin);

private:
    bool animationsHeld = false;
    // The role's slot, const or not as the controller is.
    template <class Self>
    static auto* SlotOf(Self& self, UnitRole role) {
        switch (role) {
            case UnitRole::Unemployed: return &self.unemployed;
            case UnitRole::Cook: return &self.cook;
            case UnitRole::Builder: return &self.builder;
            case UnitRole::Miner: return &self.miner;
            case UnitRole::RockCrasher: return &self.rockCrasher;
            case UnitRole::WoodCutter: return &self.woodCutter;
            case UnitRole::Knight: return &self.knight;
            case UnitRole::Archer: return &self.archer;
            case UnitRole::Wizard: return &self.wizard;
            case UnitRole::Undefined: break;
        }
        return static_cast<decltype(&self.unemployed)>(nullptr);
    }
    std::array<UnitSkin*, 9> AllSkins() const;
    static void SetShown(UnitSkin* skin, bool shown);

    Engine::Handle<UnitSkin> currentRoleSkin;
    int cachedIndexInLayer = 0;
    Engine::Handle<WarriorsSkinNameHolder> skinsNames;
};

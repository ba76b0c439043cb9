#include "scene/gallery_show.h"

#include <array>
#include <string>

namespace {

// Played in turn by every figure; a job animation falls back to idle on figures without it.
constexpr std::array<const char*, 8> animations = {"idle", "move", "walk", "attack", "mining", "build", "cook", "death"};
constexpr std::array<const char*, 3> gestures = {"invite", "order", "facepalm"};
constexpr std::array<const char*, 4> heroBase = {"idle", "move", "idle_soup", "walk"};

void Play(UnitSkin& skin, const std::string& name) {
    const Engine::AnimationState* state = skin.GetAnimationState();
    const bool known = state && state->Data() && state->Data()->FindAnimation(name);
    const std::string chosen = known ? name : "idle";
    skin.SetAnimation(chosen, chosen != "death");
}

}  // namespace

void GalleryShow::Start() { PlayStep(); }

void GalleryShow::Update() {
    timer += Time().deltaTime;
    if (timer < secondsPerAnimation) return;
    timer -= secondsPerAnimation;
    ++step;
    PlayStep();
}

void GalleryShow::PlayStep() {
    const std::string name = animations[step % animations.size()];
    for (const auto& unit : units) {
        if (UnitSkinController* controller = unit.Get()) {
            if (UnitSkin* skin = controller->GetCurrentUnitSkin()) Play(*skin, name);
        }
    }
    for (const auto& figure : figures) {
        if (UnitSkin* skin = figure.Get()) Play(*skin, name);
    }
    if (SpineMotor* motor = hero.Get()) {
        motor->SetAnimation(heroBase[step % heroBase.size()]);
        motor->SetSecondaryAnimation(gestures[step % gestures.size()]);
    }
    // Each full round of animations shows the other look.
    const bool bought = (step / animations.size()) % 2 == 1;
    if (UnitSkin* skin = knight.Get()) skin->SetSkin(bought ? "gold" : "default");
    if (UnitSkin* skin = archer.Get()) skin->SetSkin(bought ? "forest" : "default");
}

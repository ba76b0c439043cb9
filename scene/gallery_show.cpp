/*
 * Turns frame time into a step counter and derives from that one counter what the gallery shows:
 * the animation shared by units and figures, the hero's base and gesture, and the looks of the
 * knight and archer. The first step plays on start, before any time has been counted. An entry
 * whose handle is empty is skipped while its index still advances, so captions stay matched to
 * their figures.
 */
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

void Show(const GalleryShow::Caption& caption, const std::string& playing) {
    if (Engine::Text* text = caption.text.Get()) text->text = caption.title + "\n" + playing;
}

const GalleryShow::Caption* CaptionAt(const std::vector<GalleryShow::Caption>& captions, std::size_t index) {
    return index < captions.size() ? &captions[index] : nullptr;
}

}  // namespace

void GalleryShow::Start() { PlayStep(); }

void GalleryShow::Update() {
    timer += Time().deltaTime;
    if (timer < secondsPerAnimation) return;
    // Subtracting instead of zeroing keeps the overshoot, so the pace doesn't drift: at 2.03 s the
    // next step starts from 0.03.
    timer -= secondsPerAnimation;
    ++step;
    PlayStep();
}

void GalleryShow::PlayStep() {
    const std::string name = animations[step % animations.size()];
    for (std::size_t i = 0; i < units.size(); ++i) {
        UnitSkinController* controller = units[i].Get();
        UnitSkin* skin = controller ? controller->GetCurrentUnitSkin() : nullptr;
        if (!skin) continue;
        Play(*skin, name);
        // The name is read back from the skin because Play may have chosen idle instead.
        if (const Caption* caption = CaptionAt(unitCaptions, i)) Show(*caption, skin->CurrentAnimationName());
    }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        UnitSkin* skin = figures[i].Get();
        if (!skin) continue;
        Play(*skin, name);
        if (const Caption* caption = CaptionAt(figureCaptions, i)) Show(*caption, skin->CurrentAnimationName());
    }
    if (SpineMotor* motor = hero.Get()) {
        // The lists have four and three entries, so pairs repeat only after 12 steps; step 5 gives
        // "move" with "facepalm".
        const std::string base = heroBase[step % heroBase.size()];
        const std::string gesture = gestures[step % gestures.size()];
        motor->SetAnimation(base);
        motor->SetSecondaryAnimation(gesture);
        Show(heroCaption, base + " + " + gesture);
    }
    // Each full round of animations shows the other look.
    const bool bought = (step / animations.size()) % 2 == 1;
    // With eight animations, steps 0 to 7 show the default looks and 8 to 15 the bought ones.
    if (UnitSkin* skin = knight.Get()) skin->SetSkin(bought ? "gold" : "default");
    if (UnitSkin* skin = archer.Get()) skin->SetSkin(bought ? "forest" : "default");
}

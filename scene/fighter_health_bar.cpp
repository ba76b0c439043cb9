/*
 * Builds the small bar that hangs over a fighter and wires its parts into a HealthBar component.
 * The component sits on a world label attached to the fighter, while the visible slider and its
 * numbers are children of that label. The parts are created first, then handed over, and only then
 * is the bar set up as an enemy's and its slider hidden.
 */
#include "scene/fighter_health_bar.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/health_bar.h"
#include "scene/village_parts.h"

using namespace Engine;
using Vastholm::Battle::HealthBar;

namespace {

// World height of the label the bar hangs from, and the bar's place in it (interface units, 100 to
// a world unit): just over an ordinary fighter's head, and 0.8 higher for the boss's.
constexpr float labelHeight = 2.05f;
constexpr Vector2 labelSize{140.0f, 70.0f};
constexpr Vector2 barSize{96.0f, 14.0f};
constexpr Vector2 nonBossPosition{0.0f, 0.0f};
constexpr Vector2 bossPosition{0.0f, 80.0f};
constexpr float coverWidth = 2.0f;

Image& Layer(Scene& scene, Object& parent, const char* name, float margin) {
    Object& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().Stretch(margin);
    auto& image = object.AddComponent<Image>("white");
    image.raycastTarget = false;
    return image;
}

// Placed from the slider's top edge and created inactive, so showing the bar does not by itself
// show the numbers.
Text& Number(Scene& scene, Object& slider, const char* name, float y) {
    Object& object = scene.CreateObject(name, &slider);
    object.AddComponent<RectTransform>().Place({0.5f, 1.0f}, {0.0f, y}, {140.0f, 22.0f});
    auto& text = object.AddComponent<Text>("", 16.0f);
    text.raycastTarget = false;
    object.SetActive(false);
    return text;
}

}  // namespace

HealthBar& BuildFighterHealthBar(Scene& scene, Object& fighter) {
    Object& label = WorldLabel(scene, fighter, "Health bar", labelHeight, labelSize);
    auto& bar = label.AddComponent<HealthBar>();
    Object& sliderObject = scene.CreateObject("Health slider", &label);
    sliderObject.AddComponent<RectTransform>().Place({0.5f, 0.0f}, nonBossPosition, barSize, {0.5f, 0.0f});
    // The cover is the outline: the background sits inside it and the fill inside that.
    Image& cover = Layer(scene, sliderObject, "Health cover", 0.0f);
    // Each layer is a child of the one before, so the margins add up: from a 96 by 14 cover, the
    // background is 92 by 10 and the fill 90 by 8.
    Image& background = Layer(scene, cover.GetObject(), "Health background", coverWidth);
    Image& fill = Layer(scene, background.GetObject(), "Health fill", 1.0f);
    fill.fillMethod = FillMethod::Horizontal;
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillImage = &fill;
    // The slider only displays health, so it takes no input.
    slider.interactable = false;
    slider.SetValue(1.0f);
    bar.barSliderType = Handle<Slider>(slider);
    bar.barBackground = Handle<Image>(background);
    bar.barForeground = Handle<Image>(fill);
    bar.barCover = Handle<Image>(cover);
    bar.positionForEnemyNonBoss = nonBossPosition;
    bar.positionForEnemyBoss = bossPosition;
    bar.valueText = Handle<Text>(Number(scene, sliderObject, "Health HP", 16.0f));
    bar.attackText = Handle<Text>(Number(scene, sliderObject, "Health DMG", 36.0f));
    // Called once the parts and both positions are in place, so the setup finds them filled. Only
    // the slider object is then hidden; the label carrying the HealthBar stays active.
    bar.SetupAsEnemy();
    sliderObject.SetActive(false);
    return bar;
}

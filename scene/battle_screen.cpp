/*
 * Lays out the battle interface under the canvas and binds it to the battle classes.
 * BuildBattleScreen attaches a BattlePresentor to the screen object, then fills it with handles to
 * the widgets as they are built, so the presentor can reach them without knowing the layout. The
 * helpers before it build the repeated pieces: captions, health bars, reward lines and result
 * panels. Player input goes through the button listeners, which find the BattleController in the
 * scene and pass the choice on to it.
 */
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/health_bar.h"
#include "game/startup/localized_text.h"
#include "game/ui/resource_presentor.h"
#include "scene/village_parts.h"

using namespace Engine;
using Vastholm::Battle::BattleController;
using Vastholm::Battle::HealthBar;

namespace {

constexpr unsigned inkColor = 0x2A2118;
constexpr unsigned panelColor = 0x1E2A38;
// The battle's top row (title and big bars) stands under the tutorial's task line, and its buttons
// under that row.
constexpr float topRowY = -186.0f;
constexpr float buttonsRowY = -254.0f;

Object& Placed(Scene& scene, Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return PlacedUiObject(scene, parent, name, anchor, position, size);
}

// A caption stretched over its parent. An empty key adds no LocalizedText, so the caller may write
// the text itself, as the speed captions do. The caption is no raycast target, so a press on it is
// left to the button beneath.
Text& Label(Scene& scene, Object& parent, const std::string& name, const std::string& key, float fontSize, unsigned color) {
    Object& object = UiObject(scene, name, parent);
    object.AddComponent<RectTransform>().Stretch();
    auto& text = object.AddComponent<Text>("", fontSize);
    text.color = Color::Hex(color);
    text.raycastTarget = false;
    if (!key.empty()) object.AddComponent<LocalizedText>().key = key;
    return text;
}

Button& TextButton(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 anchor,
                   Vector2 position, Vector2 size) {
    return UiTextButton(scene, parent, name, key, anchor, position, size, {0.5f, 0.5f}, 30.0f);
}

// The HealthBar sits on the holder, with the frame and both number lines as its children. The fill
// is a child of the frame, inset by 4 so that the frame shows around it as a border.
HealthBar& BuildBar(Scene& scene, Object& screen, const std::string& name, float x) {
    Object& holder = Placed(scene, screen, name, {0.5f, 1.0f}, {x, topRowY}, {300.0f, 34.0f});
    auto& bar = holder.AddComponent<HealthBar>();
    Object& frame = UiObject(scene, name + " frame", holder);
    frame.AddComponent<RectTransform>().Stretch();
    frame.AddComponent<Image>("white", Color::Hex(panelColor, 0.8f));
    Object& fill = UiObject(scene, name + " fill", frame);
    fill.AddComponent<RectTransform>().Stretch(4.0f);
    auto& image = fill.AddComponent<Image>("white", Color::Hex(0x5BC85B));
    image.fillMethod = FillMethod::Horizontal;
    image.raycastTarget = false;
    // One image serves as both the gauge and the foreground. The bars over the fighters are wired
    // through barSliderType instead.
    bar.barImageType = Handle<Image>(image);
    bar.barForeground = Handle<Image>(image);
    Object& value = Placed(scene, holder, name + " HP", {0.5f, 0.0f}, {0.0f, -20.0f}, {300.0f, 30.0f});
    auto& valueText = value.AddComponent<Text>("", 22.0f);
    valueText.raycastTarget = false;
    bar.valueText = Handle<Text>(valueText);
    Object& attack = Placed(scene, holder, name + " DMG", {0.5f, 0.0f}, {0.0f, -46.0f}, {300.0f, 30.0f});
    auto& attackText = attack.AddComponent<Text>("", 22.0f);
    attackText.raycastTarget = false;
    bar.attackText = Handle<Text>(attackText);
    return bar;
}

// Rows count from 0 downwards, 46 apart: rows 0 to 3 stand at y 40, -6, -52 and -98 from the
// panel's middle. A line is 40 high, which leaves a gap of 6 between neighbours.
ResourcePresentor& RewardLine(Scene& scene, Object& panel, const std::string& name, int row, unsigned iconColor) {
    Object& line = Placed(scene, panel, name, {0.5f, 0.5f}, {0.0f, 40.0f - 46.0f * static_cast<float>(row)}, {260.0f, 40.0f});
    Object& icon = Placed(scene, line, name + " icon", {0.0f, 0.5f}, {30.0f, 0.0f}, {30.0f, 30.0f});
    icon.AddComponent<Image>("white", Color::Hex(iconColor)).raycastTarget = false;
    Object& number = Placed(scene, line, name + " number", {0.0f, 0.5f}, {150.0f, 0.0f}, {180.0f, 36.0f});
    auto& text = number.AddComponent<Text>("0", 28.0f);
    text.align = TextAlign::Left;
    text.raycastTarget = false;
    auto& presentor = line.AddComponent<ResourcePresentor>();
    // The presentor sits on the line and writes into the number beside the icon; "0" stands there
    // until it does.
    presentor.number = Handle<Text>(text);
    return presentor;
}

// The caller chooses the height to suit what it adds: 380 for the victory's four reward lines and
// button, 220 for the defeat's button alone. Storing the panel in the presentor is also left to
// the caller.
Object& ResultPanel(Scene& scene, Object& screen, const std::string& name, const std::string& titleKey, float height) {
    Object& panel = Placed(scene, screen, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, height});
    panel.AddComponent<Image>("ui/panel", Color::Hex(panelColor, 0.92f));
    Object& title = Placed(scene, panel, name + " title", {0.5f, 1.0f}, {0.0f, -40.0f}, {440.0f, 56.0f});
    auto& text = title.AddComponent<Text>("", 40.0f);
    text.color = Color::Hex(0xFFE08A);
    title.AddComponent<LocalizedText>().key = titleKey;
    return panel;
}

}  // namespace

BattlePresentor& BuildBattleScreen(Scene& scene, Object& canvas) {
    Object& screen = UiObject(scene, "Battle screen", canvas);
    screen.AddComponent<RectTransform>().Stretch();
    // Attached before the widgets exist, because the lines below fill its fields one by one. The
    // reference returned at the end is to this component, which belongs to the screen object.
    auto& presentor = screen.AddComponent<BattlePresentor>();

    Object& title = Placed(scene, screen, "Battle title", {0.5f, 1.0f}, {0.0f, topRowY}, {260.0f, 44.0f});
    auto& titleText = title.AddComponent<Text>("", 32.0f);
    titleText.raycastTarget = false;
    presentor.battleIndexTitle = Handle<Text>(titleText);
    // Shown by the battle controller only while the hero is at a battle place.
    title.SetActive(false);

    presentor.leftHealthBar = Handle<HealthBar>(BuildBar(scene, screen, "Left health bar", -310.0f));
    presentor.rightHealthBar = Handle<HealthBar>(BuildBar(scene, screen, "Right health bar", 310.0f));

    Object& alert = Placed(scene, screen, "No army alert", {0.5f, 0.5f}, {0.0f, 120.0f}, {760.0f, 60.0f});
    alert.AddComponent<Image>("ui/panel", Color::Hex(0x5A1E1E, 0.85f));
    Label(scene, alert, "No army alert text", "battle_noArmy", 28.0f, 0xFFFFFF);
    presentor.NoArmyAlert = Handle<Object>(alert);

    // The listeners run long after this function has returned, so they keep a handle, which can be
    // tested before use, rather than a reference to the presentor.
    Handle<BattlePresentor> view(presentor);
    Button& fight = TextButton(scene, screen, "Fight button", "battle_start", {0.5f, 0.0f}, {0.0f, 110.0f}, {260.0f, 90.0f});
    presentor.fightButton = Handle<Object>(fight.GetObject());
    Button& surrender =
        TextButton(scene, screen, "Surrender button", "battle_surrender", {0.5f, 1.0f}, {170.0f, buttonsRowY}, {220.0f, 60.0f});
    presentor.surrenderButton = Handle<Object>(surrender.GetObject());
    // Built by hand rather than with TextButton, because this button carries two captions, one for
    // each speed, instead of a single localized one.
    Object& speed = Placed(scene, screen, "Speed button", {0.5f, 1.0f}, {-170.0f, buttonsRowY}, {140.0f, 60.0f});
    speed.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.9f));
    Button& speedButton = speed.AddComponent<Button>();
    // Both captions fill the same button, so they are stored as separate objects for the presentor
    // to switch between: "x1" for normal speed, "x2" for fast.
    presentor.timeScaleToggle_isOff = Handle<Object>(Label(scene, speed, "Speed x1", "", 30.0f, inkColor).GetObject());
    presentor.timeScaleToggle_isOn = Handle<Object>(Label(scene, speed, "Speed x2", "", 30.0f, 0xB0302A).GetObject());
    // Label was given no key and created empty texts, so the wording is set here and is the same
    // in any language.
    presentor.timeScaleToggle_isOff->GetComponent<Text>()->text = "x1";
    presentor.timeScaleToggle_isOn->GetComponent<Text>()->text = "x2";
    presentor.fightSpeedButton = Handle<Object>(speed);

    Object& victory = ResultPanel(scene, screen, "Victory panel", "battle_win", 380.0f);
    presentor.coins = Handle<ResourcePresentor>(RewardLine(scene, victory, "Reward gold", 0, 0xF2C94C));
    presentor.wood = Handle<ResourcePresentor>(RewardLine(scene, victory, "Reward wood", 1, 0x9C6B3C));
    presentor.rocks = Handle<ResourcePresentor>(RewardLine(scene, victory, "Reward rocks", 2, 0x9AA0A8));
    presentor.diamonds = Handle<ResourcePresentor>(RewardLine(scene, victory, "Reward gems", 3, 0x6FD3F0));
    // A child of the victory panel, so it shows and hides with it. The presentor gets no handle to
    // this button; only its listener below is needed.
    Button& collect = TextButton(scene, victory, "Collect button", "battle_collect", {0.5f, 0.0f}, {0.0f, 50.0f}, {280.0f, 64.0f});
    presentor.wictoryPanel = Handle<Object>(victory);

    Object& defeat = ResultPanel(scene, screen, "Defeat panel", "battle_lose", 220.0f);
    Button& accept = TextButton(scene, defeat, "Continue button", "battle_continue", {0.5f, 0.0f}, {0.0f, 50.0f}, {280.0f, 64.0f});
    presentor.defeatPanel = Handle<Object>(defeat);

    // The buttons call the controller found when they are pressed: it is built after the screen.
    const auto controller = [&scene]() { return scene.FindObjectOfType<BattleController>(true); };
    // The listeners copy the lookup, which itself holds a reference to the scene, so the scene
    // must outlive these buttons. A press while no controller exists does nothing.
    fight.onClick.AddSceneListener([controller] {
        if (auto* battle = controller()) battle->StartFight();
    });
    surrender.onClick.AddSceneListener([controller] {
        if (auto* battle = controller()) battle->PlayerSurrender();
    });
    speedButton.onClick.AddSceneListener([controller, view] {
        auto* battle = controller();
        if (!battle || !view) return;
        // The new speed is chosen from the controller's current one, not from a flag kept here: at
        // 1 the press switches to fast, at 2 back to normal. The same result then goes to the
        // view, so the caption follows the speed just set.
        const bool fast = battle->GetTimeScale() < 2.0f;
        if (fast) battle->SetFastTimeScale();
        else battle->SetNormalTimeScale();
        view->ShowTimeScaleToggle(fast);
    });
    collect.onClick.AddSceneListener([controller, view] {
        auto* battle = controller();
        // Credited only for a victory still waiting to be accepted: a second tap gets nothing.
        if (!battle || !view || !battle->ResultHasShown() || !battle->HasCurrentCenter()) return;
        // The reward is credited while the result and the centre just checked still stand; the
        // controller hears of the acceptance only afterwards. Swapping the two calls could credit
        // a reward for a battle already closed.
        view->AcceptReward();
        battle->HandlePlayerAcceptWin();
    });
    // A defeat credits nothing, so this needs neither the view nor the checks made for a victory.
    accept.onClick.AddSceneListener([controller] {
        if (auto* battle = controller()) battle->HandlePlayerAcceptDefeat();
    });
    return presentor;
}

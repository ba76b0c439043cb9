/*
 * Builds the village's screen interface under one canvas and hands its pieces to the game objects
 * that drive them. BuildVillageHud is the way in: it calls the helpers above it, which create the
 * parts, place them and leave them in a resting look. The wallet, the unit quantity, the hero and
 * the camera receive handles to the parts that concern them, while the interface controller
 * gathers the panels. The camera buttons work the other way and call the camera through a handle.
 * Wallet, quantity, hero and camera must therefore exist before the build starts.
 */
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/economy/wallet.h"
#include "game/hero/camera_controller.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/movement_button.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/saveable_entity.h"
#include "game/startup/localized_text.h"
#include "game/ui/caution_panel.h"
#include "game/ui/resource_presentor.h"
#include "game/ui/ui_controller.h"
#include "game/ui/unit_group_presentor.h"
#include "game/units/role_name_key.h"
#include "game/units/units_quantity.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

constexpr float cautionAppearSeconds = 0.2f;
constexpr float cautionHoldSeconds = 1.6f;
constexpr float cautionHideSeconds = 0.4f;
constexpr unsigned storageFillColor = 0xF2C94C;

// Makes one row of the wallet. The returned presentor holds the number and the bar, so its owner
// can change both without searching the scene; the icon is fixed once built.
ResourcePresentor& BuildCounter(Scene& scene, Object& group, const std::string& name, int index, const char* icon) {
    Object& counter = UiObject(scene, name, group);
    // Rows step down by 44 + 8 = 52 units from the group's top: index 0 stands at 0, index 3 at
    // -156.
    const float y = -(Layout::counterSize.y + 8.0f) * static_cast<float>(index);
    counter.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {0.0f, y}, Layout::counterSize, {0.0f, 1.0f});
    counter.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.75f));
    Object& iconObject = UiObject(scene, name + " icon", counter);
    iconObject.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {26.0f, 0.0f}, {36.0f, 36.0f});
    iconObject.AddComponent<Image>(icon, Color::Hex(0xFFFFFF)).raycastTarget = false;
    Object& number = UiObject(scene, name + " number", counter);
    number.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {95.0f, 0.0f}, {100.0f, 40.0f});
    auto& text = number.AddComponent<Text>("0", 26.0f);
    text.align = TextAlign::Left;
    // The storage limit: a thin bar along the counter's foot that fills as the store does.
    Object& fill = UiObject(scene, name + " fill", counter);
    // The bar is inset 6 units at both ends, 150 - 12 = 138 wide, and lies 4 units above the foot.
    // Anchor and pivot share the lower left corner, so the offsets count from there.
    fill.AddComponent<RectTransform>().Place({0.0f, 0.0f}, {6.0f, 4.0f}, {Layout::counterSize.x - 12.0f, 5.0f},
                                             {0.0f, 0.0f});
    auto& bar = fill.AddComponent<Image>("white", Color::Hex(storageFillColor));
    bar.fillMethod = FillMethod::Horizontal;
    // Starts empty, so the counter does not look like a full store before the first real amount
    // arrives.
    bar.SetFillAmount(0.0f);
    bar.raycastTarget = false;
    auto& presentor = counter.AddComponent<ResourcePresentor>();
    presentor.number = Handle<Text>(text);
    presentor.fillImage = Handle<Image>(bar);
    return presentor;
}

Object& BuildWalletCounters(Scene& scene, Object& canvas, Wallet& wallet) {
    Object& group = UiObject(scene, "Wallet counters", canvas);
    // Four rows of 44 with three gaps of 8 come to 200, the height given here. A fifth counter
    // would need more height, and BuildLimitCounter would have to start one row lower.
    group.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {20.0f, -20.0f}, {200.0f, 200.0f}, {0.0f, 1.0f});
    wallet.coinsPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Gold", 0, "ui/icon_gold"));
    wallet.woodPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Wood", 1, "ui/icon_wood"));
    wallet.rockPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Rocks", 2, "ui/icon_rock"));
    wallet.diamondsPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Gems", 3, "ui/icon_gem"));
    return group;
}

// The population panel: one cell per role, Unemployed to Wizard; an empty role's cell leaves the
// row and the others close up; a full trade shows its mark.
Object& BuildPopulationPanel(Scene& scene, Object& canvas, UnitsQuantity& quantity) {
    Object& panel = UiObject(scene, "Population panel", canvas);
    // Each cell takes 96 + 6 = 102 units. With nine roles the panel is 918 wide and starts 459
    // left of the screen's centre.
    const float width = (Layout::populationCellSize.x + Layout::populationCellSpacing) * UnitsQuantity::roleCount;
    panel.AddComponent<RectTransform>().Place({0.5f, 1.0f}, {-width / 2.0f, -20.0f},
                                              {width, Layout::populationCellSize.y}, {0.0f, 1.0f});
    // The layout group sets the cells side by side, which is why they are all given the same
    // position below.
    panel.AddComponent<HorizontalLayoutGroup>().spacing = Layout::populationCellSpacing;
    for (int i = 0; i < UnitsQuantity::roleCount; ++i) {
        // The index is not checked, so populationCells and quantity.presentors both need at least
        // roleCount entries.
        const Layout::PopulationCell& look = Layout::populationCells[static_cast<std::size_t>(i)];
        Object& cell = UiObject(scene, std::string(look.name) + " cell", panel);
        cell.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {0.0f, 0.0f}, Layout::populationCellSize, {0.0f, 1.0f});
        // The layout element sits on the cell, and everything visible hangs from the icon below
        // it. Switching off the icon's object hides the title, count and mark together, while the
        // cell itself can still take part in the row or leave it.
        auto& entry = cell.AddComponent<LayoutElement>();
        Object& icon = UiObject(scene, std::string(look.name) + " icon", cell);
        icon.AddComponent<RectTransform>().Stretch();
        auto& image = icon.AddComponent<Image>("white", Color::Hex(look.color, 0.9f));
        Object& title = UiObject(scene, std::string(look.name) + " title", icon);
        title.AddComponent<RectTransform>().Place({0.5f, 1.0f}, {0.0f, -13.0f}, {92.0f, 22.0f});
        title.AddComponent<Text>("", 10.0f).color = Color::Hex(0x1E2A38);
        // Role values start one above the cell index: cell 0 is role value 1, cell 6 is role value
        // 7. The colours and names in populationCells must keep the order of the UnitRole values,
        // or a cell would show one role's title in another's colour.
        title.AddComponent<LocalizedText>().key = RoleNameKey(static_cast<UnitRole>(i + 1));
        Object& number = UiObject(scene, std::string(look.name) + " count", icon);
        number.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, 20.0f}, {60.0f, 30.0f});
        auto& count = number.AddComponent<Text>("0", 24.0f);
        count.color = Color::Hex(0x1E2A38);
        Object& full = UiObject(scene, std::string(look.name) + " full", icon);
        full.AddComponent<RectTransform>().Place({1.0f, 1.0f}, {-8.0f, -8.0f}, {16.0f, 16.0f});
        full.AddComponent<Image>("white", Color::Hex(0xE05A4F));
        // The mark starts hidden; the presentor gets its object as maxTitle to show it later.
        full.SetActive(false);
        auto& presentor = cell.AddComponent<UnitGroupPresentor>();
        presentor.icon = Handle<Image>(image);
        presentor.count = Handle<Text>(count);
        presentor.maxTitle = Handle<Object>(full);
        presentor.element = Handle<LayoutElement>(entry);
        // This first refresh comes after the four handles are set, because it works through them.
        // Moved higher, it would find no parts to update.
        presentor.UpdatePresentor(0, -1);
        // Stored under the cell index, not the role value, so whoever looks up a role here has to
        // subtract one.
        quantity.presentors[static_cast<std::size_t>(i)] = Handle<UnitGroupPresentor>(presentor);
    }
    return panel;
}

// A "count/limit" counter under the wallet's: its panel, and the text the quantity writes.
Object& BuildLimitCounter(Scene& scene, Object& canvas, const std::string& name, int row, unsigned color,
                          Handle<Text>& counter) {
    Object& object = UiObject(scene, name, canvas);
    // The 4 stands for the wallet's rows. Row 0 begins at -20 - 52 * 4 - 8 = -236 and row 1 at
    // -288; the wallet ends at -220, which leaves a gap of 16 between the two blocks.
    const float y = -20.0f - (Layout::counterSize.y + 8.0f) * static_cast<float>(4 + row) - 8.0f;
    object.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {20.0f, y}, Layout::counterSize, {0.0f, 1.0f});
    object.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.75f));
    Object& icon = UiObject(scene, name + " icon", object);
    icon.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {24.0f, 0.0f}, {26.0f, 26.0f});
    icon.AddComponent<Image>("white", Color::Hex(color)).raycastTarget = false;
    Object& number = UiObject(scene, name + " number", object);
    number.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {95.0f, 0.0f}, {100.0f, 40.0f});
    auto& text = number.AddComponent<Text>("0/0", 24.0f);
    text.align = TextAlign::Left;
    // The handle goes straight into the caller's field through the reference. The returned object
    // is the whole counter, needed separately for showing and hiding it.
    counter = Handle<Text>(text);
    return object;
}

// Arrows over the movement buttons: the hint a new player needs to walk, without words.
Object& BuildMovementHint(Scene& scene, Object& canvas) {
    Object& hint = UiObject(scene, "Movement hint", canvas);
    hint.AddComponent<RectTransform>().Stretch();
    for (const int side : {-1, 1}) {
        Object& arrow = UiObject(scene, side < 0 ? "Hint left" : "Hint right", hint);
        const float anchor = side < 0 ? 0.0f : 1.0f;
        // Each arrow shares its button's middle line: 30 + 150 / 2 = 105 units in from the edge.
        // The sign is turned round because the left arrow moves right from its anchor (+105) and
        // the right arrow moves left (-105).
        const float x = (Layout::movementButtonMargin + Layout::movementButtonSize.x / 2.0f) * static_cast<float>(-side);
        arrow.AddComponent<RectTransform>().Place({anchor, 0.0f}, {x, Layout::movementButtonSize.y + 70.0f},
                                                  {150.0f, 60.0f});
        arrow.AddComponent<Text>(side < 0 ? "<<" : ">>", 48.0f).color = Color::Hex(0xFFF4C0);
    }
    return hint;
}

// The tutorial's task line; the tutorial gives it its key. It stands low between the movement
// buttons, above the cinematic frame's bar, where neither the battle screen nor a building's panel
// comes.
Object& BuildTaskLine(Scene& scene, Object& canvas) {
    Object& task = UiObject(scene, "Tutorial task", canvas);
    // Stands 90 + 40 = 130 units above the bottom edge. The offset follows the bar's height, so a
    // taller bar pushes the line up with it.
    task.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, Layout::cinematicBarHeight + 40.0f}, {760.0f, 64.0f});
    task.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.8f));
    Object& line = UiObject(scene, "Tutorial task text", task);
    line.AddComponent<RectTransform>().Stretch(6.0f);
    line.AddComponent<Text>("", 26.0f);
    line.AddComponent<LocalizedText>();
    return task;
}

// Black bars at the top and the bottom of the screen for the tutorial's scenes.
UiAnimator& BuildCinematicFrame(Scene& scene, Object& canvas) {
    Object& frame = UiObject(scene, "Cinematic frame", canvas);
    frame.AddComponent<RectTransform>().Stretch();
    auto& group = frame.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    // The frame covers the whole canvas, so it must let taps through to the interface beneath,
    // shown or not.
    group.blocksRaycasts = false;
    // The edge value serves as both anchor and pivot: at 0 the bar grows up from the bottom, at 1
    // down from the top, so both stay inside the screen. The width of 4000 is meant to overrun the
    // sides, so the bars need no stretching.
    for (const float edge : {0.0f, 1.0f}) {
        Object& bar = UiObject(scene, edge == 0.0f ? "Bottom bar" : "Top bar", frame);
        bar.AddComponent<RectTransform>().Place({0.5f, edge}, {0.0f, 0.0f}, {4000.0f, Layout::cinematicBarHeight},
                                                {0.5f, edge});
        bar.AddComponent<Image>("white", Color::Hex(0x000000)).raycastTarget = false;
    }
    auto& animator = frame.AddComponent<UiAnimator>();
    // Showing leads on to Shown and Hiding to Hidden by the next state named last, so the frame
    // rests at full or zero alpha after a half-second fade. These names must match exactly, in the
    // states and in the transitions.
    animator.AddState(UiAnimationState::Fade("Hidden", 0.0f, 0.0f, 0.0f));
    animator.AddState(UiAnimationState::Fade("Showing", Layout::fadeSeconds, 0.0f, 1.0f, "Shown"));
    animator.AddState(UiAnimationState::Fade("Shown", 0.0f, 1.0f, 1.0f));
    animator.AddState(UiAnimationState::Fade("Hiding", Layout::fadeSeconds, 1.0f, 0.0f, "Hidden"));
    // The trigger names belong to UIController, which receives this animator as its frame, so both
    // sides use the same constants.
    animator.AddTransition(UIController::frameShowTrigger, "Showing");
    animator.AddTransition(UIController::frameHideTrigger, "Hiding");
    return animator;
}

// The sign of the influence chooses the side: -1 goes to the lower left corner with an offset of
// +30, 1 to the lower right with -30. The same number is stored in the button as its direction.
MovementButton& BuildMovementButton(Scene& scene, Object& canvas, const std::string& name, int influence) {
    Object& object = UiObject(scene, name, canvas);
    const float side = influence < 0 ? 0.0f : 1.0f;
    const float x = influence < 0 ? Layout::movementButtonMargin : -Layout::movementButtonMargin;
    object.AddComponent<RectTransform>().Place({side, 0.0f}, {x, Layout::movementButtonMargin},
                                               Layout::movementButtonSize, {side, 0.0f});
    object.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.85f));
    Object& label = UiObject(scene, name + " arrow", object);
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>(influence < 0 ? "<" : ">", 72.0f).color = Color::Hex(0x2A2118);
    auto& button = object.AddComponent<MovementButton>();
    button.movementInfluence = influence;
    return button;
}

// Makes a captioned button in the column at the upper right. The words come from the key, and the
// caller adds the press action to the returned Button.
Button& BuildTextButton(Scene& scene, Object& canvas, const std::string& name, const std::string& key, int row) {
    Object& object = UiObject(scene, name, canvas);
    // One row is 60 + 10 = 70 units: row 0 stands at -20, row 1 at -90.
    const float y = -20.0f - (Layout::cameraButtonSize.y + 10.0f) * static_cast<float>(row);
    object.AddComponent<RectTransform>().Place({1.0f, 1.0f}, {-20.0f, y}, Layout::cameraButtonSize, {1.0f, 1.0f});
    object.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.85f));
    Object& text = UiObject(scene, name + " label", object);
    text.AddComponent<RectTransform>().Stretch();
    text.AddComponent<Text>("", 24.0f).color = Color::Hex(0x2A2118);
    text.AddComponent<LocalizedText>().key = key;
    return object.AddComponent<Button>();
}

// The full-screen fade of the camera's return: black that never takes a tap.
UiAnimator& BuildFader(Scene& scene, Object& canvas) {
    Object& object = UiObject(scene, "Fader", canvas);
    object.AddComponent<RectTransform>().Stretch();
    auto& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    // The black image below is not itself excluded from raycasts, so this setting on the group is
    // what keeps the full-screen picture from swallowing taps.
    group.blocksRaycasts = false;
    object.AddComponent<Image>("white", Color::Hex(0x000000));
    auto& animator = object.AddComponent<UiAnimator>();
    // The states carry CameraController's own names and there are no triggers here. Neither fade
    // names a following state, so going from black back to clear is left to the controller.
    animator.AddState(UiAnimationState::Fade(CameraController::idleState, 0.0f, 0.0f, 0.0f));
    animator.AddState(UiAnimationState::Fade(CameraController::fadeInState, Layout::fadeSeconds, 0.0f, 1.0f));
    animator.AddState(UiAnimationState::Fade(CameraController::fadeOutState, Layout::fadeSeconds, 1.0f, 0.0f));
    return animator;
}

// Builds the warning line above the middle of the screen. Its panel keeps the handles to the text
// and the animator, so nothing is returned.
void BuildCaution(Scene& scene, Object& canvas) {
    Object& object = UiObject(scene, "Caution", canvas);
    object.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 160.0f}, {760.0f, 70.0f});
    auto& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    group.blocksRaycasts = false;
    object.AddComponent<Image>("ui/panel", Color::Hex(0x5A1E1E, 0.9f));
    Object& message = UiObject(scene, "Caution message", object);
    message.AddComponent<RectTransform>().Stretch(8.0f);
    message.AddComponent<Text>("", 28.0f);
    auto& animator = object.AddComponent<UiAnimator>();
    animator.AddState(UiAnimationState::Fade("Hidden", 0.0f, 0.0f, 0.0f));
    // Only Appear has a trigger; Hold, Disappear and Hidden follow by themselves. One trigger
    // therefore plays the whole message, and nobody has to hide it.
    animator.AddState(UiAnimationState::Fade("Appear", cautionAppearSeconds, 0.0f, 1.0f, "Hold"));
    animator.AddState(UiAnimationState::Fade("Hold", cautionHoldSeconds, 1.0f, 1.0f, "Disappear"));
    animator.AddState(UiAnimationState::Fade("Disappear", cautionHideSeconds, 1.0f, 0.0f, "Hidden"));
    animator.AddTransition(CautionPanel::showTrigger, "Appear");
    auto& panel = object.AddComponent<CautionPanel>();
    panel.cautionMessage = Handle<LocalizedText>(message.AddComponent<LocalizedText>());
    panel.animator = Handle<UiAnimator>(animator);
}

}  // namespace

// Builds the whole interface and returns the parts its caller still needs: the two movement
// buttons and the saved interface entity. The street's hero and camera are used without a check,
// so both must be set.
VillageHud BuildVillageHud(Scene& scene, Object& canvas, const VillageStreet& street, Wallet& wallet,
                           UnitsQuantity& quantity) {
    VillageHud hud;
    Object& walletCounters = BuildWalletCounters(scene, canvas, wallet);
    Object& population = BuildPopulationPanel(scene, canvas, quantity);
    Object& settlersLimit = BuildLimitCounter(scene, canvas, "Settlers limit", 0, 0xE8D8B0, quantity.settlersPresentor);
    Object& warriorsLimit = BuildLimitCounter(scene, canvas, "Warriors limit", 1, 0xC0504D, quantity.warriorsPresentor);
    Object& movementHint = BuildMovementHint(scene, canvas);
    Object& taskLine = BuildTaskLine(scene, canvas);

    hud.left = &BuildMovementButton(scene, canvas, "Left button", -1);
    hud.right = &BuildMovementButton(scene, canvas, "Right button", 1);
    // The hero gets the same two buttons that go back to the caller, so both refer to one pair.
    street.hero->movementButton_left = Handle<MovementButton>(hud.left);
    street.hero->movementButton_right = Handle<MovementButton>(hud.right);

    // The listeners outlive this call, so they copy a handle instead of keeping a reference to the
    // street. The handle is tested at each press, and a press after the camera is gone does
    // nothing.
    const Handle<CameraController> camera(street.camera);
    BuildTextButton(scene, canvas, "Look around button", "hud_lookAround", 0).onClick.AddSceneListener([camera] {
        if (camera) camera->EnableObserverMode();
    });
    BuildTextButton(scene, canvas, "Return button", "hud_backToHero", 1).onClick.AddSceneListener([camera] {
        if (camera) camera->MoveCameraToPlayer();
    });
    street.camera->fader = Handle<UiAnimator>(BuildFader(scene, canvas));
    BuildCaution(scene, canvas);

    // The controller lives on an object of its own, outside the canvas, so hiding any panel cannot
    // switch it off.
    Object& interface = scene.CreateObject("Interface controller");
    auto& controller = interface.AddComponent<UIController>();
    controller.movementTutorial = Handle<Object>(movementHint);
    controller.quantityPanel = Handle<Object>(population);
    controller.walletPresentors = Handle<Object>(walletCounters);
    controller.tutorialTask = Handle<Object>(taskLine);
    controller.settlersLimitation = Handle<Object>(settlersLimit);
    controller.warriorsLimitation = Handle<Object>(warriorsLimit);
    controller.frame = Handle<UiAnimator>(BuildCinematicFrame(scene, canvas));
    controller.newGameState = Layout::newGameInterface;
    // Marked as saved once its panels and its new-game state are set; the entity goes back to the
    // caller.
    hud.interfaceEntity = &MarkSaved(interface, "interface_controller");

    // Touch reading also gets its own object, tied to the hero and the squad and not to any part
    // of the canvas.
    auto& reader = scene.CreateObject("Input touch reader").AddComponent<InputTouchReader>();
    reader.player = Handle<Player>(street.hero);
    reader.squad = Handle<SquadController>(street.squad);
    return hud;
}

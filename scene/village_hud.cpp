#include <optional>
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
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

constexpr float cautionAppearSeconds = 0.2f;
constexpr float cautionHoldSeconds = 1.6f;
constexpr float cautionHideSeconds = 0.4f;

// A counter with a fill bar of `fillColor` along its foot shows how full the storage is of that
// resource; without a colour there is no bar.
ResourcePresentor& BuildCounter(Scene& scene, Object& group, const std::string& name, int index, const char* icon,
                                std::optional<unsigned> fillColor = std::nullopt) {
    Object& counter = UiObject(scene, name, group);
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
    auto& presentor = counter.AddComponent<ResourcePresentor>();
    presentor.number = Handle<Text>(text);
    if (fillColor) {
        Object& bar = UiObject(scene, name + " fill", counter);
        bar.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, 4.0f}, {Layout::counterSize.x - 12.0f, 6.0f},
                                                {0.5f, 0.0f});
        auto& fill = bar.AddComponent<Image>("white", Color::Hex(*fillColor));
        fill.fillMethod = FillMethod::Horizontal;
        fill.raycastTarget = false;
        presentor.fillImage = Handle<Image>(fill);
    }
    return presentor;
}

void BuildWalletCounters(Scene& scene, Object& canvas, Wallet& wallet) {
    Object& group = UiObject(scene, "Wallet counters", canvas);
    group.AddComponent<RectTransform>().Place({0.0f, 1.0f}, {20.0f, -20.0f}, {200.0f, 200.0f}, {0.0f, 1.0f});
    wallet.coinsPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Gold", 0, "ui/icon_gold", 0xF2C94C));
    wallet.woodPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Wood", 1, "ui/icon_wood", 0xB07A48));
    wallet.rockPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Rocks", 2, "ui/icon_rock", 0xA8B0B8));
    wallet.diamondsPresentor = Handle<ResourcePresentor>(BuildCounter(scene, group, "Gems", 3, "ui/icon_gem"));
}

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

Button& BuildTextButton(Scene& scene, Object& canvas, const std::string& name, const std::string& key, int row) {
    Object& object = UiObject(scene, name, canvas);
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
    group.blocksRaycasts = false;
    object.AddComponent<Image>("white", Color::Hex(0x000000));
    auto& animator = object.AddComponent<UiAnimator>();
    animator.AddState(UiAnimationState::Fade(CameraController::idleState, 0.0f, 0.0f, 0.0f));
    animator.AddState(UiAnimationState::Fade(CameraController::fadeInState, Layout::fadeSeconds, 0.0f, 1.0f));
    animator.AddState(UiAnimationState::Fade(CameraController::fadeOutState, Layout::fadeSeconds, 1.0f, 0.0f));
    return animator;
}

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
    animator.AddState(UiAnimationState::Fade("Appear", cautionAppearSeconds, 0.0f, 1.0f, "Hold"));
    animator.AddState(UiAnimationState::Fade("Hold", cautionHoldSeconds, 1.0f, 1.0f, "Disappear"));
    animator.AddState(UiAnimationState::Fade("Disappear", cautionHideSeconds, 1.0f, 0.0f, "Hidden"));
    animator.AddTransition(CautionPanel::showTrigger, "Appear");
    auto& panel = object.AddComponent<CautionPanel>();
    panel.cautionMessage = Handle<LocalizedText>(message.AddComponent<LocalizedText>());
    panel.animator = Handle<UiAnimator>(animator);
}

}  // namespace

VillageHud BuildVillageHud(Scene& scene, Object& canvas, const VillageStreet& street, Wallet& wallet) {
    VillageHud hud;
    BuildWalletCounters(scene, canvas, wallet);

    hud.left = &BuildMovementButton(scene, canvas, "Left button", -1);
    hud.right = &BuildMovementButton(scene, canvas, "Right button", 1);
    street.hero->movementButton_left = Handle<MovementButton>(hud.left);
    street.hero->movementButton_right = Handle<MovementButton>(hud.right);

    const Handle<CameraController> camera(street.camera);
    BuildTextButton(scene, canvas, "Look around button", "hud_lookAround", 0).onClick.AddSceneListener([camera] {
        if (camera) camera->EnableObserverMode();
    });
    BuildTextButton(scene, canvas, "Return button", "hud_backToHero", 1).onClick.AddSceneListener([camera] {
        if (camera) camera->MoveCameraToPlayer();
    });
    street.camera->fader = Handle<UiAnimator>(BuildFader(scene, canvas));
    BuildCaution(scene, canvas);

    Object& interface = scene.CreateObject("Interface controller");
    interface.AddComponent<UIController>();
    hud.interfaceEntity = &MarkSaved(interface, "interface_controller");

    auto& reader = scene.CreateObject("Input touch reader").AddComponent<InputTouchReader>();
    reader.player = Handle<Player>(street.hero);
    reader.squad = Handle<SquadController>(street.squad);
    return hud;
}

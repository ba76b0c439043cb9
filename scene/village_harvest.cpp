/*
 * Builds the harvest places along the street and the delivery pop-ups over the storage. Each place
 * gets a picture, an entrance point and a detector; those with a resource also get a source
 * component, wired to the squad, and a harvest button that starts its work. The pop-ups are made
 * once as a fixed set, kept invisible by alpha, and handed to the storage through a notifications
 * component. Both builders need their squad or storage to exist beforehand.
 */
#include <string>

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/buildings/storage.h"
#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/startup/localized_text.h"
#include "game/ui/resource_canvas.h"
#include "game/units/delivery_notification.h"
#include "game/units/resource_delivery_notifications.h"
#include "game/units/resource_rock.h"
#include "game/units/resource_tree.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

constexpr Vector2 harvestButtonSize{210.0f, 64.0f};
constexpr unsigned harvestButtonColor = 0x6FBF5A;
constexpr unsigned captionColor = 0xFFF4C0;
constexpr Vector2 popupSize{220.0f, 60.0f};
// A pop-up rises over the storage and fades: in, hold, out.
constexpr float popupAppearSeconds = 0.15f;
// With the fades around it a pop-up runs 0.15 + 1.0 + 0.5 = 1.65 seconds from trigger to hidden.
constexpr float popupHoldSeconds = 1.0f;
constexpr float popupFadeSeconds = 0.5f;
constexpr int popupCount = 3;
// Added to the height once per index, so the three pop-ups stand at the base height, 0.55 above it
// and 1.10 above it.
constexpr float popupSpacing = 0.55f;

// A green button with a localized caption on the interface layer, so that a tap on it is not also
// a tap on the street.
Button& CaptionedButton(Scene& scene, Object& parent, const std::string& name, const std::string& key) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer(Layout::uiLayer);
    object.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, harvestButtonSize);
    object.AddComponent<Image>("ui/button", Color::Hex(harvestButtonColor));
    Object& caption = scene.CreateObject(name + " caption", &object);
    caption.SetLayer(Layout::uiLayer);
    caption.AddComponent<RectTransform>().Stretch();
    auto& text = caption.AddComponent<Text>("", 28.0f);
    text.color = Color::Hex(captionColor);
    text.raycastTarget = false;
    caption.AddComponent<LocalizedText>().key = key;
    return object.AddComponent<Button>();
}

// Everything that is not a rock becomes a tree, so a place without a source must be filtered out
// by the caller, as BuildHarvestPlaces does. A new kind of source needs its own branch here.
ResourceOrigin& AddSource(Object& object, const Layout::HarvestPlace& place) {
    if (place.source == Layout::HarvestSource::Rock) return object.AddComponent<ResourceRock>();
    return object.AddComponent<ResourceTree>();
}

// Ties three parts together: the source knows the squad, the detector, the entrance and its
// canvas; the canvas knows the sprite and the button; and the button calls back to the source.
void BuildSourceParts(Scene& scene, Object& object, const Layout::HarvestPlace& place, SpriteRenderer& sprite,
                      SquadController& squad, PlayerDetector& detector, Object& entrance) {
    ResourceOrigin& source = AddSource(object, place);
    source.squad = Handle<SquadController>(squad);
    source.detector = Handle<PlayerDetector>(detector);
    source.entrancePoint = Handle<Object>(entrance);
    auto& canvas = object.AddComponent<ResourceCanvas>();
    canvas.visual = Handle<SpriteRenderer>(sprite);
    Object& buttons = WorldLabel(scene, object, "Buttons", Layout::harvestButtonHeight, {260.0f, 80.0f});
    buttons.SetLayer(Layout::uiLayer);
    Button& harvest = CaptionedButton(scene, buttons, "Harvest button", "button_harvest");
    // Held as the base type, so one listener serves rocks and trees alike, and a press after the
    // source is gone does nothing.
    const Handle<ResourceOrigin> target(source);
    harvest.onClick.AddSceneListener([target] {
        if (ResourceOrigin* origin = target.Get()) origin->StartHarvesting();
    });
    canvas.harvestButton = Handle<Object>(harvest.GetObject());
    source.presentor = Handle<ResourceCanvas>(canvas);
}

DeliveryNotification& BuildPopup(Scene& scene, Object& parent, int index) {
    Object& label = WorldLabel(scene, parent, "Delivery " + std::to_string(index + 1),
                               Layout::deliveryPopupHeight + popupSpacing * static_cast<float>(index), popupSize);
    label.SetLayer(Layout::uiLayer);
    auto& group = label.AddComponent<CanvasGroup>();
    // Starts transparent, since the object itself stays active and would otherwise show before its
    // first delivery.
    group.SetAlpha(0.0f);
    // An invisible pop-up still occupies its place on the interface layer, so it must let taps
    // through to what lies behind it.
    group.blocksRaycasts = false;
    Object& icon = scene.CreateObject("Icon", &label);
    icon.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {-60.0f, 0.0f}, {48.0f, 48.0f});
    auto& iconImage = icon.AddComponent<Image>("");
    iconImage.raycastTarget = false;
    Object& count = scene.CreateObject("Count", &label);
    count.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {30.0f, 0.0f}, {130.0f, 52.0f});
    auto& countText = count.AddComponent<Text>("", 34.0f);
    countText.color = Color::Hex(captionColor);
    countText.raycastTarget = false;
    auto& animator = label.AddComponent<UiAnimator>();
    // The resting state: no duration, alpha 0 and no following state, so the chain ends here until
    // the next trigger.
    animator.AddState(UiAnimationState::Fade("Hidden", 0.0f, 0.0f, 0.0f));
    // The last argument names the state that follows, which makes one trigger run Appear, Hold,
    // Disappear and Hidden in turn. Renaming a state means changing the name in the state before
    // it too.
    animator.AddState(UiAnimationState::Fade("Appear", popupAppearSeconds, 0.0f, 1.0f, "Hold"));
    animator.AddState(UiAnimationState::Fade("Hold", popupHoldSeconds, 1.0f, 1.0f, "Disappear"));
    animator.AddState(UiAnimationState::Fade("Disappear", popupFadeSeconds, 1.0f, 0.0f, "Hidden"));
    // The trigger name comes from DeliveryNotification, so the component that fires it and this
    // animator cannot drift apart.
    animator.AddTransition(DeliveryNotification::popupTrigger, "Appear");
    auto& popup = label.AddComponent<DeliveryNotification>();
    popup.animator = Handle<UiAnimator>(animator);
    popup.icon = Handle<Image>(iconImage);
    popup.count = Handle<Text>(countText);
    return popup;
}

}  // namespace

void BuildHarvestPlaces(Scene& scene, SquadController& squad) {
    Object& places = scene.CreateObject("Harvest places");
    for (const Layout::HarvestPlace& place : Layout::harvestPlaces) {
        Object& object = scene.CreateObject(place.name, &places);
        object.SetLayer(Layout::buildingsLayer);
        object.GetTransform().SetPosition({place.x, Layout::buildingBase, 0.0f});
        auto& sprite = object.AddComponent<SpriteRenderer>(place.picture, place.size);
        // The pivot is at the bottom middle, so pictures of different heights all stand on the
        // building base line.
        sprite.SetPivot({0.5f, 0.0f});
        sprite.SetSortingLayerName(Layout::buildingsLayer);
        Object& entrance = scene.CreateObject("Entrance", &object);
        // The child gets the full place.x again, not an offset from its parent. The entrance lies
        // on the far row and the detector below on the close row.
        entrance.GetTransform().SetPosition({place.x, Layout::farRow, 0.0f});
        Object& detectorObject = scene.CreateObject("Player detector", &object);
        detectorObject.GetTransform().SetPosition({place.x, Layout::closeRow, 0.0f});
        detectorObject.AddComponent<BoxCollider2D>().size = {Layout::harvestDetectorWidth, Layout::buildingDetectorHeight};
        auto& detector = detectorObject.AddComponent<PlayerDetector>();
        // A place without a source keeps its picture, entrance and detector but gets no harvest
        // button.
        if (place.source != Layout::HarvestSource::None) {
            BuildSourceParts(scene, object, place, sprite, squad, detector, entrance);
        }
    }
}

void BuildDeliveryNotifications(Scene& scene, Storage& storage) {
    // A child of the storage, so the pop-ups belong to that building's object.
    Object& object = scene.CreateObject("Delivery notifications", &storage.GetObject());
    auto& notifications = object.AddComponent<ResourceDeliveryNotifications>();
    notifications.iconForCoins = Layout::goldIcon;
    notifications.iconForWood = Layout::woodIcon;
    notifications.iconForRocks = Layout::rocksIcon;
    for (int i = 0; i < popupCount; ++i) {
        notifications.notifications.emplace_back(BuildPopup(scene, object, i));
    }
    // Linked once the icons and pop-ups are in place, so the storage never sees a half-filled set.
    storage.notification = Handle<ResourceDeliveryNotifications>(notifications);
}

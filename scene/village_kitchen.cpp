/*
 * Adds the kitchen's buttons, soup and cook's place to an existing building, puts soup over the
 * campfire, and connects kitchens to the rest of the village. Presses go to the Kitchen or
 * Campfire through handles, while the presentors receive the hidden parts that they show when
 * needed. BuildKitchenPanel needs the kitchen's presentor and its row of buttons to be there
 * already. WireKitchen works on the street's finished list of buildings, so it comes after they
 * are made.
 */
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/buildings/apartment.h"
#include "game/buildings/campfire.h"
#include "game/buildings/kitchen.h"
#include "game/hero/player.h"
#include "game/startup/balance_records.h"
#include "game/startup/economy_settings.h"
#include "game/startup/localized_text.h"
#include "game/ui/campfire_presentor.h"
#include "game/ui/kitchen_presentor.h"
#include "game/units/units_quantity.h"
#include "scene/panel_widgets.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
using namespace PanelWidgets;
namespace Layout = VillageLayout;

namespace {

// Holds the two skip buttons side by side: 440 wide, with their centres 110 to either side of the
// middle.
constexpr Vector2 skipButtonsSize{440.0f, 70.0f};
// "Order a meal" and "Take the soup" are long captions in both languages.
constexpr Vector2 kitchenButtonSize{320.0f, 64.0f};

// A picture of the soup, standing on its bottom edge `height` above its building's base.
SpriteRenderer& SoupSprite(Scene& scene, Object& parent, const std::string& name, const std::string& picture,
                           Vector3 localPosition, int order) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer(Layout::buildingsLayer);
    object.GetTransform().SetLocalPosition(localPosition);
    auto& sprite = object.AddComponent<SpriteRenderer>(picture, Layout::soupSize);
    // The pivot is the middle of the bottom edge, so the given height is where the pot stands,
    // whatever the size of the picture.
    sprite.SetPivot({0.5f, 0.0f});
    sprite.SetSortingLayerName(Layout::buildingsLayer);
    sprite.SetSortingOrder(order);
    // Soup starts hidden, pot and steam alike, since nothing is cooked or delivered when the
    // street is built.
    object.SetActive(false);
    return sprite;
}

// A button in the kitchen's row, hidden until the kitchen's view shows it.
Object& KitchenButton(Scene& scene, Object& buttons, const std::string& name, unsigned color, const std::string& key,
                      std::function<void(Kitchen&)> press, const Handle<Kitchen>& target) {
    // PanelButton fills this in through the pointer passed to it; the next lines rely on that.
    Text* caption = nullptr;
    Button& button = PanelButton(scene, buttons, name, {0.0f, 0.0f}, color, &caption, kitchenButtonSize);
    caption->GetObject().AddComponent<LocalizedText>().key = key;
    // The action and the handle are copied into the listener, which lives longer than this call.
    // The kitchen is looked up at each press, so a press after it is gone has no effect.
    button.onClick.AddSceneListener([target, press] {
        if (Kitchen* k = target.Get()) press(*k);
    });
    button.GetObject().SetActive(false);
    return button.GetObject();
}

}  // namespace

void BuildKitchenPanel(Scene& scene, Object& object, Kitchen& kitchen, const Layout::BuildingPlace& place) {
    KitchenPresentor* panel = kitchen.kitchenPresentor.Get();
    Object* buttons = object.FindChild("Buttons");
    // Without a presentor or a button row nothing is added at all, not even the soup or the cook's
    // place.
    if (!panel || !buttons) return;
    const Handle<Kitchen> target(kitchen);
    // Hire, cook and get-food stand where the build button does: no two of them ever show together.
    panel->hireButton = Handle<Object>(KitchenButton(
        scene, *buttons, "Hire button", 0x5A9BD5, "button_hire", [](Kitchen& k) { k.HireUnemployedUnit(); }, target));
    panel->cookButton = Handle<Object>(KitchenButton(
        scene, *buttons, "Cook button", 0x6FBF5A, "button_cook", [](Kitchen& k) { k.TryStartCooking(); }, target));
    panel->getFoodButton = Handle<Object>(KitchenButton(
        scene, *buttons, "Get food button", 0xFFB060, "button_getFood", [](Kitchen& k) { k.PickUpFood(); }, target));

    Object& skips = PanelPart(scene, *buttons, "Cooking skip buttons", {0.0f, 0.0f}, skipButtonsSize);
    Text* gemsCaption = nullptr;
    Button& gems = PanelButton(scene, skips, "Skip cooking for gems button", {-110.0f, 0.0f}, 0xFFFFFF, &gemsCaption);
    gems.onClick.AddSceneListener([target] {
        if (Kitchen* k = target.Get()) k->SkipCookingForGems();
    });
    // The caption moves 18 to the right of centre to make room for the gem icon at -40.
    gemsCaption->GetObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {18.0f, 0.0f}, {120.0f, 56.0f});
    Object& gem = PanelPart(scene, gems.GetObject(), "Gem icon", {-40.0f, 0.0f}, {30.0f, 30.0f});
    gem.AddComponent<Image>("white", Color::Hex(0x6FD3F0)).raycastTarget = false;
    // This caption is a price that the panel writes, so it has no text key, unlike the video
    // button's fixed words.
    panel->skipCookingPriceNumber = Handle<Text>(gemsCaption);
    Text* videoCaption = nullptr;
    Button& video = PanelButton(scene, skips, "Skip cooking for video button", {110.0f, 0.0f}, 0xE07A5F, &videoCaption);
    videoCaption->fontSize = 20.0f;
    videoCaption->GetObject().AddComponent<LocalizedText>().key = "button_watch";
    video.onClick.AddSceneListener([target] {
        if (Kitchen* k = target.Get()) k->SkipCookingForAds();
    });
    panel->skipButtonsForCooking = Handle<Object>(skips);
    // Only the group is switched off. Its two buttons stay active inside it, so showing the group
    // brings both back at once.
    skips.SetActive(false);

    panel->foodVisual = Handle<SpriteRenderer>(SoupSprite(
        scene, object, "Soup", "props/soup_pot", {Layout::kitchenSoupOffset, Layout::kitchenSoupHeight, 0.0f}, 5));

    // The settler walks to the stove beside the door, is hired there and stays there as the cook.
    Object& stove = scene.CreateObject("Cook's place", &object);
    // This is a world position, although the stove is the building's child. For the kitchen at x =
    // 6.0 it gives 6.0 + 1.2 = 7.2, on the far row at 1.7.
    stove.GetTransform().SetPosition({place.x + Layout::kitchenCookOffset, Layout::farRow, 0.0f});
    kitchen.pointsSequence = {Handle<Object>(stove)};
}

// Gives the campfire's ready-made button its caption and action, then adds the pot and the steam.
// The button and caption come from the caller.
void BuildCampfireSoup(Scene& scene, Object& object, Campfire& campfire, CampfirePresentor& panel, Button& setFood,
                       Text& caption) {
    caption.fontSize = 20.0f;
    caption.GetObject().AddComponent<LocalizedText>().key = "button_setFood";
    const Handle<Campfire> target(campfire);
    setFood.onClick.AddSceneListener([target] {
        if (Campfire* fire = target.Get()) fire->DeliverFood();
    });
    // Pot and steam share this point. Their sorting orders, 5 and 6, draw the steam over the pot.
    const Vector3 onTheFire{0.0f, Layout::campfireSoupHeight, 0.0f};
    panel.foodVisual = Handle<Object>(SoupSprite(scene, object, "Soup", "props/soup_pot", onTheFire, 5).GetObject());
    panel.boilingVisual =
        Handle<Object>(SoupSprite(scene, object, "Soup steam", "props/soup_steam", onTheFire, 6).GetObject());
}

void WireKitchen(const VillageStreet& street, EconomySettingsAsset& economy, UnitsQuantity& quantity,
                 BalanceRecords& records) {
    // Takes the first house in list order; with no house in the street this stays null.
    Apartment* firstHouse = nullptr;
    for (Building* building : street.buildings) {
        if (auto* house = dynamic_cast<Apartment*>(building); house && !firstHouse) firstHouse = house;
    }
    // A second pass is needed because a kitchen can stand before the house in the list, as it does
    // in buildingPlaces; a single pass would give it no house.
    for (Building* building : street.buildings) {
        auto* kitchen = dynamic_cast<Kitchen*>(building);
        if (!kitchen) continue;
        kitchen->player = Handle<Player>(street.hero);
        kitchen->quantity = Handle<UnitsQuantity>(quantity);
        kitchen->apartment = Handle<Apartment>(firstHouse);
        // These are addresses, not copies, so the records and the economy settings must outlive
        // the kitchens.
        kitchen->cookProgression = &records.cook;
        kitchen->settings = &economy.settings.kitchen;
    }
}

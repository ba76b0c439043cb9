/*
 * Builds the offer slots, one preview panel for each offer that has a balance record, and the
 * controller that ties them together. A click on a slot goes to its OfferSlot, while the preview's
 * take button goes straight to the Offer. Offers are made from the layout's table, and each one
 * gets its record, the controller and its preview in the same pass, then a saved identity under
 * its record id. The records are kept by pointer, so they must outlive the objects built here.
 */
#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hero/player.h"
#include "game/persistence/saveable_entity.h"
#include "game/shop/hero_offers.h"
#include "game/shop/offer_slot.h"
#include "game/shop/offers_controller.h"
#include "game/shop/units_offers.h"
#include "game/startup/balance_records.h"
#include "game/startup/localized_text.h"
#include "game/ui/offer_preview_presentor.h"
#include "game/ui/offer_slot_presentor.h"
#include "game/ui/text_keys.h"
#include "game/units/unit_spawner.h"
#include "scene/offers_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = OffersLayout;

namespace {

constexpr unsigned inkColor = 0x2A2118;
constexpr unsigned panelColor = 0x1E2A38;
constexpr unsigned paperColor = 0xFFF4C0;

Object& Placed(Scene& scene, Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               Vector2 pivot = {0.5f, 0.5f}) {
    return PlacedUiObject(scene, parent, name, anchor, position, size, pivot);
}

// Adds a line of text centred in its parent. With a key, a LocalizedText is attached to supply the
// words; with an empty key there is none, and whoever holds the returned text must fill it in. The
// preview's timer and the "X" of its close button use the second way.
Text& Line(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 position, Vector2 size,
           float fontSize, unsigned color, TextAlign align = TextAlign::Center) {
    Object& object = Placed(scene, parent, name, {0.5f, 0.5f}, position, size);
    auto& text = object.AddComponent<Text>("", fontSize);
    text.color = Color::Hex(color);
    text.align = align;
    if (!key.empty()) object.AddComponent<LocalizedText>().key = key;
    return text;
}

// One slot: the holder keeps counting while its look comes and goes.
OfferSlot& BuildSlot(Scene& scene, Object& group, int index) {
    const std::string name = "Offer slot " + std::to_string(index + 1);
    // Each slot hangs one slot height plus one spacing below the one before it. Index 0 touches
    // the group's top edge, because anchor and pivot are both the top right corner.
    const float y = -(Layout::slotSize.y + Layout::slotSpacing) * static_cast<float>(index);
    Object& holder = Placed(scene, group, name, {1.0f, 1.0f}, {0.0f, y}, Layout::slotSize, {1.0f, 1.0f});
    auto& presentor = holder.AddComponent<OfferSlotPresentor>();
    auto& slot = holder.AddComponent<OfferSlot>();
    // The index is the slot's place in the controller's array too, since the caller stores slot i
    // at position i.
    slot.index = index;
    slot.presentor = Handle<OfferSlotPresentor>(presentor);

    // Picture, button, icon and timer all hang on this child and not on the holder. Hiding it
    // leaves the holder active, and with it the slot and the presentor.
    Object& visual = UiObject(scene, name + " button", holder);
    visual.AddComponent<RectTransform>().Stretch();
    presentor.visual = Handle<Object>(visual);
    presentor.back = Handle<Image>(visual.AddComponent<Image>("ui/offer_slot"));
    visual.AddComponent<Button>().onClick.AddSceneListener([place = Handle<OfferSlot>(slot)] {
        if (place) place->HandleSlotClick();
    });
    Object& icon = Placed(scene, visual, name + " icon", {0.5f, 0.5f}, {0.0f, 8.0f}, Layout::slotIconSize);
    auto& iconImage = icon.AddComponent<Image>();
    // The icon lets touches through, so they land on the slot picture that carries the button.
    iconImage.raycastTarget = false;
    presentor.icon = Handle<Image>(iconImage);
    Object& timer = Placed(scene, visual, name + " timer", {0.5f, 0.0f}, {0.0f, 0.0f}, Layout::slotTimerSize, {0.5f, 0.0f});
    timer.AddComponent<Image>("ui/panel", Color::Hex(panelColor, 0.85f)).raycastTarget = false;
    Object& timerText = UiObject(scene, name + " timer text", timer);
    timerText.AddComponent<RectTransform>().Stretch();
    auto& text = timerText.AddComponent<Text>("", 20.0f);
    text.color = Color::Hex(paperColor);
    presentor.timer = Handle<Text>(text);
    presentor.timerBack = Handle<Object>(timer);
    return slot;
}

// What the preview's timer line says: how long the offer can still be taken, how long it lasts,
// or that it lasts for good.
std::string TimerCaptionKey(const Offer& offer) {
    // The order of the tests matters: an offer that can expire gets the "ends in" caption even if
    // its bonus would run for good once taken.
    if (offer.IsExpirable()) return "offer_endsIn";
    return offer.RunsForGood() ? "offer_forGood" : "offer_lasts";
}

// Builds the panel for one offer and leaves it hidden. The offer must already have its record,
// because the captions and the layout of the timer line are chosen here, once, from what it
// answers.
OfferPreviewPresentor& BuildPreview(Scene& scene, Object& canvas, Offer& offer, const OfferParams& params) {
    Object& panel = Placed(scene, canvas, "Offer preview " + params.ID, {0.5f, 0.5f}, {0.0f, 20.0f}, Layout::previewSize);
    panel.AddComponent<Image>("ui/panel", Color::Hex(panelColor, 0.95f));
    auto& preview = panel.AddComponent<OfferPreviewPresentor>();
    // Unlike in a slot, the visual is the very object that carries the presentor, so hiding the
    // preview deactivates the presentor's object as well.
    preview.visual = Handle<Object>(panel);
    preview.offer = &params;

    // The back is 24 units larger than the icon centred in it, which leaves a coloured rim of 12
    // on each side.
    Object& badge = Placed(scene, panel, "Offer preview icon back", {0.0f, 1.0f}, {110.0f, -110.0f},
                           Layout::previewIconSize + Vector2{24.0f, 24.0f});
    badge.AddComponent<Image>("ui/offer_slot", Color(params.color.r, params.color.g, params.color.b, params.color.a))
        .raycastTarget = false;
    Object& icon = Placed(scene, badge, "Offer preview icon", {0.5f, 0.5f}, {0.0f, 0.0f}, Layout::previewIconSize);
    icon.AddComponent<Image>("ui/" + params.icon).raycastTarget = false;

    // Clear of the close button in the corner.
    Line(scene, panel, "Offer title", TextKeys::OfferName(params.ID), {60.0f, 120.0f}, {360.0f, 50.0f}, 32.0f, paperColor,
         TextAlign::Left);
    Line(scene, panel, "Offer description", TextKeys::OfferDescription(params.ID), {90.0f, 40.0f}, {420.0f, 96.0f}, 24.0f,
         0xFFFFFF, TextAlign::Left);
    // False only for an offer that runs for good and cannot expire, the same case in which
    // TimerCaptionKey picks "offer_forGood". The caption then stands alone in the middle.
    // Otherwise it spans -310 to -10 and the time spans 10 to 210, so they meet with a gap of 20
    // around the centre.
    const bool timed = !offer.RunsForGood() || offer.IsExpirable();
    // The caption ends just left of the middle and the time starts just right of it.
    Line(scene, panel, "Offer timer caption", TimerCaptionKey(offer), {timed ? -160.0f : 0.0f, -50.0f}, {300.0f, 40.0f},
         26.0f, 0xD8D8D8, timed ? TextAlign::Right : TextAlign::Center);
    Text& timer = Line(scene, panel, "Offer timer", "", {110.0f, -50.0f}, {200.0f, 40.0f}, 28.0f, paperColor,
                       TextAlign::Left);
    // The timer text exists even for an untimed offer and is merely switched off, so the
    // presentor's handle has a target in both cases.
    timer.GetObject().SetActive(timed);
    preview.timer = Handle<Text>(timer);

    Object& take = Placed(scene, panel, "Take button", {0.5f, 0.0f}, {0.0f, 30.0f}, Layout::takeButtonSize, {0.5f, 0.0f});
    take.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.95f));
    Text& caption = Line(scene, take, "Take button label", "offer_take", {0.0f, 0.0f}, Layout::takeButtonSize, 30.0f,
                         inkColor);
    // This lookup relies on the label having been made with a key; Line attaches no LocalizedText
    // for an empty one. The presentor gets the localized component rather than the text, so it can
    // switch the caption by key.
    preview.takeCaption = Handle<LocalizedText>(caption.GetComponent<LocalizedText>());
    take.AddComponent<Button>().onClick.AddSceneListener([target = Handle<Offer>(offer)] {
        if (target) target->ActivateOffer();
    });

    Object& close = Placed(scene, panel, "Close button", {1.0f, 1.0f}, {-16.0f, -16.0f}, Layout::closeButtonSize,
                           {1.0f, 1.0f});
    close.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.95f));
    // The letter is written directly, with no key, so it stays the same in every language.
    Line(scene, close, "Close button label", "", {0.0f, 0.0f}, Layout::closeButtonSize, 30.0f, inkColor).text = "X";
    close.AddComponent<Button>().onClick.AddSceneListener([view = Handle<OfferPreviewPresentor>(preview)] {
        if (view) view->ClosePreview();
    });
    panel.SetActive(false);
    return preview;
}

// Adds the concrete offer class for a name and gives it what its bonus acts on: the hero for the
// skin and the hero's speed, the unit spawner for the three others. The caller gets the base class
// and fills in the shared fields.
Offer& AddOffer(Object& object, OfferName name, const VillageStreet& street, UnitSpawner& spawner) {
    switch (name) {
        case OfferName::SuperSkin: {
            auto& offer = object.AddComponent<Offer_SuperSkin>();
            offer.player = Handle<Player>(street.hero);
            return offer;
        }
        case OfferName::SpeedBoostHero: {
            auto& offer = object.AddComponent<Offer_SpeedBoostHero>();
            offer.player = Handle<Player>(street.hero);
            return offer;
        }
        case OfferName::Autoharvest: {
            auto& offer = object.AddComponent<Offer_AutoHarvest>();
            offer.spawner = Handle<UnitSpawner>(spawner);
            return offer;
        }
        case OfferName::SpeedBoostHarvesters: {
            auto& offer = object.AddComponent<Offer_SpeedBoostHarvesters>();
            offer.spawner = Handle<UnitSpawner>(spawner);
            return offer;
        }
        // Leaves the switch for the code below it, which also takes in a value outside the
        // enumerators, so every path returns an offer. A new offer name needs its own case, or it
        // would become the double harvest.
        case OfferName::DoubleAmount: break;
    }
    auto& offer = object.AddComponent<Offer_DoubleHarvestedResouces>();
    offer.spawner = Handle<UnitSpawner>(spawner);
    return offer;
}

}  // namespace

VillageOffers BuildVillageOffers(Scene& scene, Object& canvas, const VillageStreet& street, UnitSpawner& spawner,
                                 BalanceRecords& records) {
    VillageOffers built;
    // The group has room for three slots, each with its spacing, and grows downwards from its top
    // right corner. Hiding this one object hides all the slots.
    Object& group = Placed(scene, canvas, "Offer slots", {1.0f, 1.0f}, {-Layout::slotsRightMargin, Layout::slotsTop},
                           {Layout::slotSize.x, (Layout::slotSize.y + Layout::slotSpacing) * 3.0f}, {1.0f, 1.0f});
    built.slotsGroup = &group;
    Object& root = scene.CreateObject("Offers");
    auto& controller = root.AddComponent<OffersController>();
    controller.slotParams = &records.slot;
    for (int i = 0; i < OffersController::slotCount; ++i) {
        controller.allSlots[static_cast<std::size_t>(i)] = Handle<OfferSlot>(BuildSlot(scene, group, i));
    }

    // Collected during the loop and linked after it, so the table may list the two offers in
    // either order.
    Offer_SuperSkin* superSkin = nullptr;
    Offer_SpeedBoostHero* heroBoost = nullptr;
    for (const Layout::OfferPlace& place : Layout::offers) {
        const OfferParams* params = records.FindOffer(place.recordId);
        if (!params) {
            // An offer without a record is skipped whole: it gets no object, no preview, no entry
            // in the controller and no saved entity. The remaining offers are still built.
            Log::Error(std::string("No balance record for the offer ") + place.recordId + "; it is left out", &root);
            continue;
        }
        Object& object = scene.CreateObject(place.recordId, &root);
        Offer& offer = AddOffer(object, place.name, street, spawner);
        // Set before BuildPreview, which questions the offer about its timing.
        offer._params = params;
        offer.controller = Handle<OffersController>(controller);
        offer.preview = Handle<OfferPreviewPresentor>(BuildPreview(scene, canvas, offer, *params));
        controller.allOffers.emplace_back(&offer);
        // Entities follow the table's order, and the caller queues them for saving in that same
        // order.
        built.entities.push_back(&MarkSaved(object, place.recordId));
        if (place.name == OfferName::SuperSkin) superSkin = object.GetComponent<Offer_SuperSkin>();
        // AddOffer returns the base class, so the concrete type is looked up on the object again.
        if (place.name == OfferName::SpeedBoostHero) heroBoost = object.GetComponent<Offer_SpeedBoostHero>();
    }
    // The shop puts the golden armour on whenever the skin's bonus starts, restores included.
    if (superSkin) superSkin->heroSpeedBoost = Handle<Offer_SpeedBoostHero>(heroBoost);
    built.controller = &controller;
    built.superSkin = superSkin;
    return built;
}

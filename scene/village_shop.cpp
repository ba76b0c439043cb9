/*
 * Builds the shop window as a hidden tree of UI objects and wires it for use. A dimming root holds
 * a panel with tabs and a masked view, and inside that view a strip three views wide slides
 * sideways to show gems, gold or skins. Taps that open, close or switch sections go to the
 * ShopPresentor, while taps on a card's buy button go to the ShopController, which also holds a
 * handle to the presentor. The listeners keep handles and test them on every click. The root is
 * switched off at the end, so the window starts closed.
 */
#include <array>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/hero/player.h"
#include "game/shop/hero_offers.h"
#include "game/shop/shop_content.h"
#include "game/shop/shop_controller.h"
#include "game/shop/shop_presentor.h"
#include "game/startup/economy_settings.h"
#include "game/startup/localized_text.h"
#include "game/units/warriors_skin_name_holder.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

constexpr unsigned inkColor = 0x2A2118;
constexpr unsigned paperColor = 0xF4E3C1;
constexpr unsigned goldColor = 0xFFE08A;
// The view the sections slide in, in canvas units: wide enough for three cards, narrow enough for
// the narrowest window (16:9 at the 720-unit reference height is 1280 wide).
constexpr float viewWidth = 1100.0f;
// Cards 370 high leave 30 units above and below. The view's bottom sits 30 above the panel's, so
// its top is at 460 of the panel's 640, below the tab highlight, which ends at 491.
constexpr float viewHeight = 430.0f;
// Must equal the number of sections built below, since a section is exactly one view wide: 3 *
// 1100 gives a strip of 3300.
constexpr float stripWidthInViews = 3.0f;
constexpr float slideSpeed = 4400.0f;
// Measured between centres: tabs 230 wide leave gaps of 20.
constexpr float tabSpacing = 250.0f;
constexpr Vector2 tabSize{230.0f, 56.0f};
constexpr Vector2 cardSize{250.0f, 370.0f};
// Also between centres: three cards 250 wide span 2 * 290 + 250 = 830 of the 1100 wide view.
constexpr float cardSpacing = 290.0f;

// With the default pivot the position is the middle of the box; callers that measure from an edge
// or a corner pass their own pivot.
Object& Placed(Scene& scene, Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               Vector2 pivot = {0.5f, 0.5f}) {
    return PlacedUiObject(scene, parent, name, anchor, position, size, pivot);
}

// Centres a text in its parent. It takes no raycasts, so a label lying on a button does not
// swallow the button's taps. The Text is returned so that the caller can add a LocalizedText or
// fill in the content later.
Text& Caption(Scene& scene, Object& parent, const std::string& name, const std::string& content, float size,
              unsigned color, Vector2 position, Vector2 box) {
    Object& object = Placed(scene, parent, name, {0.5f, 0.5f}, position, box);
    auto& text = object.AddComponent<Text>(content, size);
    text.color = Color::Hex(color);
    text.raycastTarget = false;
    return text;
}

// Hands back two things: the Button as the result and its label through the caption reference. The
// label starts empty, so the caller must set the price or pass the label on. A null icon is
// allowed and leaves the label centred.
Button& CardButton(Scene& scene, Object& card, const std::string& name, Text*& caption, const char* icon) {
    Object& object = Placed(scene, card, name, {0.5f, 0.0f}, {0.0f, 44.0f}, {210.0f, 60.0f});
    object.AddComponent<Image>("ui/button", Color::Hex(0xFFFFFF, 0.95f));
    // With an icon centred at -62 the label moves 16 units right to make room for it.
    const float textX = icon ? 16.0f : 0.0f;
    caption = &Caption(scene, object, name + " label", "", 26.0f, inkColor, {textX, 0.0f}, {150.0f, 50.0f});
    if (icon) {
        Object& mark = Placed(scene, object, name + " icon", {0.5f, 0.5f}, {-62.0f, 0.0f}, {34.0f, 34.0f});
        mark.AddComponent<Image>(icon).raycastTarget = false;
    }
    return object.AddComponent<Button>();
}

// One good on offer: its picture, what it holds, and the button that buys it.
struct Card {
    // Stays null on a card with a localized title, so it may be used for the gem and gold packs
    // but not for the skins.
    Text* amount = nullptr;
    // Set on every card by CardButton, but empty until a price is written to it.
    Text* price = nullptr;
    Button* buy = nullptr;
};

// "Owned" over a skin's button, hidden until the skin is.
Object& OwnedMark(Scene& scene, Button& button) {
    Object& mark = UiObject(scene, button.GetObject().Name() + " owned", button.GetObject());
    mark.AddComponent<RectTransform>().Stretch(4.0f);
    // Covers the look of the button without taking raycasts, so the mark itself does not stop a
    // tap.
    mark.AddComponent<Image>("white", Color::Hex(0xB8E0A0)).raycastTarget = false;
    Text& caption = Caption(scene, mark, button.GetObject().Name() + " owned label", "", 24.0f, inkColor, {0.0f, 0.0f},
                            {180.0f, 46.0f});
    caption.GetObject().AddComponent<LocalizedText>().key = "shop_owned";
    mark.SetActive(false);
    return mark;
}

// Column 0, 1 or 2 puts the card at x -290, 0 or 290 from the section's middle. An empty titleKey
// makes a pack card with a number, any other key a card with a localized title. A null priceIcon
// leaves the price without a picture.
Card BuildCard(Scene& scene, Object& section, const std::string& name, int column, const char* picture,
               const std::string& titleKey, const char* priceIcon) {
    Object& card = Placed(scene, section, name, {0.5f, 0.5f}, {cardSpacing * static_cast<float>(column - 1), 0.0f},
                          cardSize);
    card.AddComponent<Image>("ui/panel", Color::Hex(paperColor));
    // A bigger pack shows a bigger heap.
    const float side = picture == std::string("ui/icon_gem") || picture == std::string("ui/icon_gold")
                           ? 90.0f + 30.0f * static_cast<float>(column)
                           : 150.0f;
    // The side is 90, 120 or 150 for gems and gold by column, and 150 for other pictures. Even the
    // largest spans 25 to 175 below the card's top, clear of the text, which starts at 180 or
    // lower.
    Object& art = Placed(scene, card, name + " picture", {0.5f, 1.0f}, {0.0f, -100.0f}, {side, side});
    art.AddComponent<Image>(picture).raycastTarget = false;
    Card made;
    if (titleKey.empty()) {
        made.amount = &Caption(scene, card, name + " amount", "0", 40.0f, inkColor, {0.0f, -30.0f}, {220.0f, 56.0f});
    } else {
        Text& title = Caption(scene, card, name + " title", "", 24.0f, inkColor, {0.0f, -30.0f}, {230.0f, 70.0f});
        title.GetObject().AddComponent<LocalizedText>().key = titleKey;
    }
    // Fills two members at once: the button is returned and the price label is written through the
    // reference.
    made.buy = &CardButton(scene, card, name + " button", made.price, priceIcon);
    return made;
}

// Sections are all placed at the strip's left edge; spreading them side by side is left to the
// strip's HorizontalLayoutGroup.
Object& BuildSection(Scene& scene, Object& strip, const std::string& name) {
    Object& section = UiObject(scene, name, strip);
    section.AddComponent<RectTransform>().Place({0.0f, 0.5f}, {0.0f, 0.0f}, {viewWidth, viewHeight}, {0.0f, 0.5f});
    return section;
}

Button& TextButton(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 anchor,
                   Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return UiTextButton(scene, parent, name, key, anchor, position, size, pivot, 24.0f, 0.92f);
}

// Binds a buy button to one controller call. The handle and the action are captured by value
// because the listener outlives this call, and a click is dropped if the handle no longer yields a
// controller.
template <class Action>
void OnClick(Button& button, Handle<ShopController> shop, Action action) {
    button.onClick.AddSceneListener([shop, action] {
        if (ShopController* controller = shop.Get()) action(*controller);
    });
}

}  // namespace

// Components are added first and get their fields afterwards, so this relies on the scene's
// creation batch: a creation hook that ran at once would find empty handles. The returned pointers
// refer to objects that the scene holds.
VillageShop BuildVillageShop(Scene& scene, Object& canvas, const VillageShopParts& parts) {
    // The shop's button stands beside the gems counter, where a player looks for more gems.
    const float y = -20.0f - (Layout::counterSize.y + 8.0f) * 3.0f;
    // y skips three rows of counter height plus an 8 unit gap under a top margin of 20; a counter
    // 50 high would give -194. The button is a child of the canvas, not of the shop root, so it
    // stays when the window is hidden.
    Button& open = TextButton(scene, canvas, "Shop button", "shop_title", {0.0f, 1.0f},
                              {20.0f + Layout::counterSize.x + 10.0f, y}, {130.0f, Layout::counterSize.y}, {0.0f, 1.0f});

    Object& root = UiObject(scene, "Shop", canvas);
    root.AddComponent<RectTransform>().Stretch();
    // The backdrop takes every tap, so the street underneath does not react while the shop is open.
    root.AddComponent<Image>("white", Color::Hex(0x0C1018, 0.6f));
    // On the narrowest canvas, 1280 by 720, this leaves 50 units at the sides and top and 30 at
    // the bottom.
    Object& panel = Placed(scene, root, "Shop panel", {0.5f, 0.5f}, {0.0f, -10.0f}, {1180.0f, 640.0f});
    panel.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.97f));
    Text& title = Caption(scene, panel, "Shop title", "", 36.0f, goldColor, {0.0f, 285.0f}, {500.0f, 50.0f});
    title.GetObject().AddComponent<LocalizedText>().key = "shop_title";
    Button& close = TextButton(scene, panel, "Shop close button", "shop_close", {1.0f, 1.0f}, {-24.0f, -20.0f},
                               {150.0f, 52.0f}, {1.0f, 1.0f});

    auto& presentor = root.AddComponent<ShopPresentor>();
    presentor.visual = Handle<Object>(root);
    presentor.viewWidth = viewWidth;
    // The distance from the first tab's centre at -250 to the last one's at 250, so 500. It has to
    // follow the tab positions set below.
    presentor.choiceLightPositionRange = 2.0f * tabSpacing;

    // The tabs, with the highlight under the chosen one.
    const std::array<const char*, 3> tabKeys = {"shop_gems", "shop_gold", "shop_skins"};
    // The names, the keys and the listeners below share one index order: 0 gems, 1 gold, 2 skins.
    // Reordering one of them alone would make a tab open the wrong section.
    const std::array<const char*, 3> tabNames = {"Gems tab", "Gold tab", "Skins tab"};
    std::array<Button*, 3> tabs{};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i] = &TextButton(scene, panel, tabNames[i], tabKeys[i], {0.5f, 1.0f},
                              {tabSpacing * (static_cast<float>(i) - 1.0f), -110.0f}, tabSize);
    }
    // Starts under the middle tab and is moved through the presentor's handle. It lies 3 units
    // below the tabs, whose lower edge is 138 under the panel's top.
    Object& light = Placed(scene, panel, "Shop tab highlight", {0.5f, 1.0f}, {0.0f, -145.0f}, {tabSize.x, 8.0f});
    light.AddComponent<Image>("white", Color::Hex(goldColor)).raycastTarget = false;
    presentor.choiceLight = Handle<RectTransform>(light.GetComponent<RectTransform>());

    // The view and the strip of the three sections.
    Object& view = Placed(scene, panel, "Shop scroll", {0.5f, 0.0f}, {0.0f, 30.0f}, {viewWidth, viewHeight}, {0.5f, 0.0f});
    // Cuts off the neighbouring sections, which would otherwise show beyond the view, since the
    // strip is three times as wide.
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.vertical = false;
    // Left edges coincide, so x 0 shows the first section, -1100 the second and -2200 the third.
    Object& strip = Placed(scene, view, "Shop sections", {0.0f, 0.0f}, {0.0f, 0.0f},
                           {viewWidth * stripWidthInViews, viewHeight}, {0.0f, 0.0f});
    // The strip takes a press (to stop sliding) but lets the drag reach the scroll view.
    strip.AddComponent<Image>("white", Color::Hex(0x000000, 0.0f));
    strip.AddComponent<HorizontalLayoutGroup>();
    scroll.content = strip.GetComponent<RectTransform>();
    auto& content = strip.AddComponent<ShopContent>();
    content.speed = slideSpeed;
    // Has to agree with the strip's real width above; both come from the same constant.
    content.sizeCoeficient = stripWidthInViews;
    content.viewWidth = viewWidth;
    presentor.scroll = Handle<ScrollView>(scroll);
    presentor.content = Handle<ShopContent>(content);
    presentor.sectionsRow = Handle<HorizontalLayoutGroup>(strip.GetComponent<HorizontalLayoutGroup>());

    // Created in the same order as the tabs, which is the order they take in the row.
    Object& gems = BuildSection(scene, strip, "Gems section");
    Object& gold = BuildSection(scene, strip, "Gold section");
    Object& skins = BuildSection(scene, strip, "Skins section");
    presentor.gemsSection = Handle<Object>(gems);
    presentor.goldSection = Handle<Object>(gold);
    presentor.skinsSection = Handle<Object>(skins);

    const StoreSettings& store = parts.store;
    const Card smallGems = BuildCard(scene, gems, "Small gems pack", 0, "ui/icon_gem", "", nullptr);
    const Card mediumGems = BuildCard(scene, gems, "Medium gems pack", 1, "ui/icon_gem", "", nullptr);
    const Card bigGems = BuildCard(scene, gems, "Big gems pack", 2, "ui/icon_gem", "", nullptr);
    // Gem packs show a ready price text from the store settings, written once here.
    smallGems.price->text = store.smallGemsPack.priceText;
    mediumGems.price->text = store.mediumGemsPack.priceText;
    bigGems.price->text = store.bigGemsPack.priceText;
    // Gold packs are priced in gems, hence the icon. Their price labels stay empty here and are
    // handed to the presentor below.
    const Card smallGold = BuildCard(scene, gold, "Small gold pack", 0, "ui/icon_gold", "", "ui/icon_gem");
    const Card mediumGold = BuildCard(scene, gold, "Medium gold pack", 1, "ui/icon_gold", "", "ui/icon_gem");
    const Card bigGold = BuildCard(scene, gold, "Big gold pack", 2, "ui/icon_gold", "", "ui/icon_gem");
    // These cards have a title key, so their amount is null and is not passed on.
    const Card heroSkin = BuildCard(scene, skins, "Hero skin", 0, "figures/hat_hero_war", "shop_skin_hero", nullptr);
    const Card knightSkin = BuildCard(scene, skins, "Knight skin", 1, "figures/hat_knight_gold", "shop_skin_knight", nullptr);
    const Card archerSkin = BuildCard(scene, skins, "Archer skin", 2, "figures/hat_archer_forest", "shop_skin_archer", nullptr);
    heroSkin.price->text = store.heroSkin.priceText;
    knightSkin.price->text = store.knightSkin.priceText;
    archerSkin.price->text = store.archerSkin.priceText;

    presentor.smallGemsPackTitle = Handle<Text>(smallGems.amount);
    presentor.mediumGemsPackTitle = Handle<Text>(mediumGems.amount);
    presentor.bigGemsPackTitle = Handle<Text>(bigGems.amount);
    // The presentor's "coins" titles belong to the gold cards.
    presentor.smallCoinsPackTitle = Handle<Text>(smallGold.amount);
    presentor.mediumCoinsPackTitle = Handle<Text>(mediumGold.amount);
    presentor.bigCoinsPackTitle = Handle<Text>(bigGold.amount);
    presentor.smallGoldPackPriceTitle = Handle<Text>(smallGold.price);
    presentor.mediumGoldPackPriceTitle = Handle<Text>(mediumGold.price);
    presentor.bigGoldPackPriceTitle = Handle<Text>(bigGold.price);
    // First, second and third mean hero, knight and archer here and for the owned marks; a button
    // and its mark must keep the same number.
    presentor.firstSkinPurchase = Handle<Button>(heroSkin.buy);
    presentor.secondSkinPurchase = Handle<Button>(knightSkin.buy);
    presentor.thirdSkinPurchase = Handle<Button>(archerSkin.buy);
    presentor.firstSkinOwnedMark = Handle<Object>(OwnedMark(scene, *heroSkin.buy));
    presentor.secondSkinOwnedMark = Handle<Object>(OwnedMark(scene, *knightSkin.buy));
    presentor.thirdSkinOwnedMark = Handle<Object>(OwnedMark(scene, *archerSkin.buy));

    // Stands outside the shop root, so hiding the window does not deactivate the controller.
    Object& controllerObject = scene.CreateObject("Shop controller");
    auto& shop = controllerObject.AddComponent<ShopController>();
    shop.presentor = Handle<ShopPresentor>(presentor);
    shop.skinNameHolder = Handle<WarriorsSkinNameHolder>(parts.skinNames);
    shop.player = Handle<Player>(parts.hero);
    shop.superSkin = Handle<Offer_SuperSkin>(parts.superSkin);
    shop.settings = parts.settings;
    shop.store = store;

    // Handles for the listeners to copy; capturing the local references instead would leave them
    // dangling after the return.
    const Handle<ShopController> controller(shop);
    const Handle<ShopPresentor> view_(presentor);
    // Opening always lands on the gems section, through a different call from the one the gems tab
    // makes.
    open.onClick.AddSceneListener([view_] {
        if (ShopPresentor* shown = view_.Get()) shown->OpenGemsSection();
    });
    close.onClick.AddSceneListener([view_] {
        if (ShopPresentor* shown = view_.Get()) shown->Close();
    });
    tabs[0]->onClick.AddSceneListener([view_] {
        if (ShopPresentor* shown = view_.Get()) shown->ChooseGemsSection();
    });
    tabs[1]->onClick.AddSceneListener([view_] {
        if (ShopPresentor* shown = view_.Get()) shown->ChooseGoldSection();
    });
    tabs[2]->onClick.AddSceneListener([view_] {
        if (ShopPresentor* shown = view_.Get()) shown->ChooseSkinsSection();
    });
    OnClick(*smallGems.buy, controller, [](ShopController& c) { c.PurchaseSmallGemsPack(); });
    OnClick(*mediumGems.buy, controller, [](ShopController& c) { c.PurchaseMediumGemsPack(); });
    OnClick(*bigGems.buy, controller, [](ShopController& c) { c.PurchaseBigGemsPack(); });
    OnClick(*smallGold.buy, controller, [](ShopController& c) { c.TryPurchaseSmallCoinPack(); });
    OnClick(*mediumGold.buy, controller, [](ShopController& c) { c.TryPurchaseMediumCoinPack(); });
    OnClick(*bigGold.buy, controller, [](ShopController& c) { c.TryPurchaseBigCoinPack(); });
    OnClick(*heroSkin.buy, controller, [](ShopController& c) { c.PurchaseHeroSkin(); });
    OnClick(*knightSkin.buy, controller, [](ShopController& c) { c.PurchaseKnightSkin(); });
    OnClick(*archerSkin.buy, controller, [](ShopController& c) { c.PurchaseArcherSkin(); });
    // Done after the wiring; from here the open button reaches the presentor through its handle
    // although the root is inactive.
    root.SetActive(false);

    VillageShop made;
    made.controller = &shop;
    made.button = &open.GetObject();
    // The text is the identifier for saving, so changing it would part the shop from what was
    // saved under it.
    made.entity = &MarkSaved(controllerObject, "shop");
    return made;
}

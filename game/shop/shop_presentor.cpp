/*
 * Shows and hides the shop panel, steers its strip of sections and writes its labels. Opening puts
 * the strip on a section at once, while the Choose methods only set a target that the strip slides
 * to over the following frames. While the panel is open, LateUpdate turns the scroll position into
 * the highlight's place, so the tab methods don't move the highlight themselves. Handles are
 * resolved at each use, and a part that is missing is skipped.
 */
#include "game/shop/shop_presentor.h"

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/shop/shop_content.h"

void ShopPresentor::OnCreate() {
    // A tenth of the view on each side of the row and twice that between sections, rounded half to
    // even, so that each section stands in the middle of the view when the strip rests on it.
    const float padding = std::nearbyint(viewWidth * 0.1f);
    // With a view of 1280 the padding is 128, the spacing 256 and each section 1024 wide. The
    // sections then start at 128, 1408 and 2688, exactly one view width apart, so moving the strip
    // by 1280 centres the next one. Changing one of these three values alone breaks that step.
    if (Engine::HorizontalLayoutGroup* row = sectionsRow.Get()) {
        row->paddingLeft = padding;
        row->spacing = 2.0f * padding;
    }
    for (const Engine::Handle<Engine::Object>& section : {gemsSection, goldSection, skinsSection}) {
        Engine::Object* object = section.Get();
        Engine::RectTransform* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect) rect->sizeDelta.x = viewWidth - 2.0f * padding;
    }
}

// A missing panel counts as closed, which also keeps LateUpdate from moving the highlight.
bool ShopPresentor::IsOpen() const {
    const Engine::Object* panel = visual.Get();
    return panel && panel->ActiveSelf();
}

void ShopPresentor::Open(float highlight) {
    if (Engine::Object* panel = visual.Get()) panel->SetActive(true);
    PutChoiceLight(highlight);
}

// The highlight is set along with the strip so that it is right before the next LateUpdate. Half
// the range to the left is what UpdateContentPosition gives for x = 0; with a range of 600 that is
// -300.
void ShopPresentor::OpenGemsSection() {
    Open(-0.5f * choiceLightPositionRange);
    if (ShopContent* strip = content.Get()) strip->HardSetSection(ShopSection::gems);
}

// Gold is the middle section, so its highlight sits at 0, as UpdateContentPosition gives for x =
// 0.5.
void ShopPresentor::OpenGoldSection() {
    Open(0.0f);
    if (ShopContent* strip = content.Get()) strip->HardSetSection(ShopSection::gold);
}

void ShopPresentor::Close() {
    // Ends a slide still under way, so that no pending target outlives the closing of the panel.
    if (ShopContent* strip = content.Get()) strip->StopMovingToChosenSection();
    if (Engine::Object* panel = visual.Get()) panel->SetActive(false);
}

void ShopPresentor::ChooseGemsSection() {
    if (ShopContent* strip = content.Get()) strip->SetTargetPosition(ShopSection::gems);
}

void ShopPresentor::ChooseGoldSection() {
    if (ShopContent* strip = content.Get()) strip->SetTargetPosition(ShopSection::gold);
}

void ShopPresentor::ChooseSkinsSection() {
    if (ShopContent* strip = content.Get()) strip->SetTargetPosition(ShopSection::skins);
}

// Shifts the 0 to 1 position so that the middle falls on 0, then scales it: with a range of 600, x
// = 0 gives -300, 0.5 gives 0 and 1 gives 300. The y value is not used.
void ShopPresentor::UpdateContentPosition(Engine::Vector2 positionValue) {
    PutChoiceLight((positionValue.x - 0.5f) * choiceLightPositionRange);
}

void ShopPresentor::LateUpdate() {
    if (const Engine::ScrollView* view = scroll.Get(); view && IsOpen()) UpdateContentPosition(view->NormalizedPosition());
}

void ShopPresentor::PutChoiceLight(float x) {
    if (Engine::RectTransform* light = choiceLight.Get()) light->anchoredPosition.x = x;
}

// Reached both after a purchase and from the controller's Setup for skins already owned; repeating
// the call leaves the same result.
void ShopPresentor::HandleBuyingFirstSkin() { Disable(firstSkinPurchase, firstSkinOwnedMark); }
void ShopPresentor::HandleBuyingSecondSkin() { Disable(secondSkinPurchase, secondSkinOwnedMark); }
void ShopPresentor::HandleBuyingThirdSkin() { Disable(thirdSkinPurchase, thirdSkinOwnedMark); }

void ShopPresentor::SetGemsItemsTitles(int small, int medium, int big) {
    Write(smallGemsPackTitle, small);
    Write(mediumGemsPackTitle, medium);
    Write(bigGemsPackTitle, big);
}

void ShopPresentor::SetGoldItemsTitles(int small, int medium, int big) {
    Write(smallCoinsPackTitle, small);
    Write(mediumCoinsPackTitle, medium);
    Write(bigCoinsPackTitle, big);
}

void ShopPresentor::SetGoldItemsPriceTitles(int small, int medium, int big) {
    Write(smallGoldPackPriceTitle, small);
    Write(mediumGoldPackPriceTitle, medium);
    Write(bigGoldPackPriceTitle, big);
}

void ShopPresentor::Write(const Engine::Handle<Engine::Text>& label, int value) {
    if (Engine::Text* text = label.Get()) text->text = std::to_string(value);
}

// The button is made unresponsive but not hidden, since the owned mark is shown over it.
void ShopPresentor::Disable(const Engine::Handle<Engine::Button>& button, const Engine::Handle<Engine::Object>& ownedMark) {
    if (Engine::Button* shown = button.Get()) shown->interactable = false;
    if (Engine::Object* mark = ownedMark.Get()) mark->SetActive(true);
}

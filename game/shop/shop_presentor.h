#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine
class ShopContent;

// The shop's full-screen panel: the section tabs with their highlight, the strip of sections in
// its scroll view, and the labels of the packs. It shows what the shop controller tells it.
class ShopPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> visual;
    Engine::Handle<Engine::ScrollView> scroll;
    Engine::Handle<Engine::RectTransform> choiceLight;
    Engine::Handle<ShopContent> content;
    float choiceLightPositionRange = 600.0f;
    Engine::Handle<Engine::Object> gemsSection;
    Engine::Handle<Engine::Object> goldSection;
    Engine::Handle<Engine::Object> skinsSection;
    Engine::Handle<Engine::Text> smallGemsPackTitle;
    Engine::Handle<Engine::Text> mediumGemsPackTitle;
    Engine::Handle<Engine::Text> bigGemsPackTitle;
    Engine::Handle<Engine::Text> smallCoinsPackTitle;
    Engine::Handle<Engine::Text> mediumCoinsPackTitle;
    Engine::Handle<Engine::Text> bigCoinsPackTitle;
    Engine::Handle<Engine::Text> smallGoldPackPriceTitle;
    Engine::Handle<Engine::Text> mediumGoldPackPriceTitle;
    Engine::Handle<Engine::Text> bigGoldPackPriceTitle;
    Engine::Handle<Engine::Button> firstSkinPurchase;
    Engine::Handle<Engine::Button> secondSkinPurchase;
    Engine::Handle<Engine::Button> thirdSkinPurchase;
    // Shown over each skin's button once the skin is owned, in place of its price.
    Engine::Handle<Engine::Object> firstSkinOwnedMark;
    Engine::Handle<Engine::Object> secondSkinOwnedMark;
    Engine::Handle<Engine::Object> thirdSkinOwnedMark;
    // The row that holds the three sections, padded by a tenth of the view's width each side.
    Engine::Handle<Engine::HorizontalLayoutGroup> sectionsRow;
    // The width of the view the strip slides in (canvas units); the padding follows it.
    float viewWidth = 1280.0f;

    void OpenGemsSection();
    void OpenGoldSection();
    void Close();
    bool IsOpen() const;

    void ChooseGemsSection();
    void ChooseGoldSection();
    void ChooseSkinsSection();
    // Follows the strip: x runs from 0 (gems) to 1 (skins).
    void UpdateContentPosition(Engine::Vector2 positionValue);

    void HandleBuyingFirstSkin();
    void HandleBuyingSecondSkin();
    void HandleBuyingThirdSkin();

    void SetGemsItemsTitles(int small, int medium, int big);
    void SetGoldItemsTitles(int small, int medium, int big);
    void SetGoldItemsPriceTitles(int small, int medium, int big);

    void OnCreate() override;
    // The highlight follows the strip, whether a tab slides it or the player drags it.
    void LateUpdate() override;

private:
    void Open(float highlight);
    void PutChoiceLight(float x);
    static void Write(const Engine::Handle<Engine::Text>& label, int value);
    static void Disable(const Engine::Handle<Engine::Button>& button, const Engine::Handle<Engine::Object>& ownedMark);
};

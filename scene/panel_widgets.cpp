/*
 * Assembles panel pieces as child objects, starting from two builders: a rectangle placed from its
 * parent's centre and a text stretched over its parent. Both copy the parent's layer, so a whole
 * subtree follows the layer of the object it is built under. Buttons combine the two, and the pair
 * of skip buttons combines two buttons. Callers get references or pointers to the new parts and
 * fill in captions, listeners and keys themselves.
 */
#include "scene/panel_widgets.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/startup/localized_text.h"
#include "scene/village_parts.h"

using namespace Engine;

namespace PanelWidgets {

Object& PanelLabel(Scene& scene, Object& parent, const std::string& name, float height, Vector2 size, int order) {
    Object& label = WorldLabel(scene, parent, name, height, size);
    // WorldLabel must return an object that carries a Canvas, as the pointer is used without a
    // test.
    label.GetComponent<Canvas>()->sortingOrder = order;
    return label;
}

Text& AddText(Scene& scene, Object& parent, const std::string& name, const std::string& content, float size,
              unsigned color) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer(parent.Layer());
    object.AddComponent<RectTransform>().Stretch();
    auto& text = object.AddComponent<Text>(content, size);
    text.color = Color::Hex(color);
    // Texts take no taps, so a caption stretched over a button does not cover the button's own
    // image.
    text.raycastTarget = false;
    return text;
}

Object& PanelPart(Scene& scene, Object& panel, const std::string& name, Vector2 position, Vector2 size) {
    Object& object = scene.CreateObject(name, &panel);
    object.SetLayer(panel.Layer());
    object.AddComponent<RectTransform>().Place({0.5f, 0.5f}, position, size);
    return object;
}

LocalizedText& AddLocalizedText(Scene& scene, Object& parent, const std::string& name, const std::string& key,
                                float size, unsigned color) {
    Text& text = AddText(scene, parent, name, "", size, color);
    auto& localized = text.GetObject().AddComponent<LocalizedText>();
    localized.key = key;
    return localized;
}

Button& PanelButton(Scene& scene, Object& panel, const std::string& name, Vector2 position, unsigned color,
                    Text** caption, Vector2 size) {
    // The button is on the interface layer only if `panel` is, because the layer is copied from
    // there.
    Object& object = PanelPart(scene, panel, name, position, size);
    object.AddComponent<Image>("ui/button", Color::Hex(color));
    Text& text = AddText(scene, object, name + " caption", "", 28.0f);
    // Pass null for `caption` when the text is not needed; the caption starts empty either way.
    if (caption) *caption = &text;
    return object.AddComponent<Button>();
}

Object& SkipButtons(Scene& scene, Object& buttons, const std::string& pairName, const std::string& what,
                    std::function<void()> forGems, std::function<void()> forVideo, Text*& price) {
    // With the default 210 wide buttons centred at -110 and 110, the pair covers -215 to -5 and 5
    // to 215: a gap of 10 between them and 5 to spare at each side of the 440.
    Object& skips = PanelPart(scene, buttons, pairName, {0.0f, 0.0f}, {440.0f, 70.0f});
    Text* gemsCaption = nullptr;
    // `what` is joined straight to "for", so it must be empty or end with a space: "wait " gives
    // "Skip wait for gems button".
    Button& gems = PanelButton(scene, skips, "Skip " + what + "for gems button", {-110.0f, 0.0f}, 0xFFFFFF, &gemsCaption);
    gems.onClick.AddSceneListener(std::move(forGems));
    // Replaces the stretched placement with a box centred 18 to the right, because the gem icon
    // takes -55 to -25 on the left.
    gemsCaption->GetObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {18.0f, 0.0f}, {120.0f, 56.0f});
    Object& gem = PanelPart(scene, gems.GetObject(), "Gem icon", {-40.0f, 0.0f}, {30.0f, 30.0f});
    gem.AddComponent<Image>("white", Color::Hex(0x6FD3F0)).raycastTarget = false;
    Text* videoCaption = nullptr;
    Button& video = PanelButton(scene, skips, "Skip " + what + "for video button", {110.0f, 0.0f}, 0xE07A5F, &videoCaption);
    videoCaption->fontSize = 20.0f;
    videoCaption->GetObject().AddComponent<LocalizedText>().key = "button_watch";
    video.onClick.AddSceneListener(std::move(forVideo));
    price = gemsCaption;
    return skips;
}

}  // namespace PanelWidgets

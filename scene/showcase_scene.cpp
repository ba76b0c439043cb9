/*
 * Fills a scene with one example of each kind of drawable and interface object. Loading makes the
 * render settings first, then the world of sprites and figures, then the screen canvas with its
 * button and fill bar. Small helpers create an object, place it and return the component or object
 * that the caller goes on to adjust. Movement, click counting and the bar's sweep come from
 * components attached here, which get their values and pointers right after they are added.
 */
#include "scene/showcase_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/showcase_walker.h"
#include "scene/showcase_widgets.h"

using namespace Engine;

namespace {

constexpr float CameraSize = 5.0f;
constexpr float UiReferenceHeight = 720.0f;

// `order` ranks sprites within one layer; the layer itself comes first, so a high order in
// "Background" does not lift a sprite over "Units".
SpriteRenderer& Sprite(Scene& scene, const char* name, const char* picture, Vector3 position, Vector2 size,
                       const char* layer, int order) {
    Object& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>(picture, size);
    sprite.SetSortingLayerName(layer);
    sprite.SetSortingOrder(order);
    return sprite;
}

Figure& AddFigure(Scene& scene, FigureLibrary& figures, const char* name, const char* data, const char* skin,
                  Vector3 position, const char* layer, const char* animation, bool loop) {
    Object& object = scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& figure = object.AddComponent<Figure>(figures.Get(data), skin);
    figure.SetSortingLayerName(layer);
    // The base animation goes on track 0, which leaves track 1 free for the gesture that
    // ShowcaseWalker lays over the hero's walk.
    figure.State().SetAnimation(0, animation, loop);
    return figure;
}

// `anchor` is a share of the parent, from {0, 0} at the lower left to {1, 1} at the upper right,
// and `position` is an offset from it. Elements anchored at the top or right therefore use
// negative offsets to come into the screen, such as the title's y of -50.
Object& UiObject(Scene& scene, const char* name, Object& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer("UI");
    object.AddComponent<RectTransform>().Place(anchor, position, size);
    return object;
}

// Has no place or size of its own: it stretches over `parent`, so the parent's rectangle decides
// where the text goes.
Text& Label(Scene& scene, Object& parent, std::string text, float size, Color color = Color::White()) {
    Object& object = scene.CreateObject("Label", &parent);
    object.SetLayer("UI");
    object.AddComponent<RectTransform>().Stretch();
    auto& label = object.AddComponent<Text>(std::move(text), size);
    label.color = color;
    return label;
}

void WorldLabel(Scene& scene, Object* parent, Vector3 position, std::string text) {
    Object& object = scene.CreateObject("World label", parent);
    // The position is local: in world units from the scene's origin when `parent` is null, and
    // relative to the parent otherwise, so the label moves along with it.
    object.GetTransform().SetLocalPosition(position);
    auto& canvas = object.AddComponent<Canvas>(CanvasMode::WorldSpace);
    // At 0.01 world units per canvas unit, the 260 by 44 plate below measures 2.6 by 0.44 in the
    // world, and the text size of 26 is on the same scale.
    canvas.worldUnitsPerUnit = 0.01f;
    object.AddComponent<RectTransform>().sizeDelta = {260, 44};
    object.AddComponent<Image>("", Color::Hex(0x000000, 0.45f)).raycastTarget = false;
    Label(scene, object, std::move(text), 26.0f);
}

void BuildWorld(Scene& scene, FigureLibrary& figures) {
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 2.6f, -10.0f});
    cameraObject.AddComponent<Camera>(CameraSize);

    Sprite(scene, "Ground", "ground", {0.0f, -1.4f, 0.0f}, {20.0f, 2.8f}, "Background", 0);
    Sprite(scene, "Tree left", "tree", {-7.4f, 1.4f, 0.0f}, {2.4f, 3.6f}, "Background", 1);
    Sprite(scene, "Tree right", "tree", {4.2f, 1.6f, 0.0f}, {2.6f, 4.0f}, "Background", 1);

    // The stack: created front to back, drawn by layer and order in layer.
    Sprite(scene, "Blue (Foreground)", "box_blue", {-5.3f, 0.7f, 0.0f}, {1.4f, 1.4f}, "Foreground", 0);
    Sprite(scene, "Green (Units 1)", "box_green", {-5.9f, 1.3f, 0.0f}, {1.4f, 1.4f}, "Units", 1);
    Sprite(scene, "Red (Units 2)", "box_red", {-6.5f, 0.9f, 0.0f}, {1.4f, 1.4f}, "Units", 2).SetFlipX(true);
    // Made last but drawn at the back, because "Default" comes before the other layers of the
    // stack. From back to front the result is crate, green, red, blue; green and red share "Units"
    // and are told apart by their orders 1 and 2.
    Sprite(scene, "Crate (Default)", "crate", {-7.0f, 0.5f, 0.0f}, {1.4f, 1.4f}, "Default", 0);
    WorldLabel(scene, nullptr, {-6.1f, 2.5f, 0.0f}, "sorted stack");

    // "Units_following" comes after "Units" in the layer list, so the hero passes in front of the
    // settler at -1.2 and the enemy at 1.6, which both stand on its way.
    Figure& hero = AddFigure(scene, figures, "Hero", "hero", "main", {-4.0f, 0.0f, 0.0f}, "Units_following", "walk", true);
    auto& walker = hero.GetObject().AddComponent<ShowcaseWalker>();
    // Narrows the walker's default range of -4 to 4. The right end at 3 stops the hero short of
    // the knight at 5.6, and its start at -4 lies half a unit outside the left end.
    walker.leftX = -3.5f;
    walker.rightX = 3.0f;
    // As a child of the hero, the label keeps 2.4 above the hero's origin throughout the patrol.
    WorldLabel(scene, &hero.GetObject(), {0.0f, 2.4f, 0.0f}, "Hero / Герой");

    Figure& knight = AddFigure(scene, figures, "Knight", "knight", "gold", {5.6f, 0.0f, 0.0f}, "Units", "idle", true);
    // A negative scale mirrors the figure, so the knight and the archer face the other way from
    // the rest.
    knight.SetScaleX(-1.0f);
    knight.SetMaterial(Material::Outlined);
    AddFigure(scene, figures, "Archer", "archer", "forest", {7.2f, 0.0f, 0.0f}, "Units", "attack", true).SetScaleX(-1.0f);
    AddFigure(scene, figures, "Settler", "settler", "default", {-1.2f, 0.0f, 0.0f}, "Units", "mining", true);
    // The one animation here that does not loop: the death plays through a single time.
    AddFigure(scene, figures, "Enemy", "enemy", "default", {1.6f, 0.0f, 0.0f}, "Units", "death", false);
}

void BuildScreenUi(Scene& scene) {
    Object& root = scene.CreateObject("Screen canvas");
    root.SetLayer("UI");
    // Screen sizes and offsets below are in units of a canvas 720 high, not in pixels of the
    // actual window.
    root.AddComponent<Canvas>().referenceHeight = UiReferenceHeight;
    scene.CreateObject("Event system").AddComponent<EventSystem>();

    Object& title = UiObject(scene, "Title", root, {0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 64.0f});
    Label(scene, title, "Vastholm — Вастхольм", 48.0f, Color::Hex(0xFFE9A8));
    Object& subtitle = UiObject(scene, "Subtitle", root, {0.5f, 1.0f}, {0.0f, -100.0f}, {900.0f, 32.0f});
    Label(scene, subtitle, "Latin and Cyrillic: Aa Bb — Бб Жж Щщ Ёё", 22.0f, Color::Hex(0xD0D8E0));

    Object& buttonObject = UiObject(scene, "Button", root, {0.0f, 0.0f}, {150.0f, 70.0f}, {220.0f, 72.0f});
    buttonObject.AddComponent<Image>("ui/button");
    auto& button = buttonObject.AddComponent<Button>();
    auto& counter = buttonObject.AddComponent<ClickCounter>();
    // The counter's three pointers start as null and are wired here. Button and sound sit on the
    // counter's own object and the label on a child of it, so they belong to the same branch of
    // the scene.
    counter.button = &button;
    counter.label = &Label(scene, buttonObject, "Click me", 28.0f);
    counter.sound = &buttonObject.AddComponent<AudioSource>(AudioClip{"click", 0.08f});

    Object& bar = UiObject(scene, "Fill bar", root, {1.0f, 0.0f}, {-220.0f, 70.0f}, {360.0f, 40.0f});
    bar.AddComponent<Image>("ui/panel");
    // Made without UiObject because the fill is stretched inside the bar, while that helper places
    // an element by anchor and size.
    Object& fillObject = scene.CreateObject("Fill", &bar);
    fillObject.AddComponent<RectTransform>().Stretch(6.0f);
    auto& fill = fillObject.AddComponent<Image>("white", Color::Hex(0x58C060));
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    // The sweep sits on the bar and works on the fill image and the label through pointers; "0 %"
    // is just the text shown until it first writes its own.
    auto& sweep = bar.AddComponent<FillSweep>();
    sweep.fill = &fill;
    sweep.label = &Label(scene, bar, "0 %", 22.0f);
}

}  // namespace

void LoadShowcaseScene(Scene& scene, const ShowcaseOptions& options) {
    // One library serves all the figures of the scene. With the default options it reads from
    // "data/figures".
    FigureLibrary figures(options.dataFolder + "/figures");
    scene.Load([&](Scene& s) {
        // The layer names are listed back to front, and the sprites and figures refer to them by
        // the same strings. A layer renamed or moved here has to be checked against the calls in
        // BuildWorld, since the sorted stack and the hero's place in front depend on this order.
        s.CreateObject("Render settings")
            .AddComponent<RenderSettings>(SortingLayers({"Background", "Default", "Buildings", "Units",
                                                         "Units_following", "Units_in_building", "Foreground"}))
            .background = Color::Hex(0x8EC5E8);
        BuildWorld(s, figures);
        BuildScreenUi(s);
    });
}

/*
 * Builds the loading screen as one object tree under the canvas and hands the loader the four
 * pieces it works with: the canvas group, the title object, the bar's fill and the notice text.
 * All texts start empty; the title and the label under it carry localisation keys instead of
 * words.
 */
#include "scene/loading_screen.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/startup/game_loader.h"
#include "game/startup/localized_text.h"

using namespace Engine;

namespace {

// Creates a child already on the UI layer, so that no piece of the screen is left off it.
Object& UiObject(Scene& scene, const char* name, Object& parent) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer("UI");
    return object;
}

}  // namespace

void BuildLoadingScreen(Scene& scene, Object& canvasRoot, GameLoader& loader) {
    Object& screen = UiObject(scene, "Loading screen", canvasRoot);
    screen.AddComponent<RectTransform>().Stretch();
    loader.loadingCanvas = &screen.AddComponent<CanvasGroup>();
    screen.AddComponent<Image>("white", Color::Hex(0x1E2A38));

    Object& title = UiObject(scene, "Loading title", screen);
    title.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 60.0f}, {800.0f, 80.0f});
    title.AddComponent<Text>("", 56.0f).color = Color::Hex(0xFFE9A8);
    title.AddComponent<LocalizedText>().key = "game_title";
    loader.loadingTitle = &title;

    // A child of the title, not of the screen, so it moves and hides together with the title.
    Object& subtitle = UiObject(scene, "Loading label", title);
    subtitle.AddComponent<RectTransform>().Place({0.5f, 0.0f}, {0.0f, -30.0f}, {800.0f, 36.0f});
    subtitle.AddComponent<Text>("", 26.0f).color = Color::Hex(0xD0D8E0);
    subtitle.AddComponent<LocalizedText>().key = "loading_title";

    Object& bar = UiObject(scene, "Loading bar", screen);
    bar.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, -60.0f}, {560.0f, 28.0f});
    bar.AddComponent<Image>("ui/panel", Color::Hex(0x0E141C));
    Object& fillObject = UiObject(scene, "Loading bar fill", bar);
    fillObject.AddComponent<RectTransform>().Stretch(4.0f);
    auto& fill = fillObject.AddComponent<Image>("white", Color::Hex(0x58C060));
    // Horizontal filling lets progress show along the bar's width while the rectangle keeps its
    // size.
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    loader.progressBar = &fill;

    // This line has no localisation key, so it stays empty until something writes to it through
    // the loader.
    Object& notice = UiObject(scene, "Loading notice", screen);
    notice.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, -110.0f}, {900.0f, 30.0f});
    loader.pageNotice = &notice.AddComponent<Text>("", 20.0f);
}

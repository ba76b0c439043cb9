/*
 * Builds the world map, the battle preparation dialog over it and the button that opens the map. A
 * MapController on the root object is the hub: the builder gives it handles to the art, the
 * dialog, the closer and the line-up, and the button listeners only call it. The art, the closer
 * and the dialog start inactive while the root stays active, so the controller can show them
 * later. The opening button hangs on the canvas rather than on the root and is returned to the
 * caller.
 */
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_squad_presentor.h"
#include "game/hero/map_controller.h"
#include "game/startup/localized_text.h"
#include "game/ui/panel_closer.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

constexpr unsigned inkColor = 0x2A2118;
constexpr Vector2 mapSize{860.0f, 480.0f};
constexpr Vector2 dialogSize{620.0f, 330.0f};
// The line-up: two rows of six, enough for the barracks' largest army.
constexpr int slotColumns = 6;
constexpr int slotRows = 2;
constexpr float slotSize = 80.0f;
// Measured from centre to centre, so slots of 80 leave a gap of 16 between neighbours.
constexpr float slotSpacing = 96.0f;

Object& Placed(Scene& scene, Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
               Vector2 pivot = {0.5f, 0.5f}) {
    return PlacedUiObject(scene, parent, name, anchor, position, size, pivot);
}

Button& TextButton(Scene& scene, Object& parent, const std::string& name, const std::string& key, Vector2 anchor,
                   Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return UiTextButton(scene, parent, name, key, anchor, position, size, pivot);
}

// Puts the line-up's presentor on the dialog itself and fills its two lists in one pass, row by
// row from the top left. Both lists grow together, so one index means the same place in each:
// index 7 is the second slot of the second row, named "Warrior slot 8".
BattleSquadPresentor& BuildLineUp(Scene& scene, Object& dialog) {
    auto& lineUp = dialog.AddComponent<BattleSquadPresentor>();
    lineUp.knightIcon = "figures/hat_knight";
    lineUp.archerIcon = "figures/hat_archer";
    lineUp.wizardIcon = "figures/hat_wizard";
    // Centres the row on the dialog: six columns have five steps between them, so the first centre
    // lies at -96 * 5 / 2 = -240 and the last at -240 + 480 = 240. With half a slot added the row
    // reaches 280 to each side, inside the dialog's 310.
    const float left = -slotSpacing * (slotColumns - 1) / 2.0f;
    for (int row = 0; row < slotRows; ++row) {
        for (int column = 0; column < slotColumns; ++column) {
            const int index = row * slotColumns + column;
            Object& slot = Placed(scene, dialog, "Warrior slot " + std::to_string(index + 1), {0.5f, 0.5f},
                                  {left + slotSpacing * static_cast<float>(column), 10.0f - slotSpacing * static_cast<float>(row)},
                                  {slotSize, slotSize});
            slot.AddComponent<Image>("ui/panel", Color::Hex(0xF4E3C1)).raycastTarget = false;
            Object& icon = UiObject(scene, "Warrior icon " + std::to_string(index + 1), slot);
            icon.AddComponent<RectTransform>().Stretch(8.0f);
            auto& image = icon.AddComponent<Image>("");
            image.raycastTarget = false;
            lineUp.charactersPresentors.emplace_back(slot);
            lineUp.charactersIcons.emplace_back(image);
            // Slots start hidden, so an empty line-up shows no frames until something turns them
            // on.
            slot.SetActive(false);
        }
    }
    return lineUp;
}

}  // namespace

Object& BuildVillageMap(Scene& scene, Object& canvas) {
    Object& root = UiObject(scene, "World map", canvas);
    root.AddComponent<RectTransform>().Stretch();
    auto& map = root.AddComponent<MapController>();
    // The listeners below keep a handle instead of a reference and test it before each call, so a
    // press does nothing when the handle is empty.
    const Handle<MapController> controller(map);

    // The map's button sits under the camera's two.
    const float y = -20.0f - (Layout::cameraButtonSize.y + 10.0f) * 2.0f;
    // Anchor and pivot are both the top right corner, so the offsets measure straight from the
    // screen's corner to the button's. The height skips two camera buttons with a gap of 10 under
    // each.
    Button& open = TextButton(scene, canvas, "Map button", "map_open", {1.0f, 1.0f}, {-20.0f, y}, Layout::cameraButtonSize,
                              {1.0f, 1.0f});
    open.onClick.AddSceneListener([controller] {
        if (controller) controller->ShowMap();
    });

    Object& art = Placed(scene, root, "Map", {0.5f, 0.5f}, {0.0f, 0.0f}, mapSize);
    art.AddComponent<Image>("ui/map");
    Object& title = Placed(scene, art, "Map title", {0.5f, 1.0f}, {-70.0f, -45.0f}, {480.0f, 40.0f});
    auto& titleText = title.AddComponent<Text>("", 30.0f);
    titleText.color = Color::Hex(inkColor);
    titleText.raycastTarget = false;
    title.AddComponent<LocalizedText>().key = "map_title";
    TextButton(scene, art, "Map close button", "map_close", {1.0f, 1.0f}, {-40.0f, -40.0f}, {160.0f, 54.0f}, {1.0f, 1.0f})
        .onClick.AddSceneListener([controller] {
            if (controller) controller->HideMap();
        });
    TextButton(scene, art, "Army button", "map_army", {0.5f, 0.0f}, {0.0f, 70.0f}, {240.0f, 60.0f})
        .onClick.AddSceneListener([controller] {
            if (controller) controller->ShowPreparationDialog();
        });

    // Touching anywhere outside the open dialog closes it.
    Object& closer = UiObject(scene, "Dialog closer", root);
    // The closer is created after the art and before the dialog, which puts it between them in the
    // root's order of children. Keep that order: it has to cover the map but not the dialog.
    closer.AddComponent<RectTransform>().Stretch();
    closer.AddComponent<Image>("white", Color::Hex(0x000000, 0.35f));
    map.dialogCloser = Handle<PanelCloser>(closer.AddComponent<PanelCloser>());

    Object& dialog = Placed(scene, root, "Preparation dialog", {0.5f, 0.5f}, {0.0f, 0.0f}, dialogSize);
    dialog.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.95f));
    Object& heading = Placed(scene, dialog, "Preparation title", {0.5f, 1.0f}, {0.0f, -40.0f}, {560.0f, 44.0f});
    auto& headingText = heading.AddComponent<Text>("", 30.0f);
    headingText.color = Color::Hex(0xFFE08A);
    headingText.raycastTarget = false;
    heading.AddComponent<LocalizedText>().key = "map_warriors";
    map.battleSquadPresentor = Handle<BattleSquadPresentor>(BuildLineUp(scene, dialog));

    map.mapArt = Handle<Object>(art);
    map.battlePreparationDialog = Handle<Object>(dialog);
    // Deactivated only after the whole tree is built and the handles are set.
    art.SetActive(false);
    closer.SetActive(false);
    dialog.SetActive(false);
    return open.GetObject();
}

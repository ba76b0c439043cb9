/*
 * Builds the street and everything standing on it, collecting pointers in a VillageStreet as it
 * goes. The order matters: the camera controller comes first because the buildings add their
 * detectors to it and the hero registers with it, and the squad must exist before the harvest
 * places. Links that need both buildings and hero are made in a last pass over the buildings. The
 * scene holds the objects; the result just points at them.
 */
#include <cctype>
#include <memory>
#include <string>

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/buildings/building.h"
#include "game/buildings/storage.h"
#include "game/hero/background_parallax_controller.h"
#include "game/hero/building_click_reader.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"
#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/hero/visibility_detector.h"
#include "game/persistence/saveable_entity.h"
#include "game/startup/localized_text.h"
#include "game/ui/player_ui_presentor.h"
#include "game/units/spine_motor.h"
#include "scene/figure_shadow.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

// "Builders' school" is saved as "builders_school".
std::string SaveIdentifier(const std::string& name) {
    // Characters other than spaces, letters and digits are dropped, so names that differ only in
    // case or punctuation would collide. Renaming a building also changes its identifier.
    std::string identifier;
    for (const char c : name) {
        // The cast to unsigned char is required: isalnum and tolower have undefined behaviour for
        // negative values, which a plain char can hold.
        if (c == ' ') identifier += '_';
        else if (std::isalnum(static_cast<unsigned char>(c))) identifier += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return identifier;
}

// Makes one object per parallax layer, filled with a row of tiles, then the fixed ground in front.
// The rig is the target the parallax controller follows.
void BuildBackground(Scene& scene, Object& rig) {
    Object& background = scene.CreateObject("Background");
    auto& parallax = background.AddComponent<BackgroundParallaxController>();
    parallax.target = Handle<Object>(rig);
    // The three lists are parallel: index i must mean the same layer in each. They are emptied
    // first so that entries already there cannot shift the indices.
    parallax.LayerObjects.clear();
    parallax.layerSpeed.clear();
    parallax.layerOffset.clear();
    // Layers are listed from back to front and rise by 5: -30, -25 and so on. Six layers end at
    // -5; a seventh would reach 0, the ground's own order.
    int order = -30;
    for (const Layout::ParallaxLayer& layer : Layout::parallaxLayers) {
        Object& layerObject = scene.CreateObject(layer.name, &background);
        for (int tile = 0; tile < Layout::parallaxTilesPerLayer; ++tile) {
            // Centres the row on the layer: three tiles 20 wide stand at -20, 0 and 20, two at -10
            // and 10.
            const float tileX = (static_cast<float>(tile) - (Layout::parallaxTilesPerLayer - 1) / 2.0f) * layer.tileWidth;
            const float width = layer.tileWidth / static_cast<float>(layer.repeat);
            for (int item = 0; item < layer.repeat; ++item) {
                Object& tileObject = scene.CreateObject(std::string(layer.name) + " " + std::to_string(tile), &layerObject);
                // A tile can hold several copies of its picture. With a tile 20 wide and a repeat
                // of 4, each copy is 5 wide and they stand at -7.5, -2.5, 2.5 and 7.5 from the
                // tile's centre.
                const float x = tileX - layer.tileWidth / 2 + width * (static_cast<float>(item) + 0.5f);
                tileObject.GetTransform().SetLocalPosition({x, layer.bottom, 0.0f});
                auto& sprite = tileObject.AddComponent<SpriteRenderer>(layer.picture, Vector2{width, layer.height});
                // The pivot is at the bottom centre, so layer.bottom is the picture's lower edge
                // whatever its height.
                sprite.SetPivot({0.5f, 0.0f});
                sprite.SetTint(Color::Hex(layer.color));
                sprite.SetSortingLayerName("Background");
                sprite.SetSortingOrder(order);
            }
        }
        // Start from the rig's x, so that the first view is centred on the tiles.
        layerObject.GetTransform().SetPosition({Layout::rigStart.x, 0.0f, 0.0f});
        parallax.LayerObjects.emplace_back(layerObject);
        parallax.layerSpeed.push_back(layer.speed);
        // One tile width is the period of the pattern: a layer shifted by it looks the same.
        parallax.layerOffset.push_back(layer.tileWidth);
        order += 5;
    }

    Object& ground = scene.CreateObject("Ground");
    // With the pivot at the bottom, a height of groundTop - groundBottom makes the upper edge land
    // exactly on groundTop.
    ground.GetTransform().SetPosition({0.0f, Layout::groundBottom, 0.0f});
    auto& sprite = ground.AddComponent<SpriteRenderer>(
        "props/ground", Vector2{Layout::streetLength, Layout::groundTop - Layout::groundBottom});
    sprite.SetPivot({0.5f, 0.0f});
    sprite.SetSortingLayerName("Background");
    sprite.SetSortingOrder(0);
}

// Needs street.camera to be set already, because it is dereferenced at the end. Fills in the
// street's hero, squad and hero entity.
void BuildHero(Scene& scene, VillageStreet& street, FigureLibrary& figures) {
    Object& heroObject = scene.CreateObject("Hero");
    heroObject.SetLayer(Layout::heroLayer);
    heroObject.GetTransform().SetPosition(Layout::rigStart);
    auto& collider = heroObject.AddComponent<BoxCollider2D>();
    collider.size = Layout::heroColliderSize;
    // Lifts the box by half its height so that its base is at the hero's origin: a height of 2
    // covers 0 to 2, not -1 to 1.
    collider.offset = {0.0f, Layout::heroColliderSize.y / 2};

    Object& body = scene.CreateObject("Body", &heroObject);
    auto& figure = body.AddComponent<Figure>(figures.Get("hero"), "main");
    figure.SetSortingLayerName("Units_following");
    figure.SetSortingOrder(100);
    auto& visibility = body.AddComponent<VisibilityDetector>();

    // Body and shadow are built from the same figure, so one motor can drive both.
    auto& motor = heroObject.AddComponent<SpineMotor>();
    motor.bodyAnimation = Handle<Figure>(figure);
    motor.shadowAnimation = Handle<Figure>(AddFigureShadow(scene, heroObject, figures.Get("hero")));

    // 500 by 50 canvas units are 5 by 0.5 world units at the label's scale.
    Object& label = WorldLabel(scene, heroObject, "Hero panel", Layout::heroLabelHeight, {500.0f, 50.0f});
    auto& panel = heroObject.AddComponent<PlayerUIPresentor>();
    Object& description = scene.CreateObject("Destination", &label);
    description.AddComponent<RectTransform>().Stretch();
    auto& descriptionText = description.AddComponent<Text>("", 30.0f);
    descriptionText.color = Color::Hex(0xFFF4C0);
    // No key is set here; the text stays empty until something fills it.
    description.AddComponent<LocalizedText>();
    panel.unitActionDescription = Handle<Text>(descriptionText);
    Object& food = scene.CreateObject("Food icon", &label);
    // Spans 30 to 70 units above the label's centre, clear of the label's own box, which ends at
    // 25.
    food.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 50.0f}, {40.0f, 40.0f});
    food.AddComponent<Image>("ui/icon_soup", Color::Hex(0xFFFFFF));
    panel.foodIcon = Handle<Object>(food);

    Object& squadObject = scene.CreateObject("Squad", &heroObject);
    auto& squad = squadObject.AddComponent<SquadController>();
    squad.slotOffset = Layout::squadSlotOffset;
    squad.countLimit = Layout::squadCountLimit;

    // Added after the motor, squad and panel because it takes handles to them.
    auto& hero = heroObject.AddComponent<Player>();
    hero.defaultSpeed = Layout::heroSpeed;
    // Keeps the hero a margin inside the street: ends at -50 and 50 with a margin of 2 would give
    // -48 and 48. The camera gets the ends without a margin.
    hero.streetLeftEnd = Layout::streetLeftEnd + Layout::heroEndMargin;
    hero.streetRightEnd = Layout::streetRightEnd - Layout::heroEndMargin;
    hero.animator = Handle<SpineMotor>(motor);
    hero.squad = Handle<SquadController>(squad);
    hero.presentor = Handle<PlayerUIPresentor>(panel);
    street.heroEntity = &MarkSaved(heroObject, "hero");
    street.hero = &hero;
    street.squad = &squad;
    street.camera->player = Handle<Player>(hero);
    street.camera->playerVisibilityDetector = Handle<VisibilityDetector>(visibility);
}

// The controller sits on the rig and the camera is its child at a fixed offset, so moving the rig
// carries the camera along. The rig starts at the same point as the hero.
Object& BuildCameraRig(Scene& scene, VillageStreet& street) {
    Object& rig = scene.CreateObject("Camera rig");
    rig.GetTransform().SetPosition(Layout::rigStart);
    Object& cameraObject = scene.CreateObject("Main Camera", &rig);
    cameraObject.GetTransform().SetLocalPosition(Layout::cameraOffset);
    auto& camera = cameraObject.AddComponent<Camera>(Layout::cameraSize);
    auto& controller = rig.AddComponent<CameraController>();
    controller._camera = Handle<Camera>(camera);
    controller.distanceToPlayerForBoost = Layout::cameraBoostDistance;
    controller.speedBoostMultiplier = Layout::cameraSpeedBoost;
    controller.battleModeSpeedBoostMultiplier = Layout::cameraBattleSpeedBoost;
    controller.accelerationCooficient = Layout::flingPerFingerSpeed;
    controller.accelerationLimit = Layout::flingLimit;
    controller.accelerationReduceValue = Layout::flingDecay;
    controller.zoomOutSpeed = Layout::zoomSpeed;
    // The same size the Camera was created with, so the view starts at its default zoom.
    controller.defaultCameraSize = Layout::cameraSize;
    controller.observerModeCameraSize = Layout::observerCameraSize;
    controller.streetLeftEnd = Layout::streetLeftEnd;
    controller.streetRightEnd = Layout::streetRightEnd;
    street.camera = &controller;
    return rig;
}

}  // namespace

// Gives an object a text area in the world that follows it. The caller adds the contents.
Object& WorldLabel(Scene& scene, Object& parent, const std::string& name, float height, Vector2 size) {
    Object& label = scene.CreateObject(name, &parent);
    label.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    auto& canvas = label.AddComponent<Canvas>(CanvasMode::WorldSpace);
    // 100 canvas units make one world unit, so sizes and fonts can be given in canvas units.
    canvas.worldUnitsPerUnit = 0.01f;
    label.AddComponent<RectTransform>().sizeDelta = size;
    return label;
}

VillageStreet BuildVillageStreet(Scene& scene, FigureLibrary& figures) {
    VillageStreet street;
    // The layer list has to contain the names used by the sprites and figures here, such as
    // "Background" and "Units_following".
    scene.CreateObject("Render settings")
        .AddComponent<RenderSettings>(SortingLayers({Layout::sortingLayers.begin(), Layout::sortingLayers.end()}))
        .background = Color::Hex(0x8EC5E8);
    Object& rig = BuildCameraRig(scene, street);
    BuildBackground(scene, rig);

    Object& streetObject = scene.CreateObject("Street");
    for (const Layout::BuildingPlace& place : Layout::buildingPlaces) {
        Building& building = BuildBuilding(scene, streetObject, place);
        street.buildings.push_back(&building);
        // Pushed together with the building, so both lists share an index.
        street.buildingEntities.push_back(&MarkSaved(building.GetObject(), SaveIdentifier(place.name)));
        // A building without such a child is simply not registered with the camera.
        if (Object* detector = building.GetObject().FindChild("Player detector")) {
            street.camera->buildingsDetectors.emplace_back(detector);
        }
    }
    BuildHero(scene, street, figures);
    BuildHarvestPlaces(scene, *street.squad);
    for (Building* building : street.buildings) {
        // The cast yields null for other kinds of building, which are skipped.
        if (auto* storage = dynamic_cast<Storage*>(building)) BuildDeliveryNotifications(scene, *storage);
    }
    // Done last because the click readers are found under the buildings, which were built before
    // the hero existed.
    for (Building* building : street.buildings) {
        for (auto* reader : building->GetObject().GetComponentsInChildren<BuildingClickReader>(true)) {
            reader->_camera = Handle<CameraController>(street.camera);
            reader->player = Handle<Player>(street.hero);
        }
    }
    return street;
}

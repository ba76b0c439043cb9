/*
 * Builds the village's buildings from rows of a layout table and later connects them to the
 * balance records. BuildBuilding makes one building: collider, concrete component, pictures and
 * panel, then entrance, player detector and tap area. Panels are made in layers, since the mine,
 * toilet and school controls go onto the "Buttons" object that BuildPanel creates. WireBuildings
 * runs once the street is complete, pairs buildings with table rows by index, and returns the
 * manager that holds the unlocking steps. Button listeners hold handles to their buildings, not
 * references.
 */
#include <algorithm>
#include <string>

#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/buildings/apartment.h"
#include "game/buildings/barrack.h"
#include "game/buildings/building_smoke.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"
#include "game/buildings/college.h"
#include "game/buildings/college_for_warriors.h"
#include "game/buildings/hospital.h"
#include "game/buildings/kitchen.h"
#include "game/buildings/mine.h"
#include "game/buildings/storage.h"
#include "game/buildings/toilet.h"
#include "game/buildings/training_place.h"
#include "game/hero/building_click_reader.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/hero/player_detector.h"
#include "game/startup/balance_records.h"
#include "game/startup/localized_text.h"
#include "game/startup/village_manager.h"
#include "game/ui/building_cost_presentor.h"
#include "game/ui/building_presentor.h"
#include "game/ui/campfire_presentor.h"
#include "game/ui/college_presentor.h"
#include "game/ui/kitchen_presentor.h"
#include "game/ui/mine_presentor.h"
#include "game/ui/toilet_presentor.h"
#include "game/ui/training_place_presentor.h"
#include "game/ui/progress_bar.h"
#include "game/ui/resource_presentor.h"
#include "game/ui/width_aligner.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"
#include "scene/building_pictures.h"
#include "scene/panel_widgets.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;
using namespace PanelWidgets;

namespace {

constexpr Vector2 titleSize{460.0f, 58.0f};
constexpr Vector2 priceRowSize{110.0f, 52.0f};
// The gap is part of the cell: each cell is 116 wide around a background of 110, so neighbouring
// backgrounds stand 6 apart without any spacing set on the layout group.
constexpr float priceRowGap = 6.0f;
// "Change trade" is a long caption in both languages.
constexpr Vector2 suspendButtonSize{360.0f, 64.0f};
constexpr Vector2 barSize{300.0f, 34.0f};

// Turns the table's kind into a concrete component. The result is a plain Building reference, so
// fields that belong to a school have to be set in here, while the exact type is still at hand;
// later steps get it back with dynamic_cast.
Building& AddBuildingKind(Object& object, const Layout::BuildingPlace& place) {
    switch (place.kind) {
        case Layout::BuildingKind::Castle: return object.AddComponent<Castle>();
        case Layout::BuildingKind::College: {
            auto& school = object.AddComponent<College>();
            school.givenRole = place.givenRole;
            return school;
        }
        case Layout::BuildingKind::CollegeForWarriors: {
            auto& school = object.AddComponent<CollegeForWarriors>();
            school.givenRole = place.givenRole;
            return school;
        }
        case Layout::BuildingKind::Kitchen: return object.AddComponent<Kitchen>();
        case Layout::BuildingKind::Campfire: return object.AddComponent<Campfire>();
        case Layout::BuildingKind::Toilet: return object.AddComponent<Toilet>();
        case Layout::BuildingKind::TrainingPlace: return object.AddComponent<TrainingPlace>();
        case Layout::BuildingKind::Apartment: return object.AddComponent<Apartment>();
        case Layout::BuildingKind::Barrack: return object.AddComponent<Barrack>();
        case Layout::BuildingKind::Hospital: return object.AddComponent<Hospital>();
        case Layout::BuildingKind::Storage: return object.AddComponent<Storage>();
        case Layout::BuildingKind::Mine: return object.AddComponent<Mine>();
    }
    // Any kind without a case above becomes a plain Building, with the plain panel and no controls
    // of its own.
    return object.AddComponent<Building>();
}

SpriteRenderer& AddSprite(Scene& scene, Object& parent, const std::string& name, const std::string& picture,
                          Vector2 size) {
    Object& object = scene.CreateObject(name, &parent);
    object.SetLayer(Layout::buildingsLayer);
    // The sprite sits at the building's origin with its pivot at the bottom centre, so the
    // finished picture and the placeholder, which get the same size, cover exactly the same area.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto& sprite = object.AddComponent<SpriteRenderer>(picture, size);
    sprite.SetPivot({0.5f, 0.0f});
    sprite.SetSortingLayerName(Layout::buildingsLayer);
    return sprite;
}

// The name plate: the building's name, and for a school the trade it teaches.
Object& NamePlate(Scene& scene, Object& object, const Layout::BuildingPlace& place, float height) {
    // The taught role decides this, not the building kind: any place with a role gets the two-line
    // plate, 1.7 times as high, which is 98.6 instead of 58.
    const bool school = place.givenRole != UnitRole::Undefined;
    Object& title = PanelLabel(scene, object, "Name plate", height, {titleSize.x, titleSize.y * (school ? 1.7f : 1.0f)}, panelOrder);
    // Decorative images in the panel do not catch taps, so a tap on the plate can reach what lies
    // behind it.
    title.AddComponent<Image>("ui/panel", Color::Hex(plateColor, 0.85f)).raycastTarget = false;
    // BuildBuilding forms destinationName in the same way, so the plate and the destination use
    // one text key.
    const std::string nameKey = std::string(place.progressionId) + "_name";
    if (!school) {
        AddLocalizedText(scene, title, "Name", nameKey, 32.0f);
        return title;
    }
    // The two lines sit 22 above and 22 below the centre of the taller plate, with smaller type
    // than the single-line name.
    Object& name = PanelPart(scene, title, "Name line", {0.0f, 22.0f}, {titleSize.x, 50.0f});
    AddLocalizedText(scene, name, "Name", nameKey, 28.0f);
    Object& role = PanelPart(scene, title, "Trade line", {0.0f, -22.0f}, {titleSize.x, 46.0f});
    AddLocalizedText(scene, role, "Trade", Unit::RoleNameKey(place.givenRole), 28.0f, 0xF2C94C);
    return title;
}

// One cell of the price row; the row's layout closes up the cells a price does not need.
ResourcePresentor& PriceRow(Scene& scene, Object& rows, const std::string& name, const char* icon) {
    // The background is a separate child because it is narrower than the cell, which includes the
    // gap. Icon and number are placed from the centre and stay within the background's -55 to 55:
    // the icon reaches out to -50 on the left, the number to 51 on the right.
    Object& row = PanelPart(scene, rows, name, {0.0f, 0.0f}, {priceRowSize.x + priceRowGap, priceRowSize.y});
    PanelPart(scene, row, name + " back", {0.0f, 0.0f}, priceRowSize)
        .AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.85f))
        .raycastTarget = false;
    Object& iconObject = PanelPart(scene, row, name + " icon", {-34.0f, 0.0f}, {32.0f, 32.0f});
    iconObject.AddComponent<Image>(icon, Color::Hex(0xFFFFFF)).raycastTarget = false;
    Object& number = PanelPart(scene, row, name + " number", {16.0f, 0.0f}, {70.0f, 44.0f});
    auto& text = number.AddComponent<Text>("0", 24.0f);
    text.raycastTarget = false;
    auto& presentor = row.AddComponent<ResourcePresentor>();
    // The presentor gets the text it writes to; "0" is only what stands there before the first
    // price is shown.
    presentor.number = Handle<Text>(text);
    return presentor;
}

// The name plate, the level badge, the price block, the build and skip buttons and the progress
// bar, standing on the building's face.
void BuildPanel(Scene& scene, Object& object, Building& building, BuildingPresentor& panel,
                const Layout::BuildingPlace& place) {
    // The plate normally floats a fixed distance above the roof, but for a tall building it stops
    // at the upper limit, which may put it in front of the picture.
    const float titleHeight = std::min(place.height + Layout::panelTitleAboveRoof, Layout::panelTitleTop);
    Object& title = NamePlate(scene, object, place, titleHeight);
    panel.title = Handle<Object>(title);
    // The badge starts just outside the plate: its centre is at 230 + 34 = 264, so with a width of
    // 58 its left edge is at 235, 5 beyond the plate's edge. As a child of the title it is shown
    // and hidden together with it.
    Object& level = PanelPart(scene, title, "Level", {titleSize.x / 2 + 34.0f, 0.0f}, {58.0f, 58.0f});
    level.AddComponent<Image>("white", Color::Hex(0xE0B040)).raycastTarget = false;
    panel.levelNumber = Handle<Text>(AddText(scene, level, "Level number", "1", 30.0f, plateColor));
    panel.level = Handle<Object>(level);

    Object& price = PanelLabel(scene, object, "Price", Layout::panelPriceHeight, {600.0f, 100.0f}, panelOrder);
    Object& nextLevel = PanelPart(scene, price, "Next level", {0.0f, 44.0f}, {420.0f, 34.0f});
    AddLocalizedText(scene, nextLevel, "Next level text", "title_nextLevel", 24.0f, plateColor);
    auto& costs = price.AddComponent<BuildingCostPresentor>();
    // The row is as wide as its shown cells and stays centred on the building.
    Object& rows = PanelPart(scene, price, "Price rows", {0.0f, 0.0f}, {0.0f, priceRowSize.y});
    // The container starts with zero width; the layout group and the aligner on this object take
    // care of arranging the cells and the width.
    rows.AddComponent<HorizontalLayoutGroup>();
    rows.AddComponent<WidthAligner>();
    costs.castleLevel = Handle<ResourcePresentor>(PriceRow(scene, rows, "Castle level", "ui/icon_castle"));
    costs.coinsCost = Handle<ResourcePresentor>(PriceRow(scene, rows, "Gold price", "ui/icon_gold"));
    costs.woodCost = Handle<ResourcePresentor>(PriceRow(scene, rows, "Wood price", "ui/icon_wood"));
    costs.rockCost = Handle<ResourcePresentor>(PriceRow(scene, rows, "Rock price", "ui/icon_rock"));
    costs.builderlevel = Handle<ResourcePresentor>(PriceRow(scene, rows, "Builder level", "ui/icon_builder"));
    // The whole block and the "next level" line are kept as separate handles, so the line can be
    // hidden while the price stays visible.
    panel.buildPrice = Handle<Object>(price);
    panel.title_nextLevel = Handle<Object>(nextLevel);
    panel.costPresentor = Handle<BuildingCostPresentor>(costs);

    Object& buttons = PanelLabel(scene, object, "Buttons", Layout::panelButtonsHeight, {500.0f, 80.0f}, buttonsOrder);
    // Unlike the tap area, the buttons are on the interface layer, so pressing one does not count
    // as a tap on the world as well.
    buttons.SetLayer(Layout::uiLayer);
    // The listeners copy this handle. If the building is gone when a button is pressed, Get gives
    // null and the press does nothing.
    const Handle<Building> target(building);
    Text* buildCaption = nullptr;
    Button& build = PanelButton(scene, buttons, "Build button", {0.0f, 0.0f}, 0x6FBF5A, &buildCaption);
    build.onClick.AddSceneListener([target] {
        if (Building* b = target.Get()) b->TryBuild();
    });
    panel.buildButton = Handle<Object>(build.GetObject());
    // The text component sits on the caption's own object, and the panel keeps a handle to it, so
    // the caption can be switched to another key later.
    auto& caption = buildCaption->GetObject().AddComponent<LocalizedText>();
    caption.key = BuildingPresentor::keyBuild;
    panel.buildButtonTitle = Handle<LocalizedText>(caption);

    Text* skipPrice = nullptr;
    Object& skips = SkipButtons(
        scene, buttons, "Skip buttons", "",
        [target] {
            if (Building* b = target.Get()) b->SkipBuildingForGems();
        },
        [target] {
            if (Building* b = target.Get()) b->SkipBuildingForAds();
        },
        skipPrice);
    // SkipButtons sets skipPrice during the call above, so this handle can only be made
    // afterwards.
    panel.skipBuildingPriceNumber = Handle<Text>(skipPrice);
    panel.skipButtonsForBuilding = Handle<Object>(skips);

    Object& barLabel = PanelLabel(scene, object, "Progress", Layout::panelBarHeight, barSize, panelOrder);
    Object& bar = PanelPart(scene, barLabel, "Progress bar", {0.0f, 0.0f}, barSize);
    bar.AddComponent<Image>("white", Color::Hex(0x1E2A38)).raycastTarget = false;
    // The fill is 8 smaller than the bar both ways, 292 by 26, which leaves an even rim of 4
    // around it.
    Object& fill = PanelPart(scene, bar, "Progress fill", {0.0f, 0.0f}, {barSize.x - 8.0f, barSize.y - 8.0f});
    auto& fillImage = fill.AddComponent<Image>("white", Color::Hex(0x6FBF5A));
    fillImage.raycastTarget = false;
    // The fill object keeps its full size; progress is shown by how much of the image is drawn
    // from one side, so no layout has to change as the bar moves.
    fillImage.fillMethod = FillMethod::Horizontal;
    auto& progress = barLabel.AddComponent<ProgressBar>();
    progress.progressBarIndicator = Handle<Object>(bar);
    progress.progressBarSlider = Handle<Image>(fillImage);
    panel.progressBar = Handle<ProgressBar>(progress);
    // The timer belongs to the label and not to the bar, so hiding the bar's object does not take
    // the text with it.
    Object& timer = PanelPart(scene, barLabel, "Timer", {0.0f, 0.0f}, barSize);
    panel.timerText = Handle<Text>(AddText(scene, timer, "Timer text", "", 24.0f));
}

// The school's own controls over the building's panel: the teach button where the build button
// stands (the two never show together), the skip buttons of a running teaching, and the learners'
// path of five points: the door, inside, the learning point, inside again, the street. Settler and
// warrior schools alike.
template <class School>
void BuildSchoolPanel(Scene& scene, Object& object, School& school, CollegePresentor& panel,
                      const Layout::BuildingPlace& place) {
    // BuildPanel must have run on this object first: it creates the child with this name, and the
    // result is used directly. Renaming it there means renaming it in each lookup in this file.
    Object& buttons = *object.FindChild("Buttons");
    const Handle<School> target(school);
    Text* teachCaption = nullptr;
    Button& teach = PanelButton(scene, buttons, "Teach button", {0.0f, 0.0f}, 0x5A9BD5, &teachCaption);
    // The listener calls through School, so the one template works for any class that offers
    // TryTeach and the two skip methods, with no common base needed.
    teach.onClick.AddSceneListener([target] {
        if (School* c = target.Get()) c->TryTeach();
    });
    auto& caption = teachCaption->GetObject().AddComponent<LocalizedText>();
    caption.key = CollegePresentor::keyTeach;
    panel.teachButton = Handle<Object>(teach.GetObject());
    panel.teachButtonTitle = Handle<LocalizedText>(caption);

    Text* skipPrice = nullptr;
    Object& skips = SkipButtons(
        scene, buttons, "Learning skip buttons", "learning ",
        [target] {
            if (School* c = target.Get()) c->SkipLearningForGems();
        },
        [target] {
            if (School* c = target.Get()) c->SkipLearningForAds();
        },
        skipPrice);
    panel.skipLearningPriceNumber = Handle<Text>(skipPrice);
    panel.skipButtonsForLearning = Handle<Object>(skips);
    // Called only after the teach and skip handles are set, so the panel already knows the
    // controls it has to hide.
    panel.HideAll();

    // The door lies left of the centre by a share of the width. If that share were 0.25, a school
    // 4 wide at x 10 would have its door at x 9.
    const float door = place.x - place.width * Layout::schoolDoorFromCentre;
    const std::array<Vector3, 5> path = {Vector3{door, Layout::farRow, 0.0f},
                                         Vector3{door + 0.8f, Layout::insideBuildingRow, 0.0f},
                                         Vector3{place.x, Layout::insideBuildingRow, 0.0f},
                                         Vector3{door + 0.8f, Layout::insideBuildingRow, 0.0f},
                                         Vector3{door, Layout::farRow, 0.0f}};
    // The way back mirrors the way in: points 0 and 4 coincide at the door, 1 and 3 coincide just
    // inside, and point 2 is the learning point at the building's centre.
    Object& points = scene.CreateObject("Learners' path", &object);
    for (std::size_t i = 0; i < path.size(); ++i) {
        Object& point = scene.CreateObject("Point " + std::to_string(i), &points);
        // The path is in world coordinates, so the world position is set although the point is a
        // child of the school. A local position would add the school's own place a second time.
        point.GetTransform().SetPosition(path[i]);
        school.pointsSequence.emplace_back(point);
    }
}

}  // namespace

// The record ids cannot be derived from the enum names: RockCrasher maps to char_stonemason and
// WoodCutter to char_logger. A new trade therefore needs its own case. The result points to a
// string literal, so it is never null and the caller has nothing to free.
const char* TradeProgressionId(UnitRole role) {
    switch (role) {
        case UnitRole::Builder: return "char_builder";
        case UnitRole::Miner: return "char_miner";
        case UnitRole::RockCrasher: return "char_stonemason";
        case UnitRole::WoodCutter: return "char_logger";
        case UnitRole::Knight: return "char_knight";
        case UnitRole::Archer: return "char_archer";
        case UnitRole::Wizard: return "char_wizard";
        default: return "";
    }
}

namespace {

void BuildCampfirePanel(Scene& scene, Object& object, Campfire& campfire, SpriteRenderer& sprite,
                        const Layout::BuildingPlace& place) {
    // The campfire has a reduced panel of its own: a name plate and one button, without price,
    // level, progress bar or skip buttons. That is why it does not go through BuildPanel.
    auto& panel = object.AddComponent<CampfirePresentor>();
    panel._renderers.emplace_back(sprite);
    Object& title = NamePlate(scene, object, place, place.height + Layout::panelTitleAboveRoof);
    panel.title = Handle<Object>(title);
    Object& buttons = PanelLabel(scene, object, "Buttons", place.height + 1.3f, {240.0f, 80.0f}, buttonsOrder);
    buttons.SetLayer(Layout::uiLayer);
    Text* caption = nullptr;
    Button& setFood = PanelButton(scene, buttons, "Set food button", {0.0f, 0.0f}, 0xFFB060, &caption);
    panel.setFoodButton = Handle<Object>(setFood.GetObject());
    // Set before the soup part is built, so that BuildCampfireSoup receives a campfire that
    // already knows its panel.
    campfire.campfirePresentor = Handle<CampfirePresentor>(panel);
    BuildCampfireSoup(scene, object, campfire, panel, setFood, *caption);
}

// The mine's panel knows its harvest button, the toilet's its suspend button, the kitchen's its
// meal controls, a school's its teach controls, the training ground's its train controls; every
// other building has the plain panel.
BuildingPresentor& AddPresentor(Object& object, Building& building) {
    // The cast finds the concrete class, and each branch also stores the panel in that class's own
    // typed handle. The functions that add the special controls read it from there, so this has to
    // run before them.
    if (auto* mine = dynamic_cast<Mine*>(&building)) {
        auto& panel = object.AddComponent<MinePresentor>();
        mine->kitchenPresentor = Handle<MinePresentor>(panel);
        return panel;
    }
    if (auto* toilet = dynamic_cast<Toilet*>(&building)) {
        auto& panel = object.AddComponent<ToiletPresentor>();
        toilet->toiletPresentor = Handle<ToiletPresentor>(panel);
        return panel;
    }
    if (auto* kitchen = dynamic_cast<Kitchen*>(&building)) {
        auto& panel = object.AddComponent<KitchenPresentor>();
        kitchen->kitchenPresentor = Handle<KitchenPresentor>(panel);
        return panel;
    }
    if (auto* school = dynamic_cast<College*>(&building)) {
        auto& panel = object.AddComponent<CollegePresentor>();
        school->collegePresentor = Handle<CollegePresentor>(panel);
        return panel;
    }
    // Same panel class as for College, but a branch of its own, because the handle being filled is
    // a member of a different class.
    if (auto* school = dynamic_cast<CollegeForWarriors*>(&building)) {
        auto& panel = object.AddComponent<CollegePresentor>();
        school->collegePresentor = Handle<CollegePresentor>(panel);
        return panel;
    }
    if (auto* ground = dynamic_cast<TrainingPlace*>(&building)) {
        auto& panel = object.AddComponent<TrainingPlacePresentor>();
        ground->trainingPresentor = Handle<TrainingPlacePresentor>(panel);
        return panel;
    }
    // No typed handle is set for a plain building; BuildBuilding stores the common presentor
    // handle for this and the other kinds alike.
    return object.AddComponent<BuildingPresentor>();
}

// In the build button's place: the two never show together.
void AddMineHarvestButton(Scene& scene, Object& object, Mine& mine) {
    Object* buttons = object.FindChild("Buttons");
    // Both lookups depend on earlier steps: AddPresentor sets this handle and BuildPanel makes the
    // "Buttons" child. If either is absent, the function leaves without adding anything.
    MinePresentor* panel = mine.kitchenPresentor.Get();
    if (!buttons || !panel) return;
    Text* caption = nullptr;
    Button& harvest = PanelButton(scene, *buttons, "Harvest button", {0.0f, 0.0f}, 0x6FBF5A, &caption);
    caption->GetObject().AddComponent<LocalizedText>().key = "button_harvest";
    const Handle<Mine> target(mine);
    harvest.onClick.AddSceneListener([target] {
        if (Mine* m = target.Get()) m->StartHarvesting();
    });
    panel->harvestButton = Handle<Object>(harvest.GetObject());
    // Hidden at first because it shares its spot with the build button; the panel can show it
    // through the handle stored just above.
    harvest.GetObject().SetActive(false);
}

// In the build button's place too: the toilet is built once, then only sends workers.
void AddToiletSuspendButton(Scene& scene, Object& object, Toilet& toilet) {
    Object* buttons = object.FindChild("Buttons");
    ToiletPresentor* panel = toilet.toiletPresentor.Get();
    if (!buttons || !panel) return;
    Text* caption = nullptr;
    // Built like the harvest button, but with an explicit size of 360 by 64, since its caption
    // needs more room than the default gives.
    Button& suspend =
        PanelButton(scene, *buttons, "Suspend button", {0.0f, 0.0f}, 0x6FBF5A, &caption, suspendButtonSize);
    caption->GetObject().AddComponent<LocalizedText>().key = "button_suspend";
    const Handle<Toilet> target(toilet);
    suspend.onClick.AddSceneListener([target] {
        if (Toilet* t = target.Get()) t->StartSuspending();
    });
    panel->suspendButton = Handle<Object>(suspend.GetObject());
    suspend.GetObject().SetActive(false);
}

}  // namespace

// The order matters: the concrete component comes first because the later steps cast it, then the
// presentor, then the common panel, and only then the special controls. Links to the squad and the
// balance records are not made here; WireBuildings adds them later.
Building& BuildBuilding(Scene& scene, Object& street, const Layout::BuildingPlace& place) {
    Object& object = scene.CreateObject(place.name, &street);
    object.SetLayer(Layout::buildingsLayer);
    object.GetTransform().SetPosition({place.x, Layout::buildingBase, 0.0f});
    auto& body = object.AddComponent<BoxCollider2D>();
    body.size = {place.width, place.height};
    // The object's origin is at the foot of the building, so the box is raised by half its height:
    // a building 3 high gets offset 1.5 and is covered from 0 to 3.
    body.offset = {0.0f, place.height / 2};

    Building& building = AddBuildingKind(object, place);
    building.type = place.type;
    building.destinationName = std::string(place.progressionId) + "_name";
    building.loggerCollege = place.loggerCollege;

    const Vector2 size{place.width, place.height};
    // Shows the level 1 picture to begin with; the list with one picture per level is filled in by
    // WireBuildings.
    SpriteRenderer& visual = AddSprite(scene, object, "Visual", BuildingPictures::Picture(place.pictureKind, 1), size);
    // The campfire takes a branch of its own and gets no placeholder, common presentor or smoke,
    // so those handles are left as they were. Code that handles buildings in general has to allow
    // for that.
    if (auto* campfire = dynamic_cast<Campfire*>(&building)) {
        BuildCampfirePanel(scene, object, *campfire, visual, place);
    } else {
        SpriteRenderer& site =
            AddSprite(scene, object, "Placeholder", BuildingPictures::Placeholder(place.pictureKind), size);
        BuildingPresentor& panel = AddPresentor(object, building);
        panel._renderers.emplace_back(visual);
        panel.visual = Handle<Object>(visual.GetObject());
        panel.placeholder = Handle<SpriteRenderer>(site);
        // Has to come before the special controls below, which look for the "Buttons" child made
        // here.
        BuildPanel(scene, object, building, panel, place);
        building.presentor = Handle<BuildingPresentor>(panel);
        if (auto* mine = dynamic_cast<Mine*>(&building)) AddMineHarvestButton(scene, object, *mine);
        if (auto* toilet = dynamic_cast<Toilet*>(&building)) AddToiletSuspendButton(scene, object, *toilet);
        if (auto* kitchen = dynamic_cast<Kitchen*>(&building)) BuildKitchenPanel(scene, object, *kitchen, place);
        if (auto* school = dynamic_cast<College*>(&building)) {
            // AddPresentor has filled collegePresentor for both school classes, which is why it
            // can be dereferenced here.
            BuildSchoolPanel(scene, object, *school, *school->collegePresentor, place);
        }
        if (auto* school = dynamic_cast<CollegeForWarriors*>(&building)) {
            BuildSchoolPanel(scene, object, *school, *school->collegePresentor, place);
        }
        if (auto* ground = dynamic_cast<TrainingPlace*>(&building)) BuildTrainingPanel(scene, object, *ground, place);

        Object& smokeObject = scene.CreateObject("Smoke", &object);
        smokeObject.GetTransform().SetLocalPosition({0.0f, Layout::smokeHeight, 0.0f});
        // The smoke scales with the building: a width of 5 gives a puff of 3 by 2.
        auto& puff = smokeObject.AddComponent<SpriteRenderer>("smoke", Vector2{place.width * 0.6f, place.width * 0.4f});
        puff.SetPivot({0.5f, 0.0f});
        puff.SetSortingLayerName(Layout::buildingsLayer);
        // A high order on the buildings' layer keeps the smoke in front of the visual and the
        // placeholder, which have no order set.
        puff.SetSortingOrder(10);
        building.smoke = Handle<BuildingSmoke>(smokeObject.AddComponent<BuildingSmoke>());
    }

    Object& entrance = scene.CreateObject("Entrance", &object);
    // A world position, because the entrance has to lie on the far walking row, whatever height
    // the building's base has.
    entrance.GetTransform().SetPosition({place.x, Layout::farRow, 0.0f});
    building.entrancePoint = Handle<Object>(entrance);
    // The worker waits at the door, hidden as if inside.
    if (auto* toilet = dynamic_cast<Toilet*>(&building)) toilet->pointsSequence = {Handle<Object>(entrance)};

    Object& detector = scene.CreateObject("Player detector", &object);
    // The detector lies on the close row, and its box is wider than the building by the margin on
    // both sides, so the player is noticed shortly before reaching the wall.
    detector.GetTransform().SetPosition({place.x, Layout::closeRow, 0.0f});
    detector.AddComponent<BoxCollider2D>().size = {place.width + 2 * Layout::buildingDetectorMargin,
                                                   Layout::buildingDetectorHeight};
    building.detector = Handle<PlayerDetector>(detector.AddComponent<PlayerDetector>());

    // The tap area covers the picture; transparent, and not on the interface layer, so that a tap
    // on it still counts as a tap on the world.
    Object& tapArea = WorldLabel(scene, object, "Tap area", place.height / 2, {place.width * 100.0f, place.height * 100.0f});
    // The area is centred at half the height and sized at 100 interface units per world unit: a
    // building 4 wide and 3 high gets 400 by 300. This image keeps its default raycast setting,
    // unlike the decorative ones, because it is there to receive taps.
    tapArea.AddComponent<Image>("white", Color::Hex(0xFFFFFF).WithAlpha(0.0f));
    tapArea.AddComponent<BuildingClickReader>().target = Handle<Building>(building);
    return building;
}

VillageManager& WireBuildings(Scene& scene, const VillageStreet& street, BalanceRecords& records) {
    // Row i of the table describes building i, so the street must have been built in table order.
    // The loop ends with the shorter of the two lists.
    for (std::size_t i = 0; i < street.buildings.size() && i < Layout::buildingPlaces.size(); ++i) {
        const Layout::BuildingPlace& place = Layout::buildingPlaces[i];
        Building& building = *street.buildings[i];
        building.squad = Handle<SquadController>(street.squad);
        BuildingProgression* progression = records.FindBuilding(place.progressionId);
        building.buildingProgression = progression;
        // Without a record the building still has its squad, but its pictures per level and the
        // links further down are skipped.
        if (!progression) continue;
        // Every level a record can hold gets its picture from the one picture table. The pictures
        // are the building's own: the schools (and the houses) share one record but not one look.
        progression->sprites.clear();
        // Both lists are emptied before they are filled. Buildings that share a record come
        // through here once each, and the shared list would otherwise grow with every one of them.
        building.levelVisuals.clear();
        // The second condition guarantees pictures for levels 0 and 1 even when the record has no
        // costs: 5 costs give levels 0 to 4, none give 0 and 1. The cast keeps the comparison
        // between signed numbers.
        for (int level = 0; level < static_cast<int>(progression->costs.size()) || level <= 1; ++level) {
            progression->sprites.push_back(BuildingPictures::Picture(place.pictureKind, level));
            building.levelVisuals.push_back(progression->sprites.back());
        }
        if (auto* campfire = dynamic_cast<Campfire*>(&building)) campfire->player = Handle<Player>(street.hero);
        if (auto* school = dynamic_cast<College*>(&building)) {
            // The role was set from the table in AddBuildingKind, and it selects the trade's
            // record here. The two holders are looked up in the scene at this moment, so they have
            // to be created before this function is called.
            school->roleProgression = records.FindUnit(TradeProgressionId(school->givenRole));
            school->quantity = Handle<UnitsQuantity>(scene.FindObjectOfType<UnitsQuantity>(true));
            school->serialNumbersHolder = Handle<SerialNumbersHolder>(scene.FindObjectOfType<SerialNumbersHolder>(true));
        }
    }

    // The loop gives a trade record only to College; warrior schools are a separate class and do
    // not match that cast.
    WireWarriorBuildings(scene, street, records);

    auto& manager = scene.CreateObject("Village manager").AddComponent<VillageManager>();
    for (const auto& step : Layout::villageProgression) {
        VillageProgressionStep unlocked;
        for (const char* name : step) {
            // A step has a fixed number of slots, and the unused ones are null.
            if (!name) continue;
            for (std::size_t i = 0; i < street.buildings.size(); ++i) {
                // The conversion to std::string compares the text; two plain pointers would
                // compare addresses. The search does not stop at the first match, so places with
                // the same name are unlocked together, and a name without a match adds nothing.
                if (std::string(Layout::buildingPlaces[i].name) == name) {
                    unlocked.buildingsToUnlock.push_back(street.buildings[i]);
                }
            }
        }
        // A step is added even when it unlocks nothing, so the positions in the manager's list
        // stay equal to those in the layout table.
        manager.villageProgression.push_back(std::move(unlocked));
    }
    return manager;
}

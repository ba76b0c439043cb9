/*
 * Builds the unit side of the village scene: a pool of inactive units, the spawner that brings
 * newcomers, and the objects that hold saved unit data, all under one "Population" object.
 * BuildVillageUnits is the entry point, and BuildUnit assembles one complete unit for both the
 * pre-placed pool and the pool's template, so the two kinds cannot drift apart. Within BuildUnit
 * the behaviours go on first, because the later steps look their components up on the object and
 * fill them in. Jobs keep pointers into the balance records and the template keeps a reference to
 * them, so the records must outlive the units and the pool.
 */
#include <memory>

#include "engine/figure/figure_library.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_activity.h"
#include "game/battle/health_bar.h"
#include "game/buildings/campfire.h"
#include "game/hero/player.h"
#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/offline_entity.h"
#include "game/persistence/saveable_entity.h"
#include "game/startup/localized_text.h"
#include "game/ui/progress_bar.h"
#include "game/startup/balance_records.h"
#include "game/units/miner_job.h"
#include "game/units/rock_crasher_job.h"
#include "game/units/wood_cutter_job.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/all_units_save_holder.h"
#include "game/units/returning_from_battle_activity.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/unit_spawner.h"
#include "game/units/units_pool.h"
#include "game/units/units_quantity.h"
#include "game/units/upgrading_activity.h"
#include "game/units/warriors_skin_name_holder.h"
#include "scene/battle_projectiles.h"
#include "scene/fighter_health_bar.h"
#include "scene/unit_behaviours.h"
#include "scene/unit_figures.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
namespace Layout = VillageLayout;

namespace {

// Hangs three world labels on the unit (title, work bar, load) and gives the presentor handles to
// their parts. Each has... flag is set once the handles it speaks for are filled, so a part added
// or removed here needs its flag changed with it.
UnitUIPresentor& BuildPanel(Scene& scene, Object& unit) {
    auto& panel = unit.AddComponent<UnitUIPresentor>();
    Object& title = WorldLabel(scene, unit, "Role title", Layout::heroLabelHeight, {300.0f, 44.0f});
    title.AddComponent<Text>("", 28.0f).color = Color::Hex(0xFFFFFF);
    panel.roleName = Handle<LocalizedText>(title.AddComponent<LocalizedText>());
    panel.roleTitle = Handle<Object>(title);
    Object& level = scene.CreateObject("Level", &title);
    level.AddComponent<RectTransform>().Place({1.0f, 0.5f}, {20.0f, 0.0f}, {40.0f, 40.0f});
    panel.levelNumber = Handle<Text>(level.AddComponent<Text>("", 28.0f));
    panel.level = Handle<Object>(level);
    panel.hasRoleTitleAndLevel = true;

    // The work bar and the load carried stand over the title.
    Object& barLabel = WorldLabel(scene, unit, "Work progress", Layout::unitBarHeight, Layout::unitBarSize);
    // The bar is a child of the label, and the ProgressBar component sits on the label itself. The
    // indicator is therefore a different object from the one that carries the component.
    Object& bar = scene.CreateObject("Progress bar", &barLabel);
    bar.AddComponent<RectTransform>().Stretch();
    // The bar's images are not raycast targets, so decoration over a unit does not catch pointer
    // hits.
    bar.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.85f)).raycastTarget = false;
    Object& fill = scene.CreateObject("Progress fill", &bar);
    fill.AddComponent<RectTransform>().Stretch(4.0f);
    auto& fillImage = fill.AddComponent<Image>("white", Color::Hex(0x6FBF5A));
    fillImage.fillMethod = FillMethod::Horizontal;
    fillImage.raycastTarget = false;
    auto& progress = barLabel.AddComponent<ProgressBar>();
    progress.progressBarIndicator = Handle<Object>(bar);
    progress.progressBarSlider = Handle<Image>(fillImage);
    panel.progressBar = Handle<ProgressBar>(progress);
    panel.hasProgressBar = true;

    // Measured from their centres, the icon spans x from -50 to -10 and the count from -10 to 60,
    // so they meet without overlapping. Widening one means moving the other.
    Object& load = WorldLabel(scene, unit, "Load", Layout::unitLoadHeight, Layout::unitLoadSize);
    Object& icon = scene.CreateObject("Load icon", &load);
    icon.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {-30.0f, 0.0f}, {40.0f, 40.0f});
    // Wood is just the starting picture; the presentor receives the icons for wood, rock and gold
    // below.
    auto& iconImage = icon.AddComponent<Image>(Layout::woodIcon);
    iconImage.raycastTarget = false;
    Object& count = scene.CreateObject("Load count", &load);
    count.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {25.0f, 0.0f}, {70.0f, 40.0f});
    auto& countText = count.AddComponent<Text>("", 28.0f);
    countText.raycastTarget = false;
    panel.resourceIndicator = Handle<Object>(load);
    panel.resourceIcon = Handle<Image>(iconImage);
    panel.resourceCounter = Handle<Text>(countText);
    panel.iconResourceWood = Layout::woodIcon;
    panel.iconResourceRock = Layout::rocksIcon;
    panel.iconResourceGold = Layout::goldIcon;
    panel.hasResourceIndicator = true;
    return panel;
}

// The three trades: their records, and where they wander while they wait.
void SetUpHarvesters(Object& object, const BalanceRecords& records) {
    // Each job is paired with its own record here, so a new trade needs one more row. The entries
    // are addresses inside the caller's records, not copies.
    const std::pair<HarvesterJob*, const WorkerStats*> trades[] = {
        {object.GetComponent<WoodCutterJob>(), &records.logger},
        {object.GetComponent<RockCrasherJob>(), &records.mason},
        {object.GetComponent<MinerJob>(), &records.miner},
    };
    for (const auto& [job, stats] : trades) {
        // A unit without this job gives a null pointer, and that trade is skipped while the others
        // are still set up.
        if (!job) continue;
        job->stats = stats;
        job->patrolingRadius = Layout::unitPatrolRadius;
        job->waitingTimeMin = Layout::unitWaitingTimeMin;
        job->waitingTimeMax = Layout::unitWaitingTimeMax;
    }
}

// The training at the training ground: the pause between two attacks and where a shot leaves the
// unit (it trains facing right, so the points stand to its right).
void SetUpTraining(Scene& scene, Object& object) {
    // Training is optional: an object without the activity gets neither the pause nor the start
    // points.
    auto* training = object.GetComponent<UpgradingActivity>();
    if (!training) return;
    training->attackRechargeDuration = Layout::trainingRechargeSeconds;
    // A start point is an empty child placed by local position, so it follows the unit wherever it
    // walks.
    const auto point = [&](const char* name, Vector2 offset) -> Handle<Object> {
        Object& start = scene.CreateObject(name, &object);
        start.GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
        return Handle<Object>(start);
    };
    training->arrowInitialPosition = point("Arrow start", Layout::trainingArrowStart);
    training->fireballInitialPosition = point("Fireball start", Layout::trainingFireballStart);
}

// One unit as the pool and the template make it: every activity and job on the unit's object, its
// figures, its panel, a tap collider on the units' layer and a hero detector on its own object.
Object& BuildUnit(Scene& scene, Object* parent, FigureLibrary& figures, const BalanceRecords& records) {
    Object& object = scene.CreateObject("Unit", parent);
    object.SetLayer(Layout::unitsLayer);
    // The box is raised by half its height, so its lower edge lies on the unit's origin: a height
    // of 2 would give an offset of 1 and a box from 0 to 2.
    auto& tap = object.AddComponent<BoxCollider2D>();
    tap.size = Layout::unitTapSize;
    tap.offset = {0.0f, Layout::unitTapSize.y / 2};
    // The tap area only answers the touch reader's queries: a crowd of units never reports touching.
    tap.SetContactLayers({});
    UnitSkinController& skins = AddUnitFigures(scene, object, figures);
    BuildPanel(scene, object);
    Object& detectorObject = scene.CreateObject("Player detector", &object);
    // The detector has its own collider because its contact layers differ from the tap area's
    // empty set.
    auto& detectorArea = detectorObject.AddComponent<BoxCollider2D>();
    detectorArea.size = Layout::unitDetectorSize;
    detectorArea.SetContactLayers({Layout::heroLayer});  // it listens for the hero alone
    auto& detector = detectorObject.AddComponent<PlayerDetector>();
    // This radius belongs to the behaviour the call returns; the three trades receive theirs
    // separately in SetUpHarvesters.
    AddUnitBehaviours(object).patrolingRadius = Layout::unitPatrolRadius;
    WireWarriorForBattle(scene, object, skins.GetObject());
    // A BattleActivity must be on the object by now, since the pointer is used directly. Keep this
    // after the behaviours are added.
    object.GetComponent<Vastholm::Battle::BattleActivity>()->healthBar =
        Handle<Vastholm::Battle::HealthBar>(BuildFighterHealthBar(scene, object));
    SetUpHarvesters(object, records);
    SetUpTraining(scene, object);
    // Unit comes after the skin controller and the detector because it takes handles to both.
    Unit& unit = object.AddComponent<Unit>();
    unit.skin = Handle<UnitSkinController>(skins);
    unit.detector = Handle<PlayerDetector>(detector);
    unit.defaultHorizontalSpeed = Layout::unitSpeed;
    unit.walkSpeedMultiplier = Layout::unitWalkSpeedMultiplier;
    unit.verticalSpeed = Layout::unitVerticalSpeed;
    unit.closeRowCoord = Layout::closeRow;
    unit.farRowCoord = Layout::farRow;
    unit.insideBuildingRowCoord = Layout::insideBuildingRow;
    object.AddComponent<OfflineEntity>();
    return object;
}

// The wait for a newcomer, over the campfire; hidden until the campfire counts.
ProgressBar& NewcomerBar(Scene& scene, Object& campfire) {
    // Built like the unit's work bar and of the same size, but parented to the campfire and with
    // its own height and fill colour.
    Object& barLabel = WorldLabel(scene, campfire, "Newcomer progress", Layout::newcomerBarHeight, Layout::unitBarSize);
    Object& bar = scene.CreateObject("Progress bar", &barLabel);
    bar.AddComponent<RectTransform>().Stretch();
    bar.AddComponent<Image>("ui/panel", Color::Hex(0x1E2A38, 0.85f)).raycastTarget = false;
    Object& fill = scene.CreateObject("Progress fill", &bar);
    fill.AddComponent<RectTransform>().Stretch(4.0f);
    auto& fillImage = fill.AddComponent<Image>("white", Color::Hex(0xFFB060));
    fillImage.fillMethod = FillMethod::Horizontal;
    fillImage.raycastTarget = false;
    auto& progress = barLabel.AddComponent<ProgressBar>();
    progress.progressBarIndicator = Handle<Object>(bar);
    progress.progressBarSlider = Handle<Image>(fillImage);
    // The indicator and slider are wired first, so the bar has its parts when it is told to hide.
    progress.HideBar();
    return progress;
}

}  // namespace

// Returns plain pointers to components that live on scene objects, so the result must not be used
// after those objects are gone.
VillageUnits BuildVillageUnits(Scene& scene, const VillageStreet& street, std::shared_ptr<FigureLibrary> figures,
                               const BalanceRecords& records) {
    VillageUnits units;
    Object& population = scene.CreateObject("Population");
    units.quantity = &population.AddComponent<UnitsQuantity>();

    Object& skinNames = scene.CreateObject("Warriors skin names", &population);
    skinNames.AddComponent<WarriorsSkinNameHolder>();

    Object& poolObject = scene.CreateObject("Units pool", &population);
    // These units are tied to the pool by parentage alone: nothing here hands them to UnitsPool,
    // so they must stay children of poolObject. Each is switched off right after it is built.
    for (int i = 0; i < Layout::unitsPlacedInPool; ++i) BuildUnit(scene, &poolObject, *figures, records).SetActive(false);
    auto& pool = poolObject.AddComponent<UnitsPool>();
    // The figure library is captured by shared pointer, which keeps it alive as long as the
    // template. The records are captured by reference, so the caller must keep them alive while
    // the pool can still build units.
    pool.unitPrefab = Template{"Unit", [figures, &records](Scene& s, Object* parent) -> Object& {
                                   return BuildUnit(s, parent, *figures, records);
                               }};

    Object& spawnerObject = scene.CreateObject("Unit spawner", &population);
    // The spawner stands on the far row, the same row it is given below for its units; change both
    // together.
    spawnerObject.GetTransform().SetPosition({Layout::newcomerSpawnX, Layout::farRow, 0.0f});
    auto& spawner = spawnerObject.AddComponent<UnitSpawner>();
    spawner.pool = Handle<UnitsPool>(pool);
    spawner.player = Handle<Player>(street.hero);
    spawner.spawnRadius = Layout::newcomerSpawnRadius;
    spawner.timeForNewUnitToArrive = Layout::newcomerArrivalSeconds;
    spawner.farRowCoordForUnits = Layout::farRow;
    // The campfire is found by its type among the street's buildings. Without one, the spawner's
    // campfire and progress bar handles stay as they were constructed; with several, the last one
    // wins.
    for (Building* building : street.buildings) {
        if (auto* fire = dynamic_cast<Campfire*>(building)) {
            spawner.campfire = Handle<Campfire>(fire);
            spawner.progressBar = Handle<ProgressBar>(NewcomerBar(scene, fire->GetObject()));
        }
    }
    // The converter receives the whole street in street order, the campfire included.
    for (Building* building : street.buildings) spawner.converter.allBuildings.emplace_back(building);

    Object& holderObject = scene.CreateObject("All units", &population);
    auto& holder = holderObject.AddComponent<AllUnitsSaveHolder>();
    holder.spawner = Handle<UnitSpawner>(spawner);
    holder.squad = Handle<SquadController>(street.squad);

    Object& numbersObject = scene.CreateObject("Serial numbers", &population);
    numbersObject.AddComponent<SerialNumbersHolder>();

    units.spawner = &spawner;
    units.holder = &holder;
    // Four objects are marked for saving, each under its own name; the pool and the population
    // object are not among them. A braced list is evaluated left to right, so they are marked in
    // the order written.
    units.entities = {&MarkSaved(skinNames, "warriors_skin_names"), &MarkSaved(spawnerObject, "unit_spawner"),
                      &MarkSaved(holderObject, "all_units"), &MarkSaved(numbersObject, "serial_numbers")};
    return units;
}

#include <memory>
#include <string>

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_centers_spawner.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/battle_start_trigger.h"
#include "game/battle/centers_pair.h"
#include "game/battle/endless_battle_center.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/enemy_spawner.h"
#include "game/battle/health_bar.h"
#include "game/battle/squad_validator.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/startup/balance_records.h"
#include "scene/battle_layout.h"
#include "scene/building_pictures.h"
#include "scene/fighter_health_bar.h"
#include "scene/village_parts.h"

using namespace Engine;
using namespace Vastholm::Battle;
namespace Layout = VillageLayout;
namespace Battle = BattleLayout;

namespace {

Object& Point(Scene& scene, Object& parent, const std::string& name, Vector2 offset) {
    Object& point = scene.CreateObject(name, &parent);
    point.GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
    return point;
}

// Start points of one half: side -1 is the left half, +1 the right.
std::vector<Handle<Object>> Points(Scene& scene, Object& parent, const std::string& name, const auto& offsets, float side) {
    std::vector<Handle<Object>> points;
    int index = 0;
    for (const Vector2 offset : offsets) {
        points.emplace_back(Point(scene, parent, name + " " + std::to_string(++index), {side * offset.x, offset.y}));
    }
    return points;
}

BattleStartTrigger& Trigger(Scene& scene, Object& parent, const std::string& name, float x) {
    Object& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition({x, Layout::closeRow, 0.0f});
    object.AddComponent<BoxCollider2D>().size = Battle::triggerSize;
    return object.AddComponent<BattleStartTrigger>();
}

Handle<Object> Flag(Scene& scene, Object& pole, const std::string& name, const char* picture, float height, float width) {
    Object& flag = scene.CreateObject(name, &pole);
    flag.GetTransform().SetLocalPosition({Battle::flagOffset, height, 0.0f});
    auto& sprite = flag.AddComponent<SpriteRenderer>(picture, Vector2{width, Battle::flagThickness});
    sprite.SetPivot({0.0f, 0.5f});
    sprite.SetSortingLayerName(Layout::buildingsLayer);
    sprite.SetSortingOrder(1);
    return Handle<Object>(flag);
}

SpriteRenderer& Piece(Scene& scene, Object& parent, const std::string& name, const char* picture, Vector3 position,
                      Vector2 size, const char* layer) {
    Object& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>(picture, size);
    sprite.SetPivot({0.5f, 0.0f});
    sprite.SetSortingLayerName(layer);
    return sprite;
}

// One battle place: its field, barricades, flags, triggers and points, around its centre.
BattleCenter& BuildPlace(Scene& scene, Object& pair, const std::string& name, bool endless) {
    Object& object = scene.CreateObject(name, &pair);
    BattleCenter& place = endless ? object.AddComponent<EndlessBattleCenter>() : object.AddComponent<BattleCenter>();

    Piece(scene, object, "Battle ground", BuildingPictures::battlefield, {0.0f, Layout::groundBottom, 0.0f},
          {2 * Battle::placeHalfWidth, Layout::groundTop - Layout::groundBottom}, "Background")
        .SetSortingOrder(1);
    for (const float side : {-1.0f, 1.0f}) {
        Piece(scene, object, side < 0 ? "Left barricade" : "Right barricade", BuildingPictures::battleStakes,
              {side * Battle::barricadeOffset, Layout::farRow + 0.3f, 0.0f}, Battle::barricadeSize, Layout::buildingsLayer)
            .SetFlipX(side < 0);
    }
    SpriteRenderer& poleSprite = Piece(scene, object, "Flag pole", BuildingPictures::battlePole,
                                       {0.0f, Layout::farRow + 0.3f, 0.0f}, Battle::poleSize, Layout::buildingsLayer);
    Object& pole = poleSprite.GetObject();
    place.bigFlag = Flag(scene, pole, "Big flag", BuildingPictures::battleFlagBig, Battle::flagHeight, 1.1f);
    place.mediumFlag = Flag(scene, pole, "Medium flag", BuildingPictures::battleFlagMedium, Battle::flagHeight - 0.55f, 0.8f);
    place.smallFlag = Flag(scene, pole, "Small flag", BuildingPictures::battleFlagSmall, Battle::flagHeight - 1.1f, 0.55f);

    place.leftStartTrigger = Handle<BattleStartTrigger>(Trigger(scene, object, "Left start trigger", -Battle::triggerOffset));
    place.rightStartTrigger = Handle<BattleStartTrigger>(Trigger(scene, object, "Right start trigger", Battle::triggerOffset));
    place.startPointsForLeftMelee = Points(scene, object, "Left melee point", Battle::meleeOffsets, -1.0f);
    place.startPointsForLeftRange = Points(scene, object, "Left range point", Battle::rangeOffsets, -1.0f);
    place.startPointsForRightMelee = Points(scene, object, "Right melee point", Battle::meleeOffsets, 1.0f);
    place.startPointsForRightRange = Points(scene, object, "Right range point", Battle::rangeOffsets, 1.0f);
    place.spawnPointForLeftEnemy = Handle<Object>(Point(scene, object, "Left enemy spawn", {-Battle::enemySpawnOffset, Layout::closeRow}));
    place.spawnPointForRightEnemy = Handle<Object>(Point(scene, object, "Right enemy spawn", {Battle::enemySpawnOffset, Layout::closeRow}));
    place.pointForLeftRetreat = Handle<Object>(Point(scene, object, "Left retreat point", {-Battle::retreatOffset, Layout::closeRow}));
    place.pointForRightRetreat = Handle<Object>(Point(scene, object, "Right retreat point", {Battle::retreatOffset, Layout::closeRow}));
    return place;
}

Template PairTemplate(bool endless) {
    return Template{endless ? "Endless pair" : "Pair", [endless](Scene& scene, Object* parent) -> Object& {
                        Object& object = scene.CreateObject("Pair", parent);
                        auto& pair = object.AddComponent<CentersPair>();
                        pair.leftCenter = Handle<BattleCenter>(BuildPlace(scene, object, "Left place", endless));
                        pair.rightCenter = Handle<BattleCenter>(BuildPlace(scene, object, "Right place", endless));
                        return object;
                    }};
}

void BuildEnemyPool(Scene& scene, Object& parent, EnemySpawner& spawner, FigureLibrary& figures, int size) {
    const std::array<std::shared_ptr<const FigureData>, 4> roleFigures = {
        figures.Get("enemy_melee"), figures.Get("enemy_boss"), figures.Get("enemy_shooter"), figures.Get("enemy_magic")};
    for (int index = 1; index <= size; ++index) {
        Object& enemy = scene.CreateObject("Enemy " + std::to_string(index), &parent);
        enemy.SetLayer(Layout::unitsLayer);
        Object& body = scene.CreateObject("Body", &enemy);
        auto& figure = body.AddComponent<Figure>(roleFigures[0]);
        figure.SetSortingLayerName(Layout::unitsLayer);
        auto& actor = enemy.AddComponent<EnemyBattleActor>();
        actor.body = Handle<Figure>(figure);
        actor.healthBar = Handle<HealthBar>(BuildFighterHealthBar(scene, enemy));
        actor.roleFigures = roleFigures;
        actor.speed = Battle::enemySpeed;
        enemy.SetActive(false);
        spawner.enemyPool.emplace_back(actor);
    }
}

}  // namespace

VillageBattle BuildVillageBattle(Scene& scene, const VillageStreet& street, BalanceRecords& records, FigureLibrary& figures,
                                 BattlePresentor& presentor, std::vector<Object*> otherCanvases, int enemyPoolSize) {
    VillageBattle battle;
    Object& object = scene.CreateObject("Battle");
    auto& allocator = object.AddComponent<ActorsAllocator>();
    auto& validator = object.AddComponent<SquadValidator>();
    validator.squad = Handle<SquadController>(street.squad);

    Object& places = scene.CreateObject("Battle places", &object);
    auto& centers = places.AddComponent<BattleCentersSpawner>();
    centers.pairPrefab = PairTemplate(false);
    centers.endlessPairPrefab = PairTemplate(true);
    centers.positionsForLeftCenters.assign(Battle::leftCenters.begin(), Battle::leftCenters.end());
    centers.positionsForRightCenters.assign(Battle::rightCenters.begin(), Battle::rightCenters.end());

    Object& enemies = scene.CreateObject("Enemies", &object);
    auto& spawner = enemies.AddComponent<EnemySpawner>();
    spawner.allocator = Handle<ActorsAllocator>(allocator);
    spawner.nextSpawnDelay = Battle::nextSpawnDelay;
    spawner.meleeStats = &records.melee;
    spawner.shooterStats = &records.shooter;
    spawner.magicStats = &records.magic;
    spawner.bossStats = &records.boss;
    BuildEnemyPool(scene, enemies, spawner, figures, enemyPoolSize);

    auto& controller = object.AddComponent<BattleController>();
    controller._camera = Handle<CameraController>(street.camera);
    controller.squad = Handle<SquadController>(street.squad);
    controller.player = Handle<Player>(street.hero);
    controller.data = &records.battles;
    controller.centersSpawner = Handle<BattleCentersSpawner>(centers);
    controller.enemySpawner = Handle<EnemySpawner>(spawner);
    controller.validator = Handle<SquadValidator>(validator);
    controller.allocator = Handle<ActorsAllocator>(allocator);
    for (Object* canvas : otherCanvases) {
        if (canvas) controller.otherCanvases.emplace_back(*canvas);
    }
    controller.battlePresentor = Handle<BattlePresentor>(presentor);
    controller.knightStats = &records.knight;
    controller.archerStats = &records.archer;
    controller.wizardStats = &records.wizard;
    controller.minBattleIndexForPlayerRetreatAfterWin = Battle::minBattleIndexForPlayerRetreatAfterWin;
    controller.minVerticalDistanceToFight = Battle::minVerticalDistanceToFight;
    controller.showVictoryPanelDelay = Battle::showVictoryPanelDelay;
    battle.controller = &controller;
    battle.entity = &MarkSaved(object, "battle_controller");
    return battle;
}

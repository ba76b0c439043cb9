/*
 * Assembles the battle part of the village under one "Battle" object. Small helpers make points,
 * triggers, flags and pictures, BuildPlace joins them into a battle place, and PairTemplate wraps
 * two places into a template, while enemies are built up front into an inactive pool.
 * BuildVillageBattle creates the shared components first and then connects them through handles,
 * with the controller as the hub. Fighter statistics stay in the caller's BalanceRecords, to which
 * the spawner and the controller keep plain pointers, so the records must outlive the battle.
 */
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
#include "game/battle/projectiles_spawner.h"
#include "game/battle/health_bar.h"
#include "game/battle/squad_validator.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/startup/balance_records.h"
#include "game/units/unit_skin.h"
#include "scene/battle_layout.h"
#include "scene/battle_projectiles.h"
#include "scene/figure_shadow.h"
#include "scene/building_pictures.h"
#include "scene/fighter_health_bar.h"
#include "scene/village_parts.h"

using namespace Engine;
using namespace Vastholm::Battle;
namespace Layout = VillageLayout;
namespace Battle = BattleLayout;

namespace {

// The offset is local to the parent, so a point moves along with the place or body it belongs to.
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
        // The offsets are written for the right half and mirrored by the sign of side: {2, 1} with
        // side -1 becomes {-2, 1}. The index is raised before use, so names count from 1.
        points.emplace_back(Point(scene, parent, name + " " + std::to_string(++index), {side * offset.x, offset.y}));
    }
    return points;
}

BattleStartTrigger& Trigger(Scene& scene, Object& parent, const std::string& name, float x) {
    Object& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition({x, Layout::closeRow, 0.0f});
    // The collider goes on first, so it is already there when the trigger component is created.
    object.AddComponent<BoxCollider2D>().size = Battle::triggerSize;
    return object.AddComponent<BattleStartTrigger>();
}

Handle<Object> Flag(Scene& scene, Object& pole, const std::string& name, const char* picture, float height, float width) {
    Object& flag = scene.CreateObject(name, &pole);
    flag.GetTransform().SetLocalPosition({Battle::flagOffset, height, 0.0f});
    auto& sprite = flag.AddComponent<SpriteRenderer>(picture, Vector2{width, Battle::flagThickness});
    // The pivot is the middle of the left edge, so flags of different widths all start at the same
    // distance from the pole and extend to the right.
    sprite.SetPivot({0.0f, 0.5f});
    sprite.SetSortingLayerName(Layout::buildingsLayer);
    // Flag and pole share a layer; the pole keeps its default order, and the explicit order lifts
    // the flag above it.
    sprite.SetSortingOrder(1);
    return Handle<Object>(flag);
}

SpriteRenderer& Piece(Scene& scene, Object& parent, const std::string& name, const char* picture, Vector3 position,
                      Vector2 size, const char* layer) {
    Object& object = scene.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>(picture, size);
    // With the pivot at the bottom centre, position is the spot where the piece stands, and its
    // height does not shift it. The returned sprite lets a caller add an order or a flip.
    sprite.SetPivot({0.5f, 0.0f});
    sprite.SetSortingLayerName(layer);
    return sprite;
}

// One battle place: its field, barricades, flags, triggers and points, around its centre.
BattleCenter& BuildPlace(Scene& scene, Object& pair, const std::string& name, bool endless) {
    Object& object = scene.CreateObject(name, &pair);
    // Both arms give a BattleCenter reference, so everything after this line is the same for an
    // ordinary and an endless place; only the component type differs.
    BattleCenter& place = endless ? object.AddComponent<EndlessBattleCenter>() : object.AddComponent<BattleCenter>();

    // The ground is centred on the place and twice the half width wide. It stands on groundBottom
    // and its height is the difference of the two rows, so its top edge lands exactly on
    // groundTop.
    Piece(scene, object, "Battle ground", BuildingPictures::battlefield, {0.0f, Layout::groundBottom, 0.0f},
          {2 * Battle::placeHalfWidth, Layout::groundTop - Layout::groundBottom}, "Background")
        .SetSortingOrder(1);
    // One pass for each side: the sign places the barricade left or right of the centre, and only
    // the left one is flipped, so the pair is symmetrical.
    for (const float side : {-1.0f, 1.0f}) {
        Piece(scene, object, side < 0 ? "Left barricade" : "Right barricade", BuildingPictures::battleStakes,
              {side * Battle::barricadeOffset, Layout::farRow + 0.3f, 0.0f}, Battle::barricadeSize, Layout::buildingsLayer)
            .SetFlipX(side < 0);
    }
    SpriteRenderer& poleSprite = Piece(scene, object, "Flag pole", BuildingPictures::battlePole,
                                       {0.0f, Layout::farRow + 0.3f, 0.0f}, Battle::poleSize, Layout::buildingsLayer);
    // The flags become children of the pole's object, so their heights are measured from the foot
    // of the pole and not from the place.
    Object& pole = poleSprite.GetObject();
    // The three flags hang in steps of 0.55 from the top and narrow downwards: 1.1, 0.8, then 0.55
    // wide. The place keeps a handle to each, so they can be addressed one by one.
    place.bigFlag = Flag(scene, pole, "Big flag", BuildingPictures::battleFlagBig, Battle::flagHeight, 1.1f);
    place.mediumFlag = Flag(scene, pole, "Medium flag", BuildingPictures::battleFlagMedium, Battle::flagHeight - 0.55f, 0.8f);
    place.smallFlag = Flag(scene, pole, "Small flag", BuildingPictures::battleFlagSmall, Battle::flagHeight - 1.1f, 0.55f);

    place.leftStartTrigger = Handle<BattleStartTrigger>(Trigger(scene, object, "Left start trigger", -Battle::triggerOffset));
    place.rightStartTrigger = Handle<BattleStartTrigger>(Trigger(scene, object, "Right start trigger", Battle::triggerOffset));
    // Melee and range offsets are each used twice, once per side, so a change to one offset list
    // moves the fighters of both halves alike.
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
    // The lambda copies endless, so the template stays valid after this function has returned. No
    // place exists until the template is run; each run then builds a complete new pair under the
    // parent it is given.
    return Template{endless ? "Endless pair" : "Pair", [endless](Scene& scene, Object* parent) -> Object& {
                        Object& object = scene.CreateObject("Pair", parent);
                        auto& pair = object.AddComponent<CentersPair>();
                        pair.leftCenter = Handle<BattleCenter>(BuildPlace(scene, object, "Left place", endless));
                        pair.rightCenter = Handle<BattleCenter>(BuildPlace(scene, object, "Right place", endless));
                        return object;
                    }};
}

// One body of an enemy: its figure (its art faces left unrotated), the figure's shadow, and the
// skin that plays them.
UnitSkin& EnemyBody(Scene& scene, Object& parent, FigureLibrary& figures, const char* file) {
    Object& object = scene.CreateObject(file, &parent);
    auto& figure = object.AddComponent<Figure>(figures.Get(file));
    figure.SetSortingLayerName(Layout::unitsLayer);
    figure.SetScaleX(-1.0f);
    auto& skin = object.AddComponent<UnitSkin>();
    skin.bodyAnimator = Handle<Figure>(figure);
    Figure& shadow = AddFigureShadow(scene, object, figures.Get(file));
    // The shadow is a figure of its own, so it is mirrored separately; otherwise it would face
    // against the body.
    shadow.SetScaleX(-1.0f);
    skin.shadowAnimator = Handle<Figure>(shadow);
    return skin;
}

void BuildEnemyPool(Scene& scene, Object& parent, EnemySpawner& spawner, BattleController& controller,
                    ProjectilesSpawner& projectiles, FigureLibrary& figures, int size) {
    // Counting from 1 up to size gives names "Enemy 1" to "Enemy 20" for a size of 20. A size of
    // zero or less leaves the pool empty.
    for (int index = 1; index <= size; ++index) {
        Object& enemy = scene.CreateObject("Enemy " + std::to_string(index), &parent);
        enemy.SetLayer(Layout::unitsLayer);
        // The four bodies and both shot points hang under this one object, while the health bar is
        // built on the enemy itself. Turning the bodies therefore carries the shot points along
        // without turning the bar.
        Object& bodies = scene.CreateObject("Bodies", &enemy);
        auto& actor = enemy.AddComponent<EnemyBattleActor>();
        actor.controller = Handle<BattleController>(controller);
        actor.spawner = Handle<ProjectilesSpawner>(projectiles);
        actor.animatorsParent = Handle<Object>(bodies);
        // Each enemy gets all four bodies at once, so one pooled actor can serve for any of the
        // four kinds without creating figures during a battle.
        actor.meleeAnimator = Handle<UnitSkin>(EnemyBody(scene, bodies, figures, "enemy_melee"));
        actor.armorAnimator = Handle<UnitSkin>(EnemyBody(scene, bodies, figures, "enemy_boss"));
        actor.shooterAnimator = Handle<UnitSkin>(EnemyBody(scene, bodies, figures, "enemy_shooter"));
        actor.magicAnimator = Handle<UnitSkin>(EnemyBody(scene, bodies, figures, "enemy_magic"));
        // The art faces left, so the shooting hand is on the left of the unturned bodies.
        actor.arrowInitialPosition = Handle<Object>(Point(scene, bodies, "Arrow start", Battle::enemyArrowStart));
        actor.fireballInitialPosition = Handle<Object>(Point(scene, bodies, "Fireball start", Battle::enemyFireballStart));
        actor.horizontalSpeed = Battle::enemySpeed;
        actor.verticalSpeed = Battle::enemyVerticalSpeed;
        actor.healthBar = Handle<HealthBar>(BuildFighterHealthBar(scene, enemy));
        // Switched off once its parts are in place, so a pooled enemy does not take part in the
        // scene before it is activated.
        enemy.SetActive(false);
        spawner.enemyPool.emplace_back(actor);
    }
}

}  // namespace

// The street's squad, camera and hero must exist before this call, since the handles to them are
// taken here.
VillageBattle BuildVillageBattle(Scene& scene, const VillageStreet& street, BalanceRecords& records, FigureLibrary& figures,
                                 BattlePresentor& presentor, std::vector<Object*> otherCanvases, int enemyPoolSize) {
    VillageBattle battle;
    Object& object = scene.CreateObject("Battle");
    // The allocator and the validator are made first because components further down need them;
    // the enemy spawner and the controller must share this one allocator.
    auto& allocator = object.AddComponent<ActorsAllocator>();
    auto& validator = object.AddComponent<SquadValidator>();
    validator.squad = Handle<SquadController>(street.squad);

    Object& places = scene.CreateObject("Battle places", &object);
    auto& centers = places.AddComponent<BattleCentersSpawner>();
    // Only recipes are stored here. The two position lists are copied from the layout, so the
    // spawner has its own lists to work with.
    centers.pairPrefab = PairTemplate(false);
    centers.endlessPairPrefab = PairTemplate(true);
    centers.positionsForLeftCenters.assign(Battle::leftCenters.begin(), Battle::leftCenters.end());
    centers.positionsForRightCenters.assign(Battle::rightCenters.begin(), Battle::rightCenters.end());

    Object& enemies = scene.CreateObject("Enemies", &object);
    auto& spawner = enemies.AddComponent<EnemySpawner>();
    spawner.allocator = Handle<ActorsAllocator>(allocator);
    spawner.nextSpawnDelay = Battle::nextSpawnDelay;
    // These are addresses inside the caller's records, not copies: a value changed there later is
    // what the spawner reads.
    spawner.meleeStats = &records.melee;
    spawner.shooterStats = &records.shooter;
    spawner.magicStats = &records.magic;
    spawner.bossStats = &records.boss;

    // The controller is added before its own fields can be filled, because each pooled enemy needs
    // a handle to it and to the projectiles spawner. The pool in turn must be built with both in
    // hand.
    auto& controller = object.AddComponent<BattleController>();
    ProjectilesSpawner& projectiles = BuildProjectiles(scene, object, figures);
    BuildEnemyPool(scene, enemies, spawner, controller, projectiles, figures, enemyPoolSize);
    controller._camera = Handle<CameraController>(street.camera);
    controller.squad = Handle<SquadController>(street.squad);
    controller.player = Handle<Player>(street.hero);
    controller.data = &records.battles;
    controller.centersSpawner = Handle<BattleCentersSpawner>(centers);
    controller.enemySpawner = Handle<EnemySpawner>(spawner);
    controller.validator = Handle<SquadValidator>(validator);
    controller.allocator = Handle<ActorsAllocator>(allocator);
    for (Object* canvas : otherCanvases) {
        // A null entry is skipped, so a caller may pass canvases that were not created without
        // filtering the list first.
        if (canvas) controller.otherCanvases.emplace_back(*canvas);
    }
    controller.battlePresentor = Handle<BattlePresentor>(presentor);
    controller.knightStats = &records.knight;
    controller.archerStats = &records.archer;
    controller.wizardStats = &records.wizard;
    controller.minBattleIndexForPlayerRetreatAfterWin = Battle::minBattleIndexForPlayerRetreatAfterWin;
    controller.minVerticalDistanceToFight = Battle::minVerticalDistanceToFight;
    controller.showVictoryPanelDelay = Battle::showVictoryPanelDelay;
    // The result holds plain pointers to things that belong to the scene, so it must not be used
    // once the scene is gone.
    battle.controller = &controller;
    battle.entity = &MarkSaved(object, "battle_controller");
    return battle;
}

/*
 * Builds the battle's projectile objects and prepares warriors to shoot them. BuildProjectiles
 * makes one spawner and fills its six pools through shared templates, which differ only in the
 * projectile component, the look and the pool size. WireWarriorForBattle gives a unit its launch
 * points and battle speeds. Both take their numbers from BattleLayout.
 */
#include "scene/battle_projectiles.h"

#include <string>

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/battle/ally_projectile.h"
#include "game/battle/battle_activity.h"
#include "game/battle/enemy_projectile.h"
#include "game/battle/fake_ally_projectile.h"
#include "game/battle/projectiles_spawner.h"
#include "scene/battle_layout.h"
#include "scene/village_layout.h"

using namespace Engine;
using namespace Vastholm::Battle;
namespace Battle = BattleLayout;

namespace {

struct Look {
    const char* figure;
    float speed;
    // The enemies' projectiles turn half a turn more in flight, so their art is drawn mirrored.
    bool mirrored = false;
};

template <class T>
T& BuildProjectile(Scene& scene, Object& parent, const std::string& name, FigureLibrary& figures, const Look& look) {
    Object& object = scene.CreateObject(name, &parent);
    // The figure is added before the projectile component, whose animator handle has to refer to
    // it.
    auto& figure = object.AddComponent<Figure>(figures.Get(look.figure));
    figure.SetSortingLayerName(VillageLayout::unitsLayer);
    figure.SetSortingOrder(Battle::projectileSortingOrder);
    // Only the figure is flipped; the object's own transform keeps its scale.
    if (look.mirrored) figure.SetScaleX(-1.0f);
    auto& projectile = object.AddComponent<T>();
    projectile.animator = Handle<Figure>(figure);
    projectile.speed = look.speed;
    projectile.hitDistance = Battle::projectileHitDistance;
    // Each pooled projectile starts out inactive, so a freshly built scene shows none of them.
    object.SetActive(false);
    return projectile;
}

template <class T>
std::vector<Handle<T>> Pool(Scene& scene, Object& parent, const std::string& name, int size, FigureLibrary& figures,
                            const Look& look) {
    // Each pool gets a folder object with its own name, and its members are numbered from 1: "Ally
    // arrow" holds "Ally arrow 1" to "Ally arrow 24".
    Object& folder = scene.CreateObject(name, &parent);
    std::vector<Handle<T>> pool;
    for (int i = 1; i <= size; ++i) {
        pool.emplace_back(BuildProjectile<T>(scene, folder, name + " " + std::to_string(i), figures, look));
    }
    return pool;
}

}  // namespace

ProjectilesSpawner& BuildProjectiles(Scene& scene, Object& parent, FigureLibrary& figures) {
    Object& object = scene.CreateObject("Projectiles", &parent);
    auto& spawner = object.AddComponent<ProjectilesSpawner>();
    // Both sides' arrows fly at 11 and both sides' fireballs at 7.5, so the sides differ only in
    // the figure and its mirroring.
    const Look allyArrow{"arrow", Battle::arrowSpeed};
    const Look allyFireball{"fireball", Battle::fireballSpeed};
    const Look enemyArrow{"arrow_enemy", Battle::arrowSpeed, true};
    const Look enemyFireball{"fireball_enemy", Battle::fireballSpeed, true};
    // Four battle pools of 24 and two training pools of 6 make 108 objects, all created here in
    // advance.
    const int size = Battle::projectilePoolSize;
    spawner.allyArrowPool = Pool<AllyProjectile>(scene, object, "Ally arrow", size, figures, allyArrow);
    spawner.allyFireballPool = Pool<AllyProjectile>(scene, object, "Ally fireball", size, figures, allyFireball);
    spawner.enemyArrowsPool = Pool<EnemyProjectile>(scene, object, "Enemy arrow", size, figures, enemyArrow);
    spawner.enemyFireballPool = Pool<EnemyProjectile>(scene, object, "Enemy fireball", size, figures, enemyFireball);
    const int training = Battle::trainingProjectilePoolSize;
    // Training shots reuse the allies' looks and speeds; only the component differs, so on screen
    // they match the shots of a real battle.
    spawner.fakeArrowPool = Pool<FakeAllyProjectile>(scene, object, "Training arrow", training, figures, allyArrow);
    spawner.fakeFireballPool = Pool<FakeAllyProjectile>(scene, object, "Training fireball", training, figures, allyFireball);
    return spawner;
}

void WireWarriorForBattle(Scene& scene, Object& unit, Object& figures) {
    BattleActivity* battle = unit.GetComponent<BattleActivity>();
    // A unit without a battle activity is left as it is, and no launch points are created for it.
    if (!battle) return;
    const auto point = [&](const char* name, Vector2 offset) {
        // The points are children of the figures object, not of the unit directly, so they follow
        // that object's transform. The offsets are local to it: an arrow starts 0.45 to the right
        // and 1.15 up.
        Object& object = scene.CreateObject(name, &figures);
        object.GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
        return Handle<Object>(object);
    };
    battle->arrowInitialPosition = point("Arrow start", Battle::warriorArrowStart);
    battle->fireballInitialPosition = point("Fireball start", Battle::warriorFireballStart);
    battle->horizontalSpeed = Battle::warriorHorizontalSpeed;
    battle->verticalSpeed = Battle::warriorVerticalSpeed;
}

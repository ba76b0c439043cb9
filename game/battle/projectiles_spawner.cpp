/*
 * Hands out projectiles from fixed pools and keeps those in flight at the battle's speed. Each
 * battle spawn first makes sure the spawner listens to the given controller, then takes the pool's
 * next slot and sets the projectile up. The pools share one Take, but each has its own index and
 * stored length, so firing from one never shifts another. OnCreate has to run before the first
 * spawn, because a stored length of 0 makes Take return nullptr.
 */
#include "game/battle/projectiles_spawner.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/battle/ally_projectile.h"
#include "game/battle/battle_controller.h"
#include "game/battle/enemy_projectile.h"
#include "game/battle/fake_ally_projectile.h"

namespace Vastholm::Battle {

namespace {

template <class T>
int LengthOf(const std::vector<Engine::Handle<T>>& pool) {
    return static_cast<int>(pool.size());
}

}  // namespace

void ProjectilesSpawner::OnCreate() {
    // The lengths are fixed here because the CountUp helpers wrap on them without looking at the
    // pools; a pool that grows later is still used only up to its stored length.
    allyArrowPoolLength = LengthOf(allyArrowPool);
    allyFireballPoolLength = LengthOf(allyFireballPool);
    enemyArrowPoolLength = LengthOf(enemyArrowsPool);
    enemyFireballPoolLength = LengthOf(enemyFireballPool);
    fakeArrowPoolLength = LengthOf(fakeArrowPool);
    fakeFireballPoolLength = LengthOf(fakeFireballPool);
    currentAllyArrowIndex = currentFireballIndex = currentEnemyArrowIndex = 0;
    currentEnemyFireballIndex = currentFakeArrowIndex = currentFakeFireballIndex = 0;
}

void ProjectilesSpawner::OnDestroy() {
    // The subscribed lambda holds a bare `this`, so it has to be removed before the spawner goes,
    // or the next speed change would call into a destroyed object.
    if (BattleController* controller = listenedController.Get()) controller->OnChangeTimeScale.Remove(timeScaleSubscription);
    listenedController.Reset();
}

template <class T>
T* ProjectilesSpawner::Take(std::vector<Engine::Handle<T>>& pool, int& index, int length) {
    // A pool shorter than its stored length (changed after creation) is read within its bounds.
    const int size = std::min(length, LengthOf(pool));
    if (size <= 0) return nullptr;
    // The index can lie past the end if the pool has shrunk: with index 4 and only 3 slots left,
    // the round starts again at slot 0.
    if (index >= size) index = 0;
    T* projectile = pool[static_cast<std::size_t>(index)].Get();
    // The index moves on before the null check, so an empty handle costs one failed launch and
    // does not block the pool. With 3 slots, taking slot 2 sets the index back to 0.
    CountUp(index, size);
    if (projectile) projectile->GetObject().SetActive(true);
    return projectile;
}

void ProjectilesSpawner::ListenTo(BattleController& controller) {
    // Every battle spawn comes through here; this check keeps repeated launches from stacking up
    // subscriptions to the same controller.
    if (listenedController.Get() == &controller) return;
    // The stored id belongs to the previous controller's event, so it must be used there before
    // the new subscription overwrites it.
    if (BattleController* previous = listenedController.Get()) previous->OnChangeTimeScale.Remove(timeScaleSubscription);
    listenedController = Engine::Handle<BattleController>(controller);
    timeScaleSubscription = controller.OnChangeTimeScale.Add([this](float newTimeScale) { PassOnTimeScale(newTimeScale); });
}

void ProjectilesSpawner::PassOnTimeScale(float newTimeScale) {
    const auto passOn = [newTimeScale](auto& pool) {
        for (auto& handle : pool) {
            auto* projectile = handle.Get();
            // Idle slots can be passed over, as their next launch is handed a time scale of its
            // own.
            if (projectile && projectile->GetObject().ActiveSelf() && projectile->FollowsBattleSpeed()) {
                projectile->SetTimeScale(newTimeScale);
            }
        }
    };
    passOn(allyArrowPool);
    passOn(allyFireballPool);
    passOn(enemyArrowsPool);
    // The two fake pools are left out: their shots are spawned without a controller or a time
    // scale.
    passOn(enemyFireballPool);
}

AllyProjectile* ProjectilesSpawner::SpawnNextAllyArrow(BattleController& controller, const Engine::Transform& place,
                                                       EnemyBattleActor& target, float damage, float timeScale) {
    // Listening starts before the slot is taken, so the subscription exists even when the pool is
    // empty and nothing is launched.
    ListenTo(controller);
    AllyProjectile* projectile = Take(allyArrowPool, currentAllyArrowIndex, allyArrowPoolLength);
    if (projectile) projectile->Setup(place, target, damage, timeScale);
    return projectile;
}

AllyProjectile* ProjectilesSpawner::SpawnNextAllyFireball(BattleController& controller, const Engine::Transform& place,
                                                          EnemyBattleActor& target, float damage, float timeScale) {
    ListenTo(controller);
    AllyProjectile* projectile = Take(allyFireballPool, currentFireballIndex, allyFireballPoolLength);
    if (projectile) projectile->Setup(place, target, damage, timeScale);
    return projectile;
}

EnemyProjectile* ProjectilesSpawner::SpawnNextEnemyArrow(BattleController& controller, const Engine::Transform& place,
                                                         BattleActivity& target, float damage, float timeScale) {
    ListenTo(controller);
    EnemyProjectile* projectile = Take(enemyArrowsPool, currentEnemyArrowIndex, enemyArrowPoolLength);
    if (projectile) projectile->Setup(place, target, damage, timeScale);
    return projectile;
}

EnemyProjectile* ProjectilesSpawner::SpawnNextEnemyFireball(BattleController& controller, const Engine::Transform& place,
                                                            BattleActivity& target, float damage, float timeScale) {
    ListenTo(controller);
    EnemyProjectile* projectile = Take(enemyFireballPool, currentEnemyFireballIndex, enemyFireballPoolLength);
    if (projectile) projectile->Setup(place, target, damage, timeScale);
    return projectile;
}

// Needs no controller, so a shot can be fired with no battle present; as with the other spawns,
// the caller must expect nullptr for an empty pool or slot.
FakeAllyProjectile* ProjectilesSpawner::SpawnNextFakeArrow(const Engine::Transform& place, Engine::Vector3 target) {
    FakeAllyProjectile* projectile = Take(fakeArrowPool, currentFakeArrowIndex, fakeArrowPoolLength);
    if (projectile) projectile->Setup(place, target);
    return projectile;
}

FakeAllyProjectile* ProjectilesSpawner::SpawnNextFakeFireball(const Engine::Transform& place, Engine::Vector3 target) {
    FakeAllyProjectile* projectile = Take(fakeFireballPool, currentFakeFireballIndex, fakeFireballPoolLength);
    if (projectile) projectile->Setup(place, target);
    return projectile;
}

}  // namespace Vastholm::Battle

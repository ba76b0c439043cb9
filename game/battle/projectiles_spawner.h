#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"

class FakeAllyProjectile;
namespace Engine {
class Transform;
}

namespace Vastholm::Battle {

class AllyProjectile;
class BattleActivity;
class BattleController;
class EnemyBattleActor;
class EnemyProjectile;

// The six fixed pools of projectiles (warriors' arrows and fireballs, enemies' arrows and
// fireballs, and the training ground's harmless arrows and fireballs), handed out round-robin: a
// launch takes the current slot whether or not its projectile is still flying.
//
// Battle projectiles follow the battle speed while they fly: the spawner listens to the battle's
// speed changes once and passes each on to the projectiles of its pools still in flight, so that a
// launch subscribes nothing.
class ProjectilesSpawner : public Engine::Component {
public:
    // Scene values: the pools.
    std::vector<Engine::Handle<AllyProjectile>> allyArrowPool;
    std::vector<Engine::Handle<AllyProjectile>> allyFireballPool;
    std::vector<Engine::Handle<EnemyProjectile>> enemyArrowsPool;
    std::vector<Engine::Handle<EnemyProjectile>> enemyFireballPool;
    std::vector<Engine::Handle<FakeAllyProjectile>> fakeArrowPool;
    std::vector<Engine::Handle<FakeAllyProjectile>> fakeFireballPool;

    // --- Warriors (`place` gives the start position and rotation) ---
    AllyProjectile* SpawnNextAllyArrow(BattleController& controller, const Engine::Transform& place, EnemyBattleActor& target,
                                       float damage, float timeScale);
    AllyProjectile* SpawnNextAllyFireball(BattleController& controller, const Engine::Transform& place,
                                          EnemyBattleActor& target, float damage, float timeScale);
    // --- Enemies ---
    EnemyProjectile* SpawnNextEnemyArrow(BattleController& controller, const Engine::Transform& place, BattleActivity& target,
                                         float damage, float timeScale);
    EnemyProjectile* SpawnNextEnemyFireball(BattleController& controller, const Engine::Transform& place,
                                            BattleActivity& target, float damage, float timeScale);
    // --- The training ground: a harmless shot at a fixed point ---
    FakeAllyProjectile* SpawnNextFakeArrow(const Engine::Transform& place, Engine::Vector3 target);
    FakeAllyProjectile* SpawnNextFakeFireball(const Engine::Transform& place, Engine::Vector3 target);

    // Advance one pool's index alone.
    void CountUpArrowIndex() { CountUp(currentAllyArrowIndex, allyArrowPoolLength); }
    void CountUpFireballIndex() { CountUp(currentFireballIndex, allyFireballPoolLength); }
    void CountUpEnemyArrowIndex() { CountUp(currentEnemyArrowIndex, enemyArrowPoolLength); }
    void CountUpEnemyFireballIndex() { CountUp(currentEnemyFireballIndex, enemyFireballPoolLength); }
    void CountUpFakeArrowIndex() { CountUp(currentFakeArrowIndex, fakeArrowPoolLength); }
    void CountUpFakeFireballIndex() { CountUp(currentFakeFireballIndex, fakeFireballPoolLength); }

    int CurrentAllyArrowIndex() const { return currentAllyArrowIndex; }

    // Stores each pool's length and starts every pool at slot 0.
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void CountUp(int& index, int length) { index = index + 1 >= length ? 0 : index + 1; }
    // The slot at `index` (advanced), or nullptr for an empty pool.
    template <class T>
    static T* Take(std::vector<Engine::Handle<T>>& pool, int& index, int length);
    void ListenTo(BattleController& controller);
    void PassOnTimeScale(float newTimeScale);

    int allyArrowPoolLength = 0;
    int currentAllyArrowIndex = 0;
    int allyFireballPoolLength = 0;
    int currentFireballIndex = 0;
    int enemyArrowPoolLength = 0;
    int currentEnemyArrowIndex = 0;
    int enemyFireballPoolLength = 0;
    int currentEnemyFireballIndex = 0;
    int fakeArrowPoolLength = 0;
    int currentFakeArrowIndex = 0;
    int fakeFireballPoolLength = 0;
    int currentFakeFireballIndex = 0;

    Engine::Handle<BattleController> listenedController;
    Engine::SubscriptionId timeScaleSubscription = 0;
};

}  // namespace Vastholm::Battle

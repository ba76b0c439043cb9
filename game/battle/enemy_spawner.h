#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/enemy_role.h"

class EnemyStats;
struct RoundData;

namespace Vastholm::Battle {

class ActorsAllocator;
class EnemyBattleActor;

// Takes a round's enemies from a fixed pool, round-robin, and hands each its figures, spawn
// position, start point, drawing order and spawn delay: bosses first, then melee, shooters and
// mages, the k-th enemy of the round waiting k times the spawn delay.
class EnemySpawner : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<ActorsAllocator> allocator;
    std::vector<Engine::Handle<EnemyBattleActor>> enemyPool;
    float nextSpawnDelay = 0.6f;
    const EnemyStats* meleeStats = nullptr;
    const EnemyStats* shooterStats = nullptr;
    const EnemyStats* magicStats = nullptr;
    const EnemyStats* bossStats = nullptr;

    // At most one enemy per pool slot: a round asking for more is cut to the pool (logged).
    std::vector<EnemyBattleActor*> SpawnEnemies(const RoundData& data);
    const EnemyStats* GetStatsForEnemy(EnemyRole role) const;
    int CurrentPoolIndex() const { return currentPoolIndex; }

private:
    void SpawnEnemies(EnemyRole role, int count);

    int currentPoolIndex = 0;
    int spawnDelayIndex = 0;
    const RoundData* cachedRoundData = nullptr;
    std::vector<EnemyBattleActor*> cachedEnemyArmy;
};

}  // namespace Vastholm::Battle

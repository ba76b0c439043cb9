/*
 * Turns a round's enemy counts into set-up actors from the pool. The public SpawnEnemies resets
 * the per-round state and calls the private one once per role; these calls share cachedRoundData,
 * the growing army and the delay index. currentPoolIndex alone carries over between rounds.
 */
#include "game/battle/enemy_spawner.h"

#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/enemy_stats.h"

namespace Vastholm::Battle {

const EnemyStats* EnemySpawner::GetStatsForEnemy(EnemyRole role) const {
    switch (role) {
        case EnemyRole::Magic: return magicStats;
        case EnemyRole::Shooter: return shooterStats;
        case EnemyRole::Boss: return bossStats;
        case EnemyRole::Melee: return meleeStats;
    }
    // Reached only by a value outside the enum, which gets the melee stats.
    return meleeStats;
}

std::vector<EnemyBattleActor*> EnemySpawner::SpawnEnemies(const RoundData& data) {
    cachedRoundData = &data;
    cachedEnemyArmy.clear();
    spawnDelayIndex = 0;
    // Negative counts are taken as 0, so they cannot hide an excess. Going over the pool only logs
    // a warning; the later roles are then cut first, mages before shooters.
    const int wanted = std::max(0, data.bossCount) + std::max(0, data.meleeCount) + std::max(0, data.shooterCount) +
                       std::max(0, data.magicCount);
    if (wanted > static_cast<int>(enemyPool.size())) {
        Engine::Log::Warning("Round asks for " + std::to_string(wanted) + " enemies, the pool holds " +
                                 std::to_string(enemyPool.size()),
                             &GetObject());
    }
    SpawnEnemies(EnemyRole::Boss, data.bossCount);
    SpawnEnemies(EnemyRole::Melee, data.meleeCount);
    SpawnEnemies(EnemyRole::Shooter, data.shooterCount);
    SpawnEnemies(EnemyRole::Magic, data.magicCount);
    // The round belongs to the caller, so the pointer is kept only for the length of this call.
    cachedRoundData = nullptr;
    return cachedEnemyArmy;
}

void EnemySpawner::SpawnEnemies(EnemyRole role, int count) {
    const EnemyStats* stats = GetStatsForEnemy(role);
    if (count <= 0 || enemyPool.empty() || !allocator) return;
    if (!stats) {
        Engine::Log::Error("No stats for enemy role " + std::to_string(static_cast<int>(role)), &GetObject());
        return;
    }
    for (int i = 0; i < count; ++i) {
        // A slot is used once per round: with the pool spent, the rest of the round stays home.
        if (cachedEnemyArmy.size() >= enemyPool.size()) return;
        EnemyBattleActor* enemy = enemyPool[static_cast<std::size_t>(currentPoolIndex)].Get();
        // The next round goes on where this one stopped: with 5 slots and 3 used, a round of 4
        // takes slots 3, 4, 0 and 1.
        currentPoolIndex = (currentPoolIndex + 1) % static_cast<int>(enemyPool.size());
        if (!enemy) continue;
        enemy->GetObject().SetActive(true);
        const Engine::Vector3 spawn = allocator->GetSpawnPositionForEnemy();
        const Engine::Vector3 start = allocator->GetNextPointForEnemy(role);
        const int layer = allocator->GetIndexInLayerForEnemy(role);
        // The index runs on across roles: at 0.6 s, one boss and two melee enemies wait 0, 0.6 and
        // 1.2 s.
        enemy->Setup(*stats, *cachedRoundData, spawn, start, layer, nextSpawnDelay * static_cast<float>(spawnDelayIndex));
        cachedEnemyArmy.push_back(enemy);
        ++spawnDelayIndex;
    }
}

}  // namespace Vastholm::Battle

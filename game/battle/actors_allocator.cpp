/*
 * Hands out standing places from four point lists, each with its own count of places dealt. Asking
 * for a point moves that count on, while asking for the layer index only reads it, so a fighter's
 * index must be fetched after its own point and before the next point of the same set.
 * SetupSpawnPoints begins a round by replacing the lists and the counts together.
 */
#include "game/battle/actors_allocator.h"

#include <array>
#include <string>

#include "engine/device/random.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace Vastholm::Battle {

namespace {

bool IsMeleeAllie(UnitRole role) { return role == UnitRole::Knight; }
bool IsMeleeEnemy(EnemyRole role) { return role == EnemyRole::Melee || role == EnemyRole::Boss; }

}  // namespace

void ActorsAllocator::SetupSpawnPoints(std::vector<Engine::Vector3> pointsForAlliesMelee,
                                       std::vector<Engine::Vector3> pointsForAlliesRange,
                                       std::vector<Engine::Vector3> pointsForEnemyMelee,
                                       std::vector<Engine::Vector3> pointsForEnemyRange, Engine::Vector3 spawnPoint,
                                       Engine::Vector3 retreatPoint) {
    startPointsForAlliesMelee = std::move(pointsForAlliesMelee);
    startPointsForAlliesRange = std::move(pointsForAlliesRange);
    startPointsForEnemyMelee = std::move(pointsForEnemyMelee);
    startPointsForEnemyRange = std::move(pointsForEnemyRange);
    spawnPointForEnemies = spawnPoint;
    retreatPointForPlayer = retreatPoint;
    // Without this a new round would go on from the old counts and soon crowd onto the last
    // points.
    alliesMeleeCount = alliesRangeCount = enemyMeleeCount = enemyRangeCount = 0;
}

Engine::Vector3 ActorsAllocator::GetNextPointForAllie(UnitRole role) {
    return IsMeleeAllie(role) ? NextPointForAllieMelee() : NextPointForAllieRange();
}

int ActorsAllocator::GetIndexInLayerForAllie(UnitRole role) const {
    return IsMeleeAllie(role) ? GetIndexInLayerForAllieMelee() : GetIndexInLayerForAllieRange();
}

Engine::Vector3 ActorsAllocator::GetNextPointForEnemy(EnemyRole role) {
    return IsMeleeEnemy(role) ? NextPointForEnemyMelee() : NextPointForEnemyRange();
}

int ActorsAllocator::GetIndexInLayerForEnemy(EnemyRole role) const {
    return IsMeleeEnemy(role) ? GetIndexInLayerForEnemyMelee() : GetIndexInLayerForEnemyRange();
}

Engine::Vector3 ActorsAllocator::GetSpawnPositionForEnemy() const {
    Engine::Vector3 position = spawnPointForEnemies;
    // Only x is scattered; without a random service each enemy appears on the exact point.
    if (Engine::IRandom* random = GetScene().GetServices().random) position.x += random->Range(-spawnScatter, spawnScatter);
    return position;
}

int ActorsAllocator::IndexInLayer(int count) {
    static constexpr std::array<int, 6> orders = {1, 3, 5, 2, 4, 6};
    // Counts 1, 2 and 4 give orders 1, 3 and 2. Before the first deal, and from the seventh
    // fighter on, the order is 0.
    return count >= 1 && count <= static_cast<int>(orders.size()) ? orders[static_cast<std::size_t>(count - 1)] : 0;
}

Engine::Vector3 ActorsAllocator::Deal(const std::vector<Engine::Vector3>& points, int& count) {
    if (points.empty()) {
        Engine::Log::Error("Battle place has no start points", &GetObject());
        // Counted all the same, so the layer order still moves on while the fighters share this
        // object's position.
        ++count;
        return GetTransform().Position();
    }
    std::size_t index = static_cast<std::size_t>(count);
    if (index >= points.size()) {
        Engine::Log::Warning("More fighters than start points: point " + std::to_string(count) +
                                 " stands at the last one", &GetObject());
        // With 3 points the fourth fighter arrives at a count of 3 and gets index 2.
        index = points.size() - 1;
    }
    ++count;
    return points[index];
}

}  // namespace Vastholm::Battle

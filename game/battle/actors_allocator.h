#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/common/enemy_role.h"
#include "game/common/unit_role.h"

namespace Vastholm::Battle {

// Deals out the places of one round: start points to melee and ranged fighters of both sides in
// array order, a drawing order within the layer for each, a scattered spawn position per enemy and
// the retreat point. The battle place hands it its point sets when the hero enters.
class ActorsAllocator : public Engine::Component {
public:
    // Spawn positions scatter by up to this much to either side.
    static constexpr float spawnScatter = 0.5f;

    void SetupSpawnPoints(std::vector<Engine::Vector3> pointsForAlliesMelee, std::vector<Engine::Vector3> pointsForAlliesRange,
                          std::vector<Engine::Vector3> pointsForEnemyMelee, std::vector<Engine::Vector3> pointsForEnemyRange,
                          Engine::Vector3 spawnPoint, Engine::Vector3 retreatPoint);

    // Knights stand in front (melee); archers and wizards behind (range).
    Engine::Vector3 GetNextPointForAllie(UnitRole role);
    int GetIndexInLayerForAllie(UnitRole role) const;
    Engine::Vector3 GetRetreatPointForPlayer() const { return retreatPointForPlayer; }
    // Melee and bosses in front, shooters and mages behind.
    Engine::Vector3 GetNextPointForEnemy(EnemyRole role);
    int GetIndexInLayerForEnemy(EnemyRole role) const;
    Engine::Vector3 GetSpawnPositionForEnemy() const;

    Engine::Vector3 NextPointForAllieMelee() { return Deal(startPointsForAlliesMelee, alliesMeleeCount); }
    Engine::Vector3 NextPointForAllieRange() { return Deal(startPointsForAlliesRange, alliesRangeCount); }
    Engine::Vector3 NextPointForEnemyMelee() { return Deal(startPointsForEnemyMelee, enemyMeleeCount); }
    Engine::Vector3 NextPointForEnemyRange() { return Deal(startPointsForEnemyRange, enemyRangeCount); }
    int GetIndexInLayerForAllieMelee() const { return IndexInLayer(alliesMeleeCount); }
    int GetIndexInLayerForAllieRange() const { return IndexInLayer(alliesRangeCount); }
    int GetIndexInLayerForEnemyMelee() const { return IndexInLayer(enemyMeleeCount); }
    int GetIndexInLayerForEnemyRange() const { return IndexInLayer(enemyRangeCount); }

    // The drawing order for the count of a set after its point was dealt: the first three stand
    // on odd orders and the next three between them, so neighbours never share an order.
    static int IndexInLayer(int count);

private:
    // More fighters than points share the set's last point (logged), rather than reading past it.
    Engine::Vector3 Deal(const std::vector<Engine::Vector3>& points, int& count);

    std::vector<Engine::Vector3> startPointsForAlliesMelee;
    std::vector<Engine::Vector3> startPointsForAlliesRange;
    std::vector<Engine::Vector3> startPointsForEnemyMelee;
    std::vector<Engine::Vector3> startPointsForEnemyRange;
    Engine::Vector3 spawnPointForEnemies;
    Engine::Vector3 retreatPointForPlayer;
    int alliesMeleeCount = 0;
    int alliesRangeCount = 0;
    int enemyMeleeCount = 0;
    int enemyRangeCount = 0;
};

}  // namespace Vastholm::Battle

#pragma once

#include <array>

#include "engine/core/math.h"
#include "scene/village_layout.h"

// Scene values of the battles: where the places stand, how a place is laid out around its centre,
// and the battle's pacing. Offsets are from a place's centre, the enemy side to the right when the
// hero comes from the left (mirrored for the other side).
namespace BattleLayout {

// The battles' pairs stand past each end of the village, one battle's five units farther out than
// the next one's and back again, so that a hero standing in the trigger of the place just won is
// never inside a trigger of the next battle's place when it appears there. Battles past the list
// share its last places.
inline constexpr float nearCenter = 91.0f;
inline constexpr float farCenter = 96.0f;
inline constexpr int listedBattles = 12;
template <int Side>
constexpr std::array<Engine::Vector3, listedBattles> Centers() {
    std::array<Engine::Vector3, listedBattles> centers{};
    for (int i = 0; i < listedBattles; ++i) centers[i] = {Side * (i % 2 == 0 ? farCenter : nearCenter), 0.0f, 0.0f};
    return centers;
}
inline constexpr std::array leftCenters = Centers<-1>();
inline constexpr std::array rightCenters = Centers<1>();

inline constexpr float placeHalfWidth = 11.0f;
inline constexpr float triggerOffset = 7.0f;
inline constexpr Engine::Vector2 triggerSize{1.2f, 4.0f};
inline constexpr float retreatOffset = 9.0f;
inline constexpr float enemySpawnOffset = 10.5f;
// Front line and back line of one half, nearest to the middle first.
inline constexpr std::array meleeOffsets = {
    Engine::Vector2{1.5f, 1.0f}, Engine::Vector2{1.9f, 1.5f}, Engine::Vector2{2.6f, 1.2f},
    Engine::Vector2{2.9f, 1.8f}, Engine::Vector2{3.5f, 1.0f}, Engine::Vector2{3.8f, 1.5f},
};
inline constexpr std::array rangeOffsets = {
    Engine::Vector2{4.6f, 1.2f}, Engine::Vector2{5.0f, 1.7f}, Engine::Vector2{5.5f, 1.0f},
    Engine::Vector2{5.9f, 1.5f}, Engine::Vector2{6.3f, 1.2f}, Engine::Vector2{6.6f, 1.8f},
};
// The round flags on a pole in the middle of the place, the biggest at the top.
inline constexpr Engine::Vector2 poleSize{0.6f, 3.8f};
inline constexpr float flagHeight = 3.25f;
inline constexpr float flagOffset = 0.08f;
inline constexpr float flagThickness = 0.45f;
// The barricades at the place's outer ends, behind the retreat points.
inline constexpr float barricadeOffset = 9.6f;
inline constexpr Engine::Vector2 barricadeSize{3.2f, 2.2f};

inline constexpr int enemyPoolSize = 12;
inline constexpr float enemySpeed = 2.0f;
inline constexpr float enemyVerticalSpeed = 1.0f;
// Where enemies' projectiles leave their bodies (the unturned art faces left).
inline constexpr Engine::Vector2 enemyArrowStart{-0.45f, 1.15f};
inline constexpr Engine::Vector2 enemyFireballStart{-0.5f, 1.3f};
// Warriors in battle, and where their projectiles leave them (facing right).
inline constexpr float warriorHorizontalSpeed = 2.0f;
inline constexpr float warriorVerticalSpeed = 1.0f;
inline constexpr Engine::Vector2 warriorArrowStart{0.45f, 1.15f};
inline constexpr Engine::Vector2 warriorFireballStart{0.5f, 1.3f};
inline constexpr float nextSpawnDelay = 0.6f;

// Projectiles: enough in each pool that a full squad's volleys never take over one still flying.
inline constexpr int projectilePoolSize = 24;
inline constexpr int trainingProjectilePoolSize = 6;
inline constexpr float arrowSpeed = 11.0f;
inline constexpr float fireballSpeed = 7.5f;
inline constexpr float projectileHitDistance = 0.3f;
// Over the fighters of the units' layer.
inline constexpr int projectileSortingOrder = 100;

inline constexpr int minBattleIndexForPlayerRetreatAfterWin = 3;
inline constexpr float minVerticalDistanceToFight = 0.3f;
inline constexpr float showVictoryPanelDelay = 1.5f;

}  // namespace BattleLayout

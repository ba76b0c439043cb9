#pragma once

#include <string>
#include <vector>

// Strength of a kind of fighter per level, levels 0 to 100.
class BattleActorStats {
public:
    static constexpr int levelCount = 101;

    std::string name;  // the kind, for log lines and the balance dump ("knight", "boss", …)
    float attackRange = 1.0f;
    float attackCooldown = 1.0f;
    std::vector<float> hitPoints;
    std::vector<float> damage;

    // Clamped to the tables.
    float HitPointsAt(int level) const;
    float DamageAt(int level) const;
    // `level` within both tables; a level outside them is a balance or save error, logged the first
    // time this kind meets it.
    int ClampLevel(int level) const;

private:
    mutable bool levelClampLogged = false;
};

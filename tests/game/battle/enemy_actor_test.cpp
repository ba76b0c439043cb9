#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/scene/scene.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/enemy_stats.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Vastholm::Battle;
using Engine::Vector3;

// One enemy of the pool on its own: no round around it, so it only walks and counts.
struct EnemyActor : ::testing::Test {
    Engine::Scene scene;
    EnemyBattleActor* enemy = nullptr;
    EnemyStats boss;

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) { enemy = &s.CreateObject("Enemy").AddComponent<EnemyBattleActor>(); });
        boss.name = "boss";
        boss.role = EnemyRole::Boss;
        boss.hitPoints = {0.0f, 40.0f, 70.0f, 100.0f};
        boss.damage = {0.0f, 5.0f, 8.0f, 10.0f};
    }
    void Setup(const RoundData& round, float delay = 0.0f) {
        enemy->Setup(boss, round, {10.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 0.0f}, 1, delay);
    }
};

// Health and damage are the level's entries times the round's coefficients; a level past the
// tables takes their last entry and is logged once for the kind.
TEST_F(EnemyActor, HealthAndDamageComeFromTheLevelAndTheRoundsCoefficients) {
    struct Case {
        int level;
        float hpCoef;
        float dmgCoef;
        float health;
        float damage;
    };
    const Case cases[] = {{3, 1.5f, 2.0f, 150.0f, 20.0f}, {1, 1.0f, 1.0f, 40.0f, 5.0f}, {2, 0.5f, 0.5f, 35.0f, 4.0f}};
    for (const Case& c : cases) {
        RoundData round;
        round.enemyLevel = c.level;
        round.HPCoef = c.hpCoef;
        round.DMGCoef = c.dmgCoef;
        Setup(round);
        EXPECT_FLOAT_EQ(enemy->cachedMaxHealth, c.health) << c.level;
        EXPECT_FLOAT_EQ(enemy->currentHealth, c.health) << c.level;
        EXPECT_FLOAT_EQ(enemy->GetDamage(), c.damage) << c.level;
        EXPECT_EQ(enemy->GetRole(), EnemyRole::Boss);
    }
    Testing::LogCapture log;
    RoundData beyond;
    beyond.enemyLevel = 9;
    Setup(beyond);
    Setup(beyond);
    EXPECT_FLOAT_EQ(enemy->cachedMaxHealth, 100.0f);
    EXPECT_EQ(log.Count("Level 9 is outside the tables of boss; level 3 is taken"), 1);
}

// The spawn delay is game time at any battle speed: until it is over the enemy neither moves nor
// stands ready, so the fight button waits for it.
TEST_F(EnemyActor, TheSpawnDelayHoldsTheEnemyAtAnySpeed) {
    for (const float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        Setup(RoundData{}, 0.5f);
        enemy->SetTimeScale(speed);
        for (int frame = 1; frame <= 25; ++frame) {
            scene.Step(0.02f);
            EXPECT_EQ(enemy->GetTransform().Position(), (Vector3{10.0f, 1.0f, 0.0f})) << frame;
            EXPECT_FALSE(enemy->ReadyToBattle());
        }
        scene.Step(0.02f);
        EXPECT_LT(enemy->GetTransform().Position().x, 10.0f);
        const int frames = [&] {
            int count = 0;
            while (!enemy->ReadyToBattle() && count < 500) {
                scene.Step(0.02f);
                ++count;
            }
            return count;
        }();
        // 5 units at 2 a second, times the battle speed.
        EXPECT_NEAR(frames, 5.0f / (2.0f * speed) / 0.02f, 2.0f);
    }
}

// Facing follows the sign of the way to go: an enemy walking straight up or down to its start
// point keeps the side it faced, since a sign of 0 changes nothing.
TEST_F(EnemyActor, FacingKeepsItsSideForAStraightVerticalWalk) {
    Engine::Object& bodies = scene.CreateObject("Bodies", &enemy->GetObject());
    enemy->animatorsParent = Engine::Handle<Engine::Object>(bodies);
    enemy->Setup(boss, RoundData{}, {10.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 0.0f}, 1, 0.0f);
    scene.Step(0.02f);
    EXPECT_FLOAT_EQ(bodies.GetTransform().LocalRotation().w, 1.0f) << "walking left: unturned";
    enemy->Setup(boss, RoundData{}, {10.0f, 1.0f, 0.0f}, {12.0f, 1.0f, 0.0f}, 1, 0.0f);
    scene.Step(0.02f);
    const Engine::Quaternion turned = bodies.GetTransform().LocalRotation();
    EXPECT_NEAR(std::fabs(turned.y), 1.0f, 1e-5f) << "walking right: half a turn";
    enemy->Setup(boss, RoundData{}, {10.0f, 1.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 1, 0.0f);
    scene.Step(0.02f);
    EXPECT_LT(enemy->GetTransform().Position().y, 1.0f);
    EXPECT_FLOAT_EQ(bodies.GetTransform().LocalRotation().y, turned.y);
    EXPECT_FLOAT_EQ(bodies.GetTransform().LocalRotation().w, turned.w);
}

}  // namespace

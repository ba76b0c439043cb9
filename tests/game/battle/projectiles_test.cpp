#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_data.h"
#include "engine/scene/scene.h"
#include "game/battle/ally_projectile.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_controller.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/enemy_projectile.h"
#include "game/battle/fake_ally_projectile.h"
#include "game/battle/projectile_flight.h"
#include "game/battle/projectiles_spawner.h"

namespace {

using namespace Vastholm::Battle;
using Engine::Vector3;

// Flight loops "idle"; the impact "attack" lasts 0.1 s.
std::shared_ptr<const Engine::FigureData> ProjectileFigure() {
    static const auto data = Engine::FigureData::Parse(
        R"({"picture": "projectiles/arrow", "height": 0.2,
            "animations": {"idle": {"duration": 0.4}, "attack": {"duration": 0.1}}})",
        "projectile.json");
    return data;
}

constexpr float dt = 0.02f;
constexpr int poolSize = 4;

// A battle controller (with nobody fighting), one enemy and one warrior as targets, and a spawner
// with four slots in each pool; projectiles fly at 10 units a second and hit within 0.3.
struct Projectiles : ::testing::Test {
    Engine::Scene scene;
    BattleController* controller = nullptr;
    ProjectilesSpawner* spawner = nullptr;
    EnemyBattleActor* enemy = nullptr;
    BattleActivity* warrior = nullptr;
    Engine::Object* place = nullptr;

    template <class T>
    std::vector<Engine::Handle<T>> Pool(Engine::Scene& s, const char* name) {
        std::vector<Engine::Handle<T>> pool;
        for (int i = 0; i < poolSize; ++i) {
            Engine::Object& object = s.CreateObject(name);
            auto& figure = object.AddComponent<Engine::Figure>(ProjectileFigure());
            auto& projectile = object.AddComponent<T>();
            projectile.animator = Engine::Handle<Engine::Figure>(figure);
            projectile.speed = 10.0f;
            projectile.hitDistance = 0.3f;
            object.SetActive(false);
            pool.emplace_back(projectile);
        }
        return pool;
    }

    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            controller = &s.CreateObject("Battle").AddComponent<BattleController>();
            spawner = &s.CreateObject("Projectiles").AddComponent<ProjectilesSpawner>();
            spawner->allyArrowPool = Pool<AllyProjectile>(s, "Ally arrow");
            spawner->allyFireballPool = Pool<AllyProjectile>(s, "Ally fireball");
            spawner->enemyArrowsPool = Pool<EnemyProjectile>(s, "Enemy arrow");
            spawner->enemyFireballPool = Pool<EnemyProjectile>(s, "Enemy fireball");
            spawner->fakeArrowPool = Pool<FakeAllyProjectile>(s, "Training arrow");
            spawner->fakeFireballPool = Pool<FakeAllyProjectile>(s, "Training fireball");
            enemy = &s.CreateObject("Enemy").AddComponent<EnemyBattleActor>();
            warrior = &s.CreateObject("Warrior").AddComponent<BattleActivity>();
            place = &s.CreateObject("Bow");
        });
        // Standing still: no round prepares them, so they only take hits.
        enemy->SetEnabled(false);
        enemy->cachedMaxHealth = enemy->currentHealth = 100.0f;
        enemy->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
        warrior->cachedMaxHealth = warrior->currentHealth = 100.0f;
        warrior->GetTransform().SetPosition({-5.0f, 1.0f, 0.0f});
        place->GetTransform().SetPosition({0.0f, 1.8f, 0.0f});
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    AllyProjectile& ShootEnemy(float damage = 10.0f) {
        return *spawner->SpawnNextAllyArrow(*controller, place->GetTransform(), *enemy, damage, 1.0f);
    }
};

// Aimed 0.8 above the target's feet, an arrow from the same height flies level; it deals its damage
// once, on the first frame that starts within the hit distance (the frame after it arrived), plays
// its impact and goes back to the pool when the impact is over.
TEST_F(Projectiles, HitsOnceOnTheFrameAfterArrivalAndLeavesAfterItsImpact) {
    AllyProjectile& arrow = ShootEnemy(12.0f);
    Step();
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, 1.8f) << "aim point 1.0 + 0.8";
    EXPECT_NEAR(arrow.GetTargetDirection().x, 1.0f, 1e-6f);
    // 5 units at 0.2 a frame: within 0.3 after the 24th frame's move, hit on the 25th.
    Step(23);
    EXPECT_NEAR(arrow.GetTransform().Position().x, 4.8f, 1e-4f);
    EXPECT_FALSE(arrow.AlreadyHit()) << "came within reach by this frame's move: the hit waits";
    Step();
    EXPECT_TRUE(arrow.AlreadyHit());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 88.0f);
    EXPECT_TRUE(arrow.IsImpactPlaying());
    Step(3);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 88.0f) << "one hit per flight";
    Step(4);
    EXPECT_FALSE(arrow.GetObject().ActiveSelf());
}

// A target killed while the projectile flies takes nothing on arrival (the enemy is killed; the
// warrior has fallen), and the impact still plays.
TEST_F(Projectiles, ATargetDeadOnArrivalTakesNoDamageButTheImpactPlays) {
    AllyProjectile& arrow = ShootEnemy();
    EnemyProjectile& fireball = *spawner->SpawnNextEnemyFireball(*controller, place->GetTransform(), *warrior, 10.0f, 1.0f);
    Step(5);
    enemy->currentHealth = 0.0f;
    warrior->currentHealth = 0.0f;
    for (int i = 0; i < 40 && !(arrow.AlreadyHit() && fireball.AlreadyHit()); ++i) Step();
    EXPECT_TRUE(arrow.AlreadyHit());
    EXPECT_TRUE(fireball.AlreadyHit());
    EXPECT_TRUE(arrow.IsImpactPlaying());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 0.0f);
    EXPECT_FLOAT_EQ(warrior->currentHealth, 0.0f);
}

// Doubling the battle speed in flight doubles the flight and the animation at once; an impact that
// is already playing keeps its speed, and a later change does not reach it.
TEST_F(Projectiles, TheBattleSpeedChangesTheFlightButNotAnImpact) {
    AllyProjectile& fast = ShootEnemy();
    Step(2);
    const float before = fast.GetTransform().Position().x;
    Step();
    const float normalStep = fast.GetTransform().Position().x - before;
    controller->SetFastTimeScale();
    EXPECT_FLOAT_EQ(fast.GetTimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(fast.animator->TimeScale(), 2.0f);
    const float x = fast.GetTransform().Position().x;
    Step();
    EXPECT_NEAR(fast.GetTransform().Position().x - x, 2.0f * normalStep, 1e-4f);
    for (int i = 0; i < 40 && !fast.AlreadyHit(); ++i) Step();
    ASSERT_TRUE(fast.IsImpactPlaying());
    controller->SetNormalTimeScale();
    EXPECT_FLOAT_EQ(fast.GetTimeScale(), 2.0f) << "the impact finishes at the speed it has";
    EXPECT_FLOAT_EQ(fast.animator->TimeScale(), 2.0f);
}

// With a pool of four, the fifth launch takes slot 0 again while its arrow still flies.
TEST_F(Projectiles, TheFifthLaunchOfAPoolOfFourReusesSlotZeroInFlight) {
    std::vector<AllyProjectile*> launched;
    for (int i = 0; i < poolSize + 1; ++i) {
        launched.push_back(&ShootEnemy());
        Step();
    }
    EXPECT_EQ(launched[4], launched[0]);
    EXPECT_EQ(spawner->CurrentAllyArrowIndex(), 1);
    EXPECT_TRUE(launched[0]->GetObject().ActiveSelf());
    EXPECT_NEAR(launched[4]->GetTransform().Position().x, 0.2f, 1e-4f) << "taken over from its start";
}

// The facing angle follows the direction to the aim point; an enemy's projectile turns half a turn
// more. A projectile standing on its aim point has no direction at all.
TEST_F(Projectiles, FacingFollowsTheDirectionAndEnemiesTurnHalfATurnMore) {
    struct Case {
        Vector3 target;  // the aim point is 0.8 higher
        float degrees;
    };
    const Case cases[] = {{{5.0f, 1.0f, 0.0f}, 0.0f}, {{0.0f, 6.0f, 0.0f}, 90.0f}, {{-5.0f, -4.0f, 0.0f}, -135.0f}};
    for (const Case& c : cases) {
        enemy->GetTransform().SetPosition(c.target);
        warrior->GetTransform().SetPosition(c.target);
        AllyProjectile& ally = ShootEnemy();
        EnemyProjectile& hostile = *spawner->SpawnNextEnemyArrow(*controller, place->GetTransform(), *warrior, 1.0f, 1.0f);
        Step();
        const float expected = c.degrees;
        const Vector3 allyAlong = ally.GetTransform().Rotation() * Vector3{1.0f, 0.0f, 0.0f};
        const Vector3 hostileAlong = hostile.GetTransform().Rotation() * Vector3{1.0f, 0.0f, 0.0f};
        EXPECT_NEAR(std::atan2(allyAlong.y, allyAlong.x) * 57.29578f, expected, 1e-3f) << c.degrees;
        EXPECT_NEAR(hostileAlong.x, -allyAlong.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(hostileAlong.y, -allyAlong.y, 1e-5f) << c.degrees;
    }
    EXPECT_EQ(ProjectileFlight::Direction({}), (Vector3{}));
}

// A training shot flies straight at its point whatever the battle speed, hurts nobody, and goes
// back to its pool after its impact; the next shot from that slot flies again.
TEST_F(Projectiles, TrainingShotsFlyToTheirPointAndHurtNobody) {
    const Vector3 dummy{3.0f, 1.8f, 0.0f};
    FakeAllyProjectile& shot = *spawner->SpawnNextFakeArrow(place->GetTransform(), dummy);
    controller->SetFastTimeScale();
    Step(14);  // 3 units at 0.2 a frame, not 0.4 a frame: within reach after 14 moves
    EXPECT_FALSE(shot.AlreadyHit());
    Step();
    EXPECT_TRUE(shot.AlreadyHit());
    EXPECT_TRUE(shot.IsImpactPlaying());
    EXPECT_NEAR(shot.GetTransform().Position().x, 2.8f, 1e-4f);
    Step(10);
    EXPECT_FALSE(shot.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 100.0f);
    FakeAllyProjectile* again = nullptr;
    for (int i = 0; i < poolSize; ++i) again = spawner->SpawnNextFakeArrow(place->GetTransform(), dummy);
    EXPECT_EQ(again, &shot);
    EXPECT_FALSE(again->AlreadyHit());
    EXPECT_EQ(again->animator->State().GetCurrent(0)->Name(), "idle");
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/figure/animation_state.h"
#include "engine/figure/figure.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/centers_pair.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/ally_projectile.h"
#include "game/battle/enemy_projectile.h"
#include "game/battle/projectiles_spawner.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/enemy_stats.h"
#include "game/startup/game_loader.h"
#include "game/units/spine_motor.h"
#include "game/units/unit.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/unit_spawner.h"
#include "scene/battle_layout.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Battle;
using Engine::Vector3;

constexpr float dt = 0.02f;

// The village as the game builds it, ready to play; the first round holds one melee enemy.
struct Fighters : ::testing::Test, Testing::PersistentScene {
    VillageScene village = BuildVillageScene(scene);
    BattleController* battle = nullptr;
    BattlePresentor* screen = nullptr;
    int serial = 10;

    void SetUp() override {
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(dt);
        ASSERT_TRUE(ready);
        battle = village.battle;
        screen = battle->battlePresentor.Get();
        RoundData& first = Records().battles.battles.at(0).rounds.at(0);
        first = RoundData{};
        first.meleeCount = 1;
    }
    BalanceRecords& Records() { return village.balance->Records(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    template <class Predicate>
    int StepUntil(Predicate done, int frames = 3000) {
        int count = 0;
        while (count < frames && !done()) {
            scene.Step(dt);
            ++count;
        }
        return done() ? count : -1;
    }

    Unit& Recruit(UnitRole role, float x, int level = 1) {
        UnitSave save = FirstKnightSave();
        save.currentRole = role;
        save.level = level;
        save.serialNumber = ++serial;
        save.unitPosition = SerializableVector(x, 1.0f, 0.0f);
        Unit* unit = scene.FindObjectOfType<UnitSpawner>()->RestoreUnit(save);
        Lead(*unit);
        return *unit;
    }
    void Lead(Unit& unit) {
        village.squad->AddUnitToSquad(unit);
        unit.SetActivity(ActivityName::Following);
    }
    BattleCenter& Place() {
        CentersPair& pair = *battle->Pairs().at(static_cast<std::size_t>(battle->GetCurrentBattleIndex())).Get();
        return *pair.leftCenter.Get();
    }
    // Onto the current battle's left place through its right trigger.
    void Enter() {
        const float x = Place().GetTransform().Position().x + BattleLayout::triggerOffset;
        village.hero->GetTransform().SetPosition({x, 1.0f, 0.0f});
        Step();
    }
    bool Shown(const Engine::Handle<Engine::Object>& object) const { return object && object->ActiveSelf(); }
    bool FightButtonShown() const { return Shown(screen->fightButton); }
    void Press(const std::string& name) {
        Engine::Object* object = scene.FindObject(name);
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name << " is not shown";
        button->onClick.Invoke();
    }
    void EnterAndFight() {
        Enter();
        ASSERT_TRUE(battle->HasCurrentCenter());
        ASSERT_GE(StepUntil([&] { return FightButtonShown(); }), 0);
        Press("Fight button");
    }
    EnemyBattleActor& FirstEnemy() { return *battle->EnemyActors().at(0).Get(); }
    static std::string Animation(const UnitSkin* skin) { return skin ? skin->CurrentAnimationName() : ""; }
    std::string Gesture() const {
        const auto entry = village.hero->animator->bodyAnimation->State().GetCurrent(1);
        return entry ? entry->Name() : "";
    }
};

// An enemy exactly its range away strikes; a hair farther, it closes in. A vertical gap of exactly
// the fighting distance is left as it is, a wider one is closed.
TEST_F(Fighters, TheRangeDecidesBetweenStrikingAndClosingIn) {
    Records().melee.attackRange = 1.25f;
    Records().knight.attackRange = 5.0f;  // the knight stands and strikes
    battle->minVerticalDistanceToFight = 0.25f;
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    EnterAndFight();
    struct Case {
        float dx;
        float dy;
        bool moves;
        bool vertical;
    };
    const Case cases[] = {{1.25f, 0.0f, false, false}, {1.26f, 0.0f, true, false}, {1.25f, 0.25f, false, false},
                          {1.25f, 0.5f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        EnemyBattleActor& enemy = FirstEnemy();
        knight.GetTransform().SetPosition({-90.0f, 1.0f, 0.0f});
        const Vector3 start{-90.0f + c.dx, 1.0f + c.dy, 0.0f};
        enemy.GetTransform().SetPosition(start);
        Step();
        const Vector3 now = enemy.GetTransform().Position();
        EXPECT_EQ(now.x != start.x, c.moves);
        EXPECT_EQ(now.y != start.y, c.vertical);
        if (!c.moves) {
            EXPECT_EQ(enemy.GetAttackState(), AttackState::Attacking);
        }
    }
}

// The first strike comes on the first frame of the fight; the blow lands on the animation's
// "attack" event; after one pass of the animation the fighter rests its cooldown, then strikes again.
TEST_F(Fighters, TheFirstStrikeComesAtOnceAndTheRhythmFollowsTheAnimation) {
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    Enter();
    ASSERT_GE(StepUntil([&] { return FightButtonShown(); }), 0);
    EnemyBattleActor& enemy = FirstEnemy();
    const Vector3 at = knight.GetTransform().Position();
    enemy.GetTransform().SetPosition({at.x + 1.0f, at.y, 0.0f});
    enemy.SetEnabled(false);  // it stands and takes the blows
    Press("Fight button");
    BattleActivity& activity = *knight.GetBattleActivity();
    UnitSkin* body = knight.skin->GetCurrentUnitSkin();
    const Engine::FigureAnimation* attack = body->bodyAnimator->Data()->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 1u);
    const float blowAt = attack->events[0].time;
    const float cooldown = Records().knight.attackCooldown;
    const float full = enemy.currentHealth;
    Step();
    EXPECT_EQ(activity.GetAttackState(), AttackState::Attacking);
    EXPECT_EQ(Animation(body), "attack");
    // Count the blows frame by frame over two rhythms.
    std::vector<int> blows;
    float health = enemy.currentHealth;
    for (int frame = 2; frame <= 200; ++frame) {
        Step();
        if (enemy.currentHealth < health) blows.push_back(frame);
        health = enemy.currentHealth;
    }
    ASSERT_GE(blows.size(), 2u);
    // The animation starts playing in the frame after the one that asked for it.
    EXPECT_NEAR(blows[0] * dt, blowAt, 2 * dt + 1e-4f);
    EXPECT_NEAR((blows[1] - blows[0]) * dt, attack->duration + cooldown, 2 * dt + 1e-4f);
    EXPECT_FLOAT_EQ(full - enemy.currentHealth, static_cast<float>(blows.size()) * activity.GetDamage());
}

// A dying enemy has left the controller's list when its death is heard, so no warrior picks it
// again; a falling warrior likewise, and the hero facepalms.
TEST_F(Fighters, TheDeadLeaveTheListBeforeTheirDeathIsHeard) {
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    Recruit(UnitRole::Knight, -84.0f);
    Records().battles.battles.at(0).rounds.at(0).meleeCount = 2;
    EnterAndFight();
    EnemyBattleActor& enemy = FirstEnemy();
    bool enemyListed = true;
    enemy.OnActorDeath.Add([&] {
        const auto& list = battle->EnemyActors();
        enemyListed = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.Get() == &enemy; });
    });
    enemy.TakeDamage(1.0e6f);
    EXPECT_FALSE(enemyListed);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(battle->EnemyActors().size(), 1u);

    BattleActivity& fallen = *knight.GetBattleActivity();
    bool allyListed = true;
    fallen.OnActorDeath.Add([&] {
        const auto& list = battle->AlliesActors();
        allyListed = std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.Get() == &fallen; });
    });
    fallen.TakeDamage(1.0e6f);
    EXPECT_FALSE(allyListed);
    EXPECT_EQ(Gesture(), "facepalm");
    EXPECT_FALSE(Shown(screen->defeatPanel)) << "one warrior still stands";
    // The dead enemy plays its death and goes back to the pool; it takes no more blows.
    const float left = enemy.currentHealth;
    enemy.TakeDamage(5.0f);
    EXPECT_FLOAT_EQ(enemy.currentHealth, left);
    EXPECT_GE(StepUntil([&] { return !enemy.GetObject().ActiveSelf(); }, 200), 0);
}

// A wizard of level 2 fights with the level-2 figures of the page, and every round starts at
// full health.
TEST_F(Fighters, AWizardFightsWithItsLevelsStatsAtFullHealthEveryRound) {
    Unit& wizard = Recruit(UnitRole::Wizard, -85.0f, 2);
    Enter();
    BattleActivity& activity = *wizard.GetBattleActivity();
    EXPECT_FLOAT_EQ(activity.cachedMaxHealth, Records().wizard.hitPoints.at(2));
    EXPECT_FLOAT_EQ(activity.GetDamage(), Records().wizard.damage.at(2));
    EXPECT_FLOAT_EQ(activity.currentHealth, activity.cachedMaxHealth);
    activity.TakeDamage(10.0f);
    village.hero->GetTransform().SetPosition({-60.0f, 1.0f, 0.0f});
    Step();
    ASSERT_FALSE(battle->HasCurrentCenter());
    Step(100);
    Enter();
    EXPECT_FLOAT_EQ(activity.currentHealth, Records().wizard.hitPoints.at(2));
}

// A fallen warrior walks back at its speed times the battle speed; at the retreat point its speed
// goes back to 1 and it heads home.
TEST_F(Fighters, AFallenWarriorWalksBackAtItsSpeedAndThenHome) {
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    Recruit(UnitRole::Archer, -84.0f);
    EnterAndFight();
    battle->SetFastTimeScale();
    BattleActivity& activity = *knight.GetBattleActivity();
    activity.TakeDamage(1.0e6f);
    EXPECT_TRUE(activity.IsRetreating());
    EXPECT_FLOAT_EQ(activity.GetRetreatSpeed(), activity.horizontalSpeed);
    const float x = knight.GetTransform().Position().x;
    Step();
    EXPECT_NEAR(std::fabs(knight.GetTransform().Position().x - x), activity.horizontalSpeed * 2.0f * dt, 1e-3f);
    ASSERT_GE(StepUntil([&] { return knight.GetCurrentActivity() != ActivityName::Battle; }), 0);
    EXPECT_EQ(knight.GetCurrentActivity(), ActivityName::ReturnFromBattle);
    EXPECT_LE(Vector3::PlaneDistance(knight.GetTransform().Position(), activity.GetRetreatPosition()), 0.011f);
    EXPECT_FLOAT_EQ(activity.GetTimeScale(), 1.0f);
    EXPECT_EQ(battle->AlliesActors().size(), 1u);
}

// A round whose enemies have no health (a balance error) is logged and won as the fight starts; a
// warrior without health at its level is logged and sent home instead of into the round.
TEST_F(Fighters, FightersWithoutHealthAreLoggedAndNeverHoldTheRoundUp) {
    Records().melee.hitPoints.assign(Records().melee.hitPoints.size(), 0.0f);
    Recruit(UnitRole::Knight, -85.0f);
    Unit& untrained = Recruit(UnitRole::Knight, -84.0f, 0);
    Testing::LogCapture log;
    Enter();
    EXPECT_TRUE(log.Contains("has no health; it stays out of the round"));
    EXPECT_TRUE(log.Contains("has no enemies; it is won as the fight starts"));
    EXPECT_TRUE(log.Contains("has no health at its level; it goes home"));
    EXPECT_EQ(untrained.GetCurrentActivity(), ActivityName::ReturnFromBattle);
    EXPECT_EQ(battle->AlliesActors().size(), 1u);
    EXPECT_TRUE(battle->EnemyActors().empty());
    ASSERT_GE(StepUntil([&] { return FightButtonShown(); }), 0);
    Press("Fight button");
    ASSERT_GE(StepUntil([&] { return Shown(screen->wictoryPanel); }), 0);
}

// Every handler a round adds is gone when the round ends: the warrior's on its body's strike events
// and on its target's death, the enemy's on its body and on its target; a re-used enemy slot drops
// the warriors that listened for its death. Two warriors letting go of the same dying enemy remove
// themselves from its death event while it is being raised, and both hear it.
TEST_F(Fighters, HandlersLeaveWithTheRoundAndEventsSurviveChangesWhileRaised) {
    Unit& first = Recruit(UnitRole::Knight, -85.0f);
    Unit& second = Recruit(UnitRole::Knight, -84.0f);
    Engine::AnimationState& body = *first.skin->GetCurrentUnitSkin()->GetAnimationState();
    const std::size_t before = body.OnEvent.Count();
    EnterAndFight();
    EXPECT_EQ(body.OnEvent.Count(), before + 2);
    EnemyBattleActor& enemy = FirstEnemy();
    ASSERT_GE(StepUntil([&] {
        return first.GetBattleActivity()->GetClosestEnemy() == &enemy && second.GetBattleActivity()->GetClosestEnemy() == &enemy;
    }), 0);
    EXPECT_EQ(enemy.OnActorDeath.Count(), 2u);
    Engine::AnimationState& enemyBody = *enemy.GetCurrentAnimator()->GetAnimationState();
    enemy.TakeDamage(1.0e6f);
    EXPECT_EQ(first.GetBattleActivity()->GetClosestEnemy(), nullptr);
    EXPECT_EQ(second.GetBattleActivity()->GetClosestEnemy(), nullptr);
    EXPECT_EQ(enemy.OnActorDeath.Count(), 0u);
    EXPECT_EQ(enemyBody.OnEvent.Count(), 0u);

    ASSERT_GE(StepUntil([&] { return Shown(screen->wictoryPanel); }), 0);
    Press("Collect button");
    ASSERT_GE(StepUntil([&] { return first.GetCurrentActivity() != ActivityName::Battle; }), 0);
    EXPECT_EQ(body.OnEvent.Count(), before);

    // The slot taken over for another round: nothing of its earlier life listens any more.
    enemy.OnActorDeath.Add([] {});
    EnemyStats stats = Records().melee;
    enemy.GetObject().SetActive(true);
    enemy.Setup(stats, RoundData{}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 1, 0.0f);
    EXPECT_EQ(enemy.OnActorDeath.Count(), 0u);
    EXPECT_EQ(enemy.GetCurrentAnimator()->GetAnimationState()->OnEvent.Count(), 2u);
}

// Archers and wizards shoot arrows and fireballs from their pools, the enemies' shooters and mages
// theirs; each shot that lands takes its shooter's damage off the target's health.
TEST_F(Fighters, ShootersOfBothSidesStrikeWithTheirProjectiles) {
    RoundData& round = Records().battles.battles.at(0).rounds.at(0);
    round = RoundData{};
    round.shooterCount = 1;
    round.magicCount = 1;
    Unit& archer = Recruit(UnitRole::Archer, -85.0f);
    Unit& wizard = Recruit(UnitRole::Wizard, -84.0f);
    EnterAndFight();
    const ProjectilesSpawner& projectiles = *scene.FindObjectOfType<ProjectilesSpawner>();
    const auto flying = [](const auto& pool) {
        return std::any_of(pool.begin(), pool.end(), [](const auto& p) { return p->GetObject().ActiveSelf(); });
    };
    bool allyArrow = false, allyFireball = false, enemyArrow = false, enemyFireball = false;
    EnemyBattleActor& shooter = FirstEnemy();
    const float shooterHealth = shooter.currentHealth;
    const auto warriorsHealth = [&] {
        return archer.GetBattleActivity()->currentHealth + wizard.GetBattleActivity()->currentHealth;
    };
    const float warriorsFull = warriorsHealth();
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        allyArrow = allyArrow || flying(projectiles.allyArrowPool);
        allyFireball = allyFireball || flying(projectiles.allyFireballPool);
        enemyArrow = enemyArrow || flying(projectiles.enemyArrowsPool);
        enemyFireball = enemyFireball || flying(projectiles.enemyFireballPool);
    }
    EXPECT_TRUE(allyArrow);
    EXPECT_TRUE(allyFireball);
    EXPECT_TRUE(enemyArrow);
    EXPECT_TRUE(enemyFireball);
    EXPECT_LT(shooter.currentHealth, shooterHealth);
    EXPECT_LT(warriorsHealth(), warriorsFull);
}

}  // namespace

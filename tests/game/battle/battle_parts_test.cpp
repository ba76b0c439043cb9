#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/endless_battle_center.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/enemy_spawner.h"
#include "game/battle/health_bar.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/enemy_stats.h"
#include "game/ui/resource_presentor.h"
#include "tests/support/log_capture.h"

namespace {

using namespace Vastholm::Battle;
using Engine::Vector3;

std::vector<Vector3> Row(float y, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), y, 0.0f});
    return points;
}

struct Parts : ::testing::Test {
    Engine::Scene scene;
    ActorsAllocator& allocator = scene.CreateObject("Allocator").AddComponent<ActorsAllocator>();

    void SetUp() override {
        allocator.SetupSpawnPoints(Row(1.0f, 6), Row(2.0f, 6), Row(3.0f, 6), Row(4.0f, 6), {10.0f, 1.0f, 0.0f},
                                   {-10.0f, 1.0f, 0.0f});
    }
};

// Knights take the front points and archers the back ones, each set in order, and the drawing order
// follows each set's count: 1, 3, 5, 2, 4, 6, then 0.
TEST_F(Parts, StartPointsAndLayersAreDealtPerSet) {
    struct Case {
        UnitRole role;
        Vector3 point;
        int layer;
    };
    const Case cases[] = {
        {UnitRole::Knight, {0, 1, 0}, 1}, {UnitRole::Archer, {0, 2, 0}, 1}, {UnitRole::Knight, {1, 1, 0}, 3},
        {UnitRole::Knight, {2, 1, 0}, 5}, {UnitRole::Wizard, {1, 2, 0}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allocator.GetNextPointForAllie(c.role), c.point);
        EXPECT_EQ(allocator.GetIndexInLayerForAllie(c.role), c.layer);
    }
    EXPECT_EQ(allocator.GetNextPointForEnemy(EnemyRole::Boss), (Vector3{0, 3, 0}));
    EXPECT_EQ(allocator.GetNextPointForEnemy(EnemyRole::Magic), (Vector3{0, 4, 0}));
    EXPECT_EQ(allocator.GetIndexInLayerForEnemy(EnemyRole::Melee), 1);
    const int layers[] = {0, 1, 3, 5, 2, 4, 6, 0, 0};
    for (int count = 0; count < 9; ++count) EXPECT_EQ(ActorsAllocator::IndexInLayer(count), layers[count]) << count;
    EXPECT_EQ(allocator.GetRetreatPointForPlayer(), (Vector3{-10.0f, 1.0f, 0.0f}));
}

// A seventh knight on six points stands on the last one, and the log says so.
TEST_F(Parts, MoreFightersThanPointsShareTheLastPoint) {
    Testing::LogCapture log;
    for (int i = 0; i < 6; ++i) allocator.GetNextPointForAllie(UnitRole::Knight);
    EXPECT_EQ(allocator.GetNextPointForAllie(UnitRole::Knight), (Vector3{5, 1, 0}));
    EXPECT_EQ(allocator.GetIndexInLayerForAllie(UnitRole::Knight), 0);
    EXPECT_TRUE(log.Contains("More fighters than start points"));
}

struct Spawning : Parts {
    EnemyStats melee, boss, shooter, magic;
    EnemySpawner& spawner = scene.CreateObject("Spawner").AddComponent<EnemySpawner>();

    void SetUp() override {
        Parts::SetUp();
        int index = 0;
        for (EnemyStats* stats : {&melee, &boss, &shooter, &magic}) {
            stats->hitPoints = {0.0f, 100.0f};
            stats->damage = {0.0f, 10.0f};
            stats->role = static_cast<EnemyRole>(index++);
        }
        spawner.meleeStats = &melee;
        spawner.bossStats = &boss;
        spawner.shooterStats = &shooter;
        spawner.magicStats = &magic;
        spawner.allocator = Engine::Handle<ActorsAllocator>(allocator);
        spawner.nextSpawnDelay = 0.5f;
        for (int i = 0; i < 8; ++i) {
            Engine::Object& enemy = scene.CreateObject("Enemy " + std::to_string(i));
            spawner.enemyPool.emplace_back(enemy.AddComponent<EnemyBattleActor>());
            enemy.SetActive(false);
        }
    }
    int SlotOf(const EnemyBattleActor* enemy) const {
        for (std::size_t i = 0; i < spawner.enemyPool.size(); ++i) {
            if (spawner.enemyPool[i].Get() == enemy) return static_cast<int>(i);
        }
        return -1;
    }
};

// Bosses come first, then melee, shooters and mages; the k-th enemy waits k spawn delays, counted in
// game time whatever the battle speed.
TEST_F(Spawning, EnemiesComeInRoleOrderOneDelayApart) {
    RoundData round;
    round.bossCount = 1;
    round.meleeCount = 2;
    round.shooterCount = 1;
    round.HPCoef = 1.5f;
    const std::vector<EnemyBattleActor*> army = spawner.SpawnEnemies(round);
    ASSERT_EQ(army.size(), 4u);
    const EnemyRole roles[] = {EnemyRole::Boss, EnemyRole::Melee, EnemyRole::Melee, EnemyRole::Shooter};
    for (std::size_t i = 0; i < army.size(); ++i) {
        EXPECT_EQ(army[i]->GetRole(), roles[i]);
        EXPECT_TRUE(army[i]->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(army[i]->cachedMaxHealth, 150.0f);
        army[i]->SetTimeScale(2.0f);
    }
    // At 0.74 s only the first two have left the spawn point; at 1.26 s the third has too.
    const auto moved = [&] {
        int count = 0;
        for (const EnemyBattleActor* enemy : army) count += enemy->GetTransform().Position().x < 9.99f ? 1 : 0;
        return count;
    };
    for (int i = 0; i < 37; ++i) scene.Step(0.02f);
    EXPECT_EQ(moved(), 2);
    for (int i = 0; i < 26; ++i) scene.Step(0.02f);
    EXPECT_EQ(moved(), 3);
}

// The pool is used round-robin across rounds, and a round never takes more slots than the pool has.
TEST_F(Spawning, PoolSlotsCarryOverAndARoundIsCutToThePool) {
    RoundData five;
    five.meleeCount = 5;
    spawner.SpawnEnemies(five);
    const std::vector<EnemyBattleActor*> second = spawner.SpawnEnemies(five);
    std::vector<int> slots;
    for (const EnemyBattleActor* enemy : second) slots.push_back(SlotOf(enemy));
    EXPECT_EQ(slots, (std::vector<int>{5, 6, 7, 0, 1}));

    Testing::LogCapture log;
    RoundData crowd;
    crowd.meleeCount = 6;
    crowd.magicCount = 6;
    EXPECT_EQ(spawner.SpawnEnemies(crowd).size(), 8u);
    EXPECT_TRUE(log.Contains("the pool holds 8"));
}

// The flags show the rounds left; the endless place always shows the middle one.
TEST(BattlePlace, FlagsFollowTheRoundsLeft) {
    Engine::Scene scene;
    Engine::Object& object = scene.CreateObject("Place");
    auto& place = object.AddComponent<BattleCenter>();
    Engine::Object& small = scene.CreateObject("Small", &object);
    Engine::Object& medium = scene.CreateObject("Medium", &object);
    Engine::Object& big = scene.CreateObject("Big", &object);
    place.smallFlag = Engine::Handle<Engine::Object>(small);
    place.mediumFlag = Engine::Handle<Engine::Object>(medium);
    place.bigFlag = Engine::Handle<Engine::Object>(big);
    struct Case {
        int count, passed;
        bool small, medium, big;
    };
    const Case cases[] = {
        {1, 0, false, true, false}, {2, 0, true, true, false}, {2, 1, false, true, false},
        {3, 0, true, true, true},   {3, 1, false, true, true}, {3, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " rounds, " + std::to_string(c.passed) + " passed");
        place.Setup(0, c.count, c.passed);
        EXPECT_EQ(small.ActiveSelf(), c.small);
        EXPECT_EQ(medium.ActiveSelf(), c.medium);
        EXPECT_EQ(big.ActiveSelf(), c.big);
    }
    place.HandlePlayerWin();  // 3 rounds, all passed: a combination the table leaves as it is
    EXPECT_TRUE(big.ActiveSelf());
    EXPECT_FALSE(place.WonLastRound());
}

// Each visit to the endless place raises its one round by the rounds passed times 0.5, on top of the
// earlier visits; it never reports a last round and always pays the first round's reward.
TEST(BattlePlace, TheEndlessPlaceGrowsHarderWithEveryVisit) {
    Engine::Scene scene;
    auto& place = scene.CreateObject("Endless").AddComponent<EndlessBattleCenter>();
    AllBattlesData data;
    data.battles.resize(2);
    data.battles[1].rounds.resize(2);
    data.battles[1].rounds[0].HPCoef = 1.0f;
    data.battles[1].rounds[0].DMGCoef = 2.0f;
    data.battles[1].rounds[0].reward.gold = 600;
    place.Setup(1, 2, 0);
    const float expectedRaise[] = {0.0f, 0.5f, 1.5f};
    for (int visit = 0; visit < 3; ++visit) {
        const RoundData* round = place.GetRoundData(data);
        ASSERT_EQ(round, &data.battles[1].rounds[0]);
        EXPECT_FLOAT_EQ(round->HPCoef, 1.0f + expectedRaise[visit]) << visit;
        EXPECT_FLOAT_EQ(round->DMGCoef, 2.0f + expectedRaise[visit]) << visit;
        EXPECT_FALSE(place.WonLastRound());
        EXPECT_EQ(place.GetCurrentReward(data).gold, 600);
        place.HandlePlayerWin();
    }
    EXPECT_EQ(place.RoundsPassed(), 3);
}

// An ordinary place past its battle's rounds stays on the last one instead of reading beyond it.
TEST(BattlePlace, AnOrdinaryPlaceStaysWithinItsRounds) {
    Engine::Scene scene;
    auto& place = scene.CreateObject("Place").AddComponent<BattleCenter>();
    AllBattlesData data;
    data.battles.resize(1);
    data.battles[0].rounds.resize(2);
    data.battles[0].rounds[1].reward.gold = 70;
    place.Setup(0, 2, 5);
    EXPECT_EQ(place.GetRoundData(data), &data.battles[0].rounds[1]);
    EXPECT_EQ(place.GetCurrentReward(data).gold, 70);
    place.Setup(3, 2, 0);
    EXPECT_EQ(place.GetRoundData(data), nullptr);
    EXPECT_EQ(place.GetCurrentReward(data), ResourcesAmount{});
}

struct Screen : ::testing::Test {
    Engine::Scene scene;
    Engine::Object& root = scene.CreateObject("Screen");
    BattlePresentor& presentor = root.AddComponent<BattlePresentor>();

    HealthBar& Bar(const std::string& name) {
        Engine::Object& holder = scene.CreateObject(name, &root);
        auto& bar = holder.AddComponent<HealthBar>();
        Engine::Object& frame = scene.CreateObject(name + " frame", &holder);
        Engine::Object& fill = scene.CreateObject(name + " fill", &frame);
        bar.barImageType = Engine::Handle<Engine::Image>(fill.AddComponent<Engine::Image>("white"));
        bar.barForeground = bar.barImageType;
        bar.valueText = Engine::Handle<Engine::Text>(scene.CreateObject("HP", &holder).AddComponent<Engine::Text>(""));
        return bar;
    }
    ResourcePresentor& Line(const std::string& name) {
        Engine::Object& line = scene.CreateObject(name, &root);
        auto& presentor = line.AddComponent<ResourcePresentor>();
        presentor.number = Engine::Handle<Engine::Text>(line.AddComponent<Engine::Text>(""));
        return presentor;
    }
};

// The title counts the battle from 0 and the round from 1; the bar shows the maximum rounded half to
// even, and an empty maximum shows an empty bar.
TEST_F(Screen, TitleAndHealthTexts) {
    presentor.battleIndexTitle =
        Engine::Handle<Engine::Text>(scene.CreateObject("Title", &root).AddComponent<Engine::Text>(""));
    presentor.SetBattleAndRoundIndexes(2, 0, 3);
    EXPECT_EQ(presentor.battleIndexTitle->text, "2 (1/3)");

    HealthBar& bar = Bar("Bar");
    struct Case {
        float max, current;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {120.5f, 60.25f, "HP: 120", 0.5f}, {121.5f, 121.5f, "HP: 122", 1.0f}, {2.5f, 0.0f, "HP: 2", 0.0f},
        {3.5f, 3.5f, "HP: 4", 1.0f},       {0.0f, 10.0f, "HP: 0", 0.0f},
    };
    for (const Case& c : cases) {
        bar.UpdateValue(c.max, c.current);
        EXPECT_EQ(bar.valueText->text, c.text);
        EXPECT_FLOAT_EQ(bar.barImageType->FillAmount(), c.fill) << c.text;
    }
}

// Coming from the right puts the ally look on the right bar; the reward shows only its lines above
// 0, and accepting it twice credits it once.
TEST_F(Screen, BarsFollowTheSideAndTheRewardIsCreditedOnce) {
    HealthBar& left = Bar("Left");
    HealthBar& right = Bar("Right");
    presentor.leftHealthBar = Engine::Handle<HealthBar>(left);
    presentor.rightHealthBar = Engine::Handle<HealthBar>(right);
    presentor.SetupHealthBarsForBattleFromRight();
    EXPECT_EQ(presentor.allyHealthBar.Get(), &right);
    EXPECT_EQ(right.barForeground->color, right.allyBarForeground);
    EXPECT_EQ(left.barForeground->color, left.enemyBarForeground);
    presentor.SetupHealthBarsForBattleFromLeft();
    EXPECT_EQ(presentor.allyHealthBar.Get(), &left);

    presentor.coins = Engine::Handle<ResourcePresentor>(Line("Gold"));
    presentor.diamonds = Engine::Handle<ResourcePresentor>(Line("Gems"));
    presentor.wood = Engine::Handle<ResourcePresentor>(Line("Wood"));
    presentor.rocks = Engine::Handle<ResourcePresentor>(Line("Rocks"));
    presentor.SetReward({50, 0, 0, 0});
    EXPECT_TRUE(presentor.coins->GetObject().ActiveSelf());
    EXPECT_EQ(presentor.coins->number->text, "50");
    EXPECT_FALSE(presentor.diamonds->GetObject().ActiveSelf());
    EXPECT_FALSE(presentor.wood->GetObject().ActiveSelf());
    EXPECT_FALSE(presentor.rocks->GetObject().ActiveSelf());
    presentor.AcceptReward();
    EXPECT_EQ(presentor.CurrentReward(), ResourcesAmount{});
}

// The slider bar over a fighter: its value follows current / max, an enemy's stands at its role's
// place, the three layers take each side's look, and the damage reads as its shortest decimal.
TEST_F(Screen, AFightersSliderBar) {
    Engine::Object& holder = scene.CreateObject("Fighter bar", &root);
    auto& bar = holder.AddComponent<HealthBar>();
    Engine::Object& sliderObject = scene.CreateObject("Slider", &holder);
    auto& rect = sliderObject.AddComponent<Engine::RectTransform>();
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    Engine::Object& layers = scene.CreateObject("Layers", &sliderObject);
    bar.barSliderType = Engine::Handle<Engine::Slider>(slider);
    bar.barBackground = Engine::Handle<Engine::Image>(layers.AddComponent<Engine::Image>("white"));
    bar.barForeground = Engine::Handle<Engine::Image>(scene.CreateObject("Fill", &layers).AddComponent<Engine::Image>("white"));
    bar.barCover = Engine::Handle<Engine::Image>(scene.CreateObject("Cover", &layers).AddComponent<Engine::Image>("white"));
    bar.positionForEnemyNonBoss = {0.0f, 10.0f};
    bar.positionForEnemyBoss = {0.0f, 90.0f};

    bar.UpdateValue(80.0f, 20.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    bar.UpdateValue(0.0f, 20.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    for (const auto& [role, position] : {std::pair{EnemyRole::Boss, Engine::Vector2{0.0f, 90.0f}},
                                         std::pair{EnemyRole::Shooter, Engine::Vector2{0.0f, 10.0f}}}) {
        bar.HideBar();
        EXPECT_FALSE(sliderObject.ActiveSelf());
        bar.ShowBar(role);
        EXPECT_TRUE(sliderObject.ActiveSelf());
        EXPECT_EQ(rect.anchoredPosition, position);
    }
    bar.SetupAsEnemy();
    EXPECT_EQ(bar.barBackground->color, bar.enemyBarBackground);
    EXPECT_EQ(bar.barForeground->color, bar.enemyBarForeground);
    EXPECT_EQ(bar.barCover->color, bar.enemyBarCover);
    bar.SetupAsAlly();
    EXPECT_EQ(bar.barCover->color, bar.allyBarCover);
    EXPECT_EQ(HealthBar::NumberText(12.0f), "12");
    EXPECT_EQ(HealthBar::NumberText(12.5f), "12.5");
}

}  // namespace

namespace {

// With no battles in the balance data the controller builds nothing, says so, and every battle
// call does nothing.
TEST(BattleControllerWithoutBattles, LogsAndIgnoresEveryCall) {
    Engine::Scene scene;
    AllBattlesData data;
    Engine::Object& object = scene.CreateObject("Battle");
    auto& controller = object.AddComponent<Vastholm::Battle::BattleController>();
    auto& place = scene.CreateObject("Place").AddComponent<Vastholm::Battle::BattleCenter>();
    controller.data = &data;
    Testing::LogCapture log;
    controller.Initialize();
    EXPECT_TRUE(log.Contains("No battles configured"));
    EXPECT_TRUE(controller.Pairs().empty());
    controller.ComeToBattleFromLeft(place, 0, 0);
    controller.ComeToBattleFromRight(place, 0, 0);
    EXPECT_FALSE(controller.HasCurrentCenter());
    controller.StartFight();
    controller.PlayerSurrender();
    controller.HandlePlayerAcceptWin();
    controller.HandlePlayerAcceptDefeat();
    controller.CancelBattle();
    EXPECT_EQ(controller.GetCurrentReward(), ResourcesAmount{});
    scene.Step(0.02f);
    EXPECT_EQ(std::get<BattlesSave>(controller.CaptureState()), (BattlesSave{0, 0}));
}

}  // namespace

namespace {

// A slot taken over while its earlier enemy lies dying keeps the new enemy: the pending vanish of
// the earlier use is dropped.
TEST_F(Spawning, AReusedSlotDropsWhatItsEarlierUseLeftPending) {
    RoundData eight;
    eight.meleeCount = 8;
    const std::vector<EnemyBattleActor*> first = spawner.SpawnEnemies(eight);
    first[0]->TakeDamage(1.0e9f);
    EXPECT_TRUE(first[0]->IsDead());
    const std::vector<EnemyBattleActor*> second = spawner.SpawnEnemies(eight);
    ASSERT_EQ(second[0], first[0]);
    EXPECT_FALSE(second[0]->IsDead());
    for (int i = 0; i < 100; ++i) scene.Step(0.02f);
    EXPECT_TRUE(second[0]->GetObject().ActiveSelf());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/battle_squad_presentor.h"
#include "game/battle/centers_pair.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/health_bar.h"
#include "game/buildings/building.h"
#include "game/economy/wallet.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/shop/offers_controller.h"
#include "game/shop/shop_controller.h"
#include "game/ui/panel_closer.h"
#include "game/ui/resource_presentor.h"
#include "game/shop/offers_controller.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"
#include "scene/battle_layout.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Battle;

// The village as the game builds it, ready to play, with the hero about to step onto the first
// battle's left place (past the village's left end, entered from its right trigger).
struct BattleFlow : ::testing::Test, Testing::PersistentScene {
    VillageScene village = BuildVillageScene(scene);
    BattleController* battle = nullptr;
    BattlePresentor* screen = nullptr;
    int serial = 10;

    void SetUp() override {
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
        battle = village.battle;
        ASSERT_NE(battle, nullptr);
        screen = battle->battlePresentor.Get();
        ASSERT_NE(screen, nullptr);
        // Two melee enemies in the first round, whatever the pages say.
        village.balance->Records().battles.battles.at(0).rounds.at(0).meleeCount = 2;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(0.02f);
    }
    template <class Predicate>
    bool StepUntil(Predicate done, int frames = 1500) {
        for (int i = 0; i < frames && !done(); ++i) scene.Step(0.02f);
        return done();
    }

    Unit& Recruit(UnitRole role, float x) {
        UnitSave save = FirstKnightSave();
        save.currentRole = role;
        save.serialNumber = ++serial;
        save.unitPosition = SerializableVector(x, 1.0f, 0.0f);
        Unit* unit = scene.FindObjectOfType<UnitSpawner>()->RestoreUnit(save);
        village.squad->AddUnitToSquad(*unit);
        unit->SetActivity(ActivityName::Following);
        return *unit;
    }

    BattleCenter& Place(bool left = true) {
        CentersPair& pair = *battle->Pairs().at(static_cast<std::size_t>(battle->GetCurrentBattleIndex())).Get();
        return left ? *pair.leftCenter.Get() : *pair.rightCenter.Get();
    }
    // Onto the left place through its right trigger, or onto the right place through its left one.
    void Enter(bool leftPlace = true) {
        const float center = Place(leftPlace).GetTransform().Position().x;
        const float x = leftPlace ? center + BattleLayout::triggerOffset : center - BattleLayout::triggerOffset;
        village.hero->GetTransform().SetPosition({x, 1.0f, 0.0f});
        Step(1);
    }
    void Leave() {
        village.hero->GetTransform().SetPosition({-60.0f, 1.0f, 0.0f});
        Step(1);
    }
    bool Shown(const Engine::Handle<Engine::Object>& object) const { return object && object->ActiveSelf(); }
    bool FightButtonShown() const { return Shown(screen->fightButton); }
    bool TitleShown() const { return screen->battleIndexTitle && screen->battleIndexTitle->GetObject().ActiveInHierarchy(); }
    void KillEnemies() {
        const auto enemies = battle->EnemyActors();
        for (const auto& enemy : enemies) {
            if (enemy) enemy->TakeDamage(1.0e9f);
        }
    }
    void KillAllies() {
        const auto allies = battle->AlliesActors();
        for (const auto& ally : allies) {
            if (ally) ally->TakeDamage(1.0e9f);
        }
    }
    Engine::Button* ShownButton(const std::string& name) const {
        Engine::Object* object = scene.FindObject(name);
        return object ? object->GetComponent<Engine::Button>() : nullptr;
    }
    void Press(const std::string& name) {
        Engine::Button* button = ShownButton(name);
        ASSERT_NE(button, nullptr) << name << " is not shown";
        button->onClick.Invoke();
    }
    // Enters, waits for the fight button, fights and kills every enemy, and waits for the panel.
    void FightAndWin() {
        Enter();
        ASSERT_TRUE(battle->HasCurrentCenter());
        ASSERT_TRUE(StepUntil([&] { return FightButtonShown(); }));
        Press("Fight button");
        ASSERT_TRUE(battle->IsInFight());
        KillEnemies();
        ASSERT_TRUE(StepUntil([&] { return Shown(screen->wictoryPanel); }));
    }
    ResourcesAmount WalletAmount() const {
        const Wallet& wallet = *Wallet::instance;
        return {wallet.goldCount, wallet.woodCount, wallet.rocksCount, wallet.gemsCount};
    }
    const RoundData& Round(int battleIndex, int roundIndex) const {
        return village.balance->Records().battles.battles.at(static_cast<std::size_t>(battleIndex)).rounds.at(
            static_cast<std::size_t>(roundIndex));
    }
};

// Without warriors the round stops at the enemies: the alert shows, the tutorial hears nothing, the
// fight button never comes; walking off cancels it and the enemies go back.
TEST_F(BattleFlow, AnEmptyArmyShowsTheAlertAndLeavingCancels) {
    int comes = 0;
    int readies = 0;
    battle->OnComeToBattle.Add([&] { ++comes; });
    battle->OnReadyToFight.Add([&] { ++readies; });
    Unit& builder = Recruit(UnitRole::Builder, -88.0f);
    Enter();
    EXPECT_TRUE(battle->HasCurrentCenter());
    EXPECT_TRUE(Shown(screen->NoArmyAlert));
    EXPECT_FALSE(village.squad->HasUnit(builder)) << "who cannot fight goes back to work";
    EXPECT_EQ(builder.GetCurrentActivity(), ActivityName::Job);
    EXPECT_TRUE(village.camera->IsInBattleMode());
    Step(400);
    EXPECT_EQ(comes, 0);
    EXPECT_EQ(readies, 0);
    EXPECT_FALSE(FightButtonShown());
    const auto enemies = battle->EnemyActors();
    ASSERT_FALSE(enemies.empty());

    Leave();
    EXPECT_FALSE(battle->HasCurrentCenter());
    EXPECT_FALSE(Shown(screen->NoArmyAlert));
    EXPECT_FALSE(TitleShown()) << "the title goes with the place";
    EXPECT_FALSE(village.camera->IsInBattleMode());
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& enemy : enemies) {
            if (enemy && enemy->GetObject().ActiveSelf()) return false;
        }
        return true;
    }));
    EXPECT_EQ(battle->GetCurrentBattleIndex(), 0);
    EXPECT_EQ(battle->GetCurrentRoundIndex(), 0);
}

// From the first frame everybody stands ready, the tutorial hears it every frame and the fight
// button shows; the fight stops both.
TEST_F(BattleFlow, ReadinessIsRaisedEveryReadyFrameUntilTheFight) {
    Recruit(UnitRole::Knight, -85.0f);
    Recruit(UnitRole::Archer, -84.0f);
    int comes = 0;
    int readies = 0;
    battle->OnComeToBattle.Add([&] { ++comes; });
    battle->OnReadyToFight.Add([&] { ++readies; });
    EXPECT_FALSE(TitleShown()) << "no battle place yet";
    Enter();
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(comes, 1);
    EXPECT_EQ(battle->AlliesActors().size(), 2u);
    EXPECT_GT(battle->AlliesMaxHealth(), 0.0f);
    EXPECT_GT(battle->EnemyMaxHealth(), 0.0f);
    EXPECT_EQ(screen->allyHealthBar.Get(), screen->rightHealthBar.Get()) << "entered from the right";
    EXPECT_EQ(screen->battleIndexTitle->text, "0 (1/2)");
    ASSERT_TRUE(StepUntil([&] { return readies > 0; }));
    EXPECT_TRUE(FightButtonShown());
    Step(10);
    EXPECT_EQ(readies, 11);
    Press("Fight button");
    EXPECT_FALSE(FightButtonShown());
    EXPECT_TRUE(Shown(screen->surrenderButton));
    Step(10);
    EXPECT_EQ(readies, 11);
}

// An actor 0.01 from its start point stands ready, 0.011 does not; the closest enemy is the
// first of equals.
TEST_F(BattleFlow, ReadinessDistanceAndTheClosestTarget) {
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    Enter();
    EXPECT_EQ(battle->EnemyActors().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return FightButtonShown(); }));
    BattleActivity& activity = *knight.GetBattleActivity();
    const Engine::Vector3 start = knight.GetTransform().Position();
    for (const auto& [offset, ready] : {std::pair{0.01f, true}, std::pair{0.011f, false}}) {
        knight.GetTransform().SetPosition({start.x, start.y + offset, 0.0f});
        EXPECT_EQ(activity.ReadyToBattle(), ready) << offset;
    }
    knight.GetTransform().SetPosition(start);

    const auto enemies = battle->EnemyActors();
    ASSERT_GE(enemies.size(), 2u);
    enemies[0]->GetTransform().SetPosition({start.x - 3.0f, start.y, 0.0f});
    enemies[1]->GetTransform().SetPosition({start.x + 3.0f, start.y, 0.0f});
    EXPECT_EQ(battle->FindClosestEnemyFor(activity), enemies[0].Get());
    enemies[1]->GetTransform().SetPosition({start.x + 2.9f, start.y, 0.0f});
    EXPECT_EQ(battle->FindClosestEnemyFor(activity), enemies[1].Get());
    EXPECT_EQ(battle->FindClosestAllyFor(*enemies[0].Get()), &activity);
}

// Walking off before the fight brings the warriors back into the squad, following the hero.
TEST_F(BattleFlow, LeavingBeforeTheFightBringsTheArmyBack) {
    Unit& first = Recruit(UnitRole::Knight, -85.0f);
    Unit& second = Recruit(UnitRole::Wizard, -84.0f);
    Enter();
    EXPECT_EQ(first.GetCurrentActivity(), ActivityName::Battle);
    EXPECT_FALSE(village.squad->HasUnit(first));
    Step(30);
    Leave();
    for (Unit* unit : {&first, &second}) {
        EXPECT_TRUE(village.squad->HasUnit(*unit));
        EXPECT_EQ(unit->GetCurrentActivity(), ActivityName::Following);
    }
    EXPECT_EQ(battle->GetCurrentRoundIndex(), 0);
    // Entering again prepares the same round afresh.
    Enter();
    EXPECT_EQ(battle->AlliesActors().size(), 2u);
    EXPECT_EQ(battle->GetCurrentRoundIndex(), 0);
}

// A won round that is not the battle's last: the collect button credits the round's reward once
// (a second tap gets nothing), both places count the round, and the next visit fights round 2.
TEST_F(BattleFlow, WinningARoundCountsItAndPaysItsRewardOnce) {
    Recruit(UnitRole::Knight, -85.0f);
    Recruit(UnitRole::Knight, -84.0f);
    const ResourcesAmount before = WalletAmount();
    const ResourcesAmount reward = Round(0, 0).reward;
    FightAndWin();
    EXPECT_EQ(screen->coins->GetObject().ActiveSelf(), reward.gold > 0);
    EXPECT_EQ(screen->diamonds->GetObject().ActiveSelf(), reward.gems > 0);
    // A second tap that lands before the panel is gone.
    EXPECT_TRUE(TitleShown()) << "the round's result is still at its place";
    Engine::Button* collect = ShownButton("Collect button");
    ASSERT_NE(collect, nullptr);
    collect->onClick.Invoke();
    collect->onClick.Invoke();
    const ResourcesAmount after = WalletAmount();
    EXPECT_EQ(after.gold, before.gold + reward.gold);
    EXPECT_EQ(after.wood, before.wood + reward.wood);
    EXPECT_EQ(after.rocks, before.rocks + reward.rocks);
    EXPECT_EQ(after.gems, before.gems + reward.gems);
    EXPECT_EQ(battle->GetCurrentBattleIndex(), 0);
    EXPECT_EQ(battle->GetCurrentRoundIndex(), 1);
    EXPECT_EQ(Place(true).RoundsPassed(), 1);
    EXPECT_EQ(Place(false).RoundsPassed(), 1);
    EXPECT_FALSE(Place(true).smallFlag->ActiveSelf());
    EXPECT_FALSE(battle->HasCurrentCenter());
    EXPECT_FALSE(Shown(screen->wictoryPanel));
    EXPECT_FALSE(TitleShown()) << "the collected round leaves the place";
    EXPECT_TRUE(village.hero->IsRetreating());
    for (const auto& ally : battle->AlliesActors()) EXPECT_TRUE(ally->IsRetreating());
    EXPECT_EQ(std::get<BattlesSave>(battle->CaptureState()), (BattlesSave{0, 1}));
}

// Winning the first battle's last round: its buildings come into the street, the next battle's
// places take over, and (an early battle) the hero walks free at once while the warriors leave for
// home one at a time, half a second of real time apart.
TEST_F(BattleFlow, WinningTheLastRoundOpensTheNextBattleAndItsBuildings) {
    battle->Setup(BattlesSave{0, 1});
    Recruit(UnitRole::Knight, -85.0f);
    Recruit(UnitRole::Knight, -84.0f);
    Building* castle = nullptr;
    for (Building* building : village.buildings) {
        if (building->GetObject().Name() == "Castle") castle = building;
    }
    ASSERT_NE(castle, nullptr);
    ASSERT_EQ(castle->GetBuildingState(), BuildState::NotAvailable);
    FightAndWin();
    const auto allies = battle->AlliesActors();
    Press("Collect button");
    EXPECT_EQ(battle->GetCurrentBattleIndex(), 1);
    EXPECT_EQ(battle->GetCurrentRoundIndex(), 0);
    EXPECT_EQ(castle->GetBuildingState(), BuildState::NotBuilt);
    // The shop prices its gold packs from the next battle's first round; the offers hear one battle won.
    const auto* shop = scene.FindObjectOfType<ShopController>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentGoldReward, Round(1, 0).reward.gold);
    const auto* offers = scene.FindObjectOfType<OffersController>(true);
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(offers->slotParams, nullptr);
    EXPECT_EQ(offers->IsWorking(), offers->slotParams->startAfterFight < 1);
    EXPECT_FALSE(battle->Pairs()[0]->leftCenter->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(battle->Pairs()[1]->leftCenter->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(village.hero->IsInEnemyArea());
    EXPECT_FALSE(village.hero->IsRetreating());
    const auto goneHome = [&] {
        int count = 0;
        for (const auto& ally : allies) {
            count += ally->GetComponent<Unit>()->GetCurrentActivity() != ActivityName::Battle ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(goneHome(), 1);
    Step(20);
    EXPECT_EQ(goneHome(), 1);
    Step(6);
    EXPECT_EQ(goneHome(), 2);
    // The next battle's place appeared off the hero's feet: no round starts by itself.
    EXPECT_FALSE(battle->HasCurrentCenter());
    EXPECT_FALSE(Shown(screen->NoArmyAlert));
}

// A won battle reports the battles won to the offers, which start once they pass startAfterFight.
TEST_F(BattleFlow, WinningTheLastRoundTellsTheOffersHowManyBattlesAreWon) {
    village.balance->Records().slot.startAfterFight = 0;
    battle->Setup(BattlesSave{0, 1});
    ASSERT_NE(village.offers, nullptr);
    EXPECT_FALSE(village.offers->IsWorking()) << "no battle won yet";
    Recruit(UnitRole::Knight, -85.0f);
    FightAndWin();
    EXPECT_FALSE(village.offers->IsWorking()) << "not before the reward is collected";
    Press("Collect button");
    EXPECT_TRUE(village.offers->IsWorking());
    EXPECT_TRUE(village.offers->IsCounting()) << "every slot is empty";
}

// From the battle named by the scene value on, the hero and the warriors walk back to the retreat
// point after the last round instead.
TEST_F(BattleFlow, LaterBattlesSendEverybodyBackToTheRetreatPoint) {
    const int battleIndex = battle->minBattleIndexForPlayerRetreatAfterWin - 1;
    const int last = static_cast<int>(village.balance->Records().battles.battles.at(battleIndex).rounds.size()) - 1;
    battle->Setup(BattlesSave{battleIndex, last});
    Recruit(UnitRole::Knight, -85.0f);
    FightAndWin();
    Press("Collect button");
    EXPECT_EQ(battle->GetCurrentBattleIndex(), battleIndex + 1);
    EXPECT_TRUE(village.hero->IsRetreating());
    for (const auto& ally : battle->AlliesActors()) EXPECT_TRUE(ally->IsRetreating());
}

// Defeat (the last warrior falls) and surrender both end in the defeat panel; accepting keeps both
// indexes, and a victory still pending when the round closes never shows.
TEST_F(BattleFlow, DefeatAndSurrenderKeepTheIndexes) {
    for (const bool surrender : {false, true}) {
        SCOPED_TRACE(surrender ? "surrender" : "defeat");
        Unit& knight = Recruit(UnitRole::Knight, -85.0f);
        Enter();
        ASSERT_TRUE(StepUntil([&] { return FightButtonShown(); }));
        Press("Fight button");
        const auto enemies = battle->EnemyActors();
        if (surrender) {
            Press("Surrender button");
            for (const auto& enemy : enemies) EXPECT_FALSE(enemy->IsDead());
            EXPECT_TRUE(knight.GetBattleActivity()->IsRetreating());
        } else {
            KillEnemies();  // the victory is pending ...
            KillAllies();   // ... when the last warrior falls
            EXPECT_TRUE(knight.GetBattleActivity()->IsRetreating()) << "a fallen warrior walks back";
        }
        EXPECT_TRUE(Shown(screen->defeatPanel));
        const ResourcesAmount before = WalletAmount();
        Press("Continue button");
        EXPECT_FALSE(battle->HasCurrentCenter());
        Step(200);
        EXPECT_FALSE(Shown(screen->wictoryPanel));
        EXPECT_EQ(WalletAmount(), before);
        EXPECT_EQ(battle->GetCurrentBattleIndex(), 0);
        EXPECT_EQ(battle->GetCurrentRoundIndex(), 0);
        Leave();
        Step(300);
    }
}

// Three warriors 2, 4 and 6 from the retreat point at speed 2 arrive after 1, 1.5 and 2 seconds.
TEST_F(BattleFlow, RetreatSpeedsSpaceTheWarriorsHalfASecondApart) {
    std::vector<Unit*> units = {&Recruit(UnitRole::Knight, -85.0f), &Recruit(UnitRole::Knight, -84.0f),
                                &Recruit(UnitRole::Archer, -83.0f)};
    Enter();
    const Engine::Vector3 retreat = battle->allocator->GetRetreatPointForPlayer();
    const float distances[] = {4.0f, 6.0f, 2.0f};
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i]->GetTransform().SetPosition({retreat.x - distances[i], retreat.y, 0.0f});
    }
    battle->PlayerSurrender();
    EXPECT_NEAR(units[2]->GetBattleActivity()->GetRetreatSpeed(), 2.0f, 1e-4f);
    EXPECT_NEAR(units[0]->GetBattleActivity()->GetRetreatSpeed(), 4.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(units[1]->GetBattleActivity()->GetRetreatSpeed(), 3.0f, 1e-4f);
}

// At battle speed 2 the warriors walk twice as far in the same time, the enemies' spawn delays stay
// in game time, and closing the round goes back to speed 1.
TEST_F(BattleFlow, DoubleSpeedDoublesMovementButNotTheSpawnDelay) {
    Unit& knight = Recruit(UnitRole::Knight, -75.0f);
    Enter();
    const auto enemies = battle->EnemyActors();
    ASSERT_GE(enemies.size(), 2u);
    const Engine::Vector3 spawned = enemies[1]->GetTransform().Position();
    const auto walked = [&](int frames) {
        const float x = knight.GetTransform().Position().x;
        Step(frames);
        return std::abs(knight.GetTransform().Position().x - x);
    };
    const float normal = walked(10);
    battle->SetFastTimeScale();
    EXPECT_FLOAT_EQ(knight.GetBattleActivity()->GetTimeScale(), 2.0f);
    const float fast = walked(10);
    EXPECT_NEAR(fast, 2.0f * normal, 1e-3f);
    // The second enemy waits one spawn delay of game time (0.6 s): at double speed it has not left
    // after 0.5 s, and has after 0.7 s.
    Step(4);
    EXPECT_EQ(enemies[1]->GetTransform().Position(), spawned);
    Step(10);
    EXPECT_NE(enemies[1]->GetTransform().Position(), spawned);
    battle->StartFight();
    battle->PlayerSurrender();
    Press("Continue button");
    EXPECT_FLOAT_EQ(battle->GetTimeScale(), 1.0f);
}

// The side the hero comes from is the warriors' side: entering the right place from its left
// trigger makes the left bar the warriors', puts the enemies on the right half and the retreat
// point on the left; entering the left place from its right trigger is the mirror image.
TEST_F(BattleFlow, TheSideEnteredFromIsTheWarriorsSide) {
    for (const bool leftPlace : {false, true}) {
        SCOPED_TRACE(leftPlace ? "left place, from its right" : "right place, from its left");
        Unit& knight = Recruit(UnitRole::Knight, leftPlace ? -85.0f : 85.0f);
        Enter(leftPlace);
        ASSERT_TRUE(battle->HasCurrentCenter());
        BattleCenter& place = Place(leftPlace);
        EXPECT_EQ(battle->GetCurrentPlace(), &place);
        EXPECT_EQ(screen->allyHealthBar.Get(), leftPlace ? screen->rightHealthBar.Get() : screen->leftHealthBar.Get());
        const Engine::Handle<Engine::Object>& retreat = leftPlace ? place.pointForRightRetreat : place.pointForLeftRetreat;
        EXPECT_EQ(battle->allocator->GetRetreatPointForPlayer(), retreat->GetTransform().Position());
        ASSERT_TRUE(StepUntil([&] { return FightButtonShown(); }));
        const float center = place.GetTransform().Position().x;
        const float warriorSide = leftPlace ? 1.0f : -1.0f;
        EXPECT_GT((knight.GetTransform().Position().x - center) * warriorSide, 0.0f);
        for (const auto& enemy : battle->EnemyActors()) {
            EXPECT_LT((enemy->GetTransform().Position().x - center) * warriorSide, 0.0f);
        }
        Leave();
        // This knight stays behind: the other case brings its own.
        village.squad->RemoveUnitFromSquad(knight);
        knight.SetActivity(ActivityName::Job);
        Step(300);
    }
}

// Saved indexes beyond the balance data are clamped, and the log says so.
TEST_F(BattleFlow, SavedIndexesAreClampedToTheBattles) {
    const int battles = static_cast<int>(village.balance->Records().battles.battles.size());
    struct Case {
        BattlesSave save;
        BattlesSave taken;
    };
    const Case cases[] = {
        {{0, 99}, {0, 1}},
        {{-2, -1}, {0, 0}},
        {{99, 7}, {battles - 1, 7}},  // the endless battle counts its wins without a last round
        {{battles - 1, 3}, {battles - 1, 3}},
    };
    for (const Case& c : cases) {
        Testing::LogCapture log;
        battle->Setup(c.save);
        EXPECT_EQ(std::get<BattlesSave>(battle->CaptureState()), c.taken);
        EXPECT_EQ(log.Contains("beyond the battles configured"), !(c.save == c.taken));
        Step(1);
    }
}

}  // namespace

namespace {

// The map opens from its button; its preparation dialog lists every warrior of the village with
// its kind's icon, in or out of the squad, and nobody else; a touch outside the dialog closes it
// and the map's close button closes the map. Warriors beyond the slots are left out with a log line.
TEST_F(BattleFlow, TheMapsPreparationDialogListsTheVillagesWarriors) {
    Recruit(UnitRole::Archer, -20.0f);
    Recruit(UnitRole::Builder, -21.0f);
    Recruit(UnitRole::Wizard, -22.0f);
    Engine::Object* root = scene.FindObject("World map");
    ASSERT_NE(root, nullptr);
    Engine::Object* map = root->FindChild("Map");
    Engine::Object* dialog = root->FindChild("Preparation dialog");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(map->ActiveSelf());
    Press("Map button");
    EXPECT_TRUE(map->ActiveSelf());
    Press("Army button");
    EXPECT_TRUE(dialog->ActiveSelf());
    auto& lineUp = *dialog->GetComponent<BattleSquadPresentor>();
    std::vector<std::string> icons;
    for (const auto& icon : lineUp.charactersIcons) {
        if (icon->GetObject().ActiveInHierarchy()) icons.push_back(icon->picture);
    }
    std::sort(icons.begin(), icons.end());
    // The new game's knight too.
    EXPECT_EQ(icons, (std::vector<std::string>{lineUp.archerIcon, lineUp.knightIcon, lineUp.wizardIcon}));

    Engine::Object* closer = root->FindChild("Dialog closer");
    ASSERT_TRUE(closer && closer->ActiveSelf());
    closer->GetComponent<PanelCloser>()->OnPointerDown({});
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_FALSE(closer->ActiveSelf());
    EXPECT_TRUE(map->ActiveSelf());
    Press("Map close button");
    EXPECT_FALSE(map->ActiveSelf());

    lineUp.charactersPresentors.resize(2);
    Testing::LogCapture log;
    lineUp.Setup();
    EXPECT_EQ(lineUp.ShownCount(), 2);
    EXPECT_TRUE(log.Contains("1 warriors have no slot"));
}

// The small bars over the fighters: each enemy's shows from its set-up, a boss's higher than the
// others; the warrior's takes the ally look; a hit shortens it and a fall hides it.
TEST_F(BattleFlow, SmallBarsStandOverTheFightersForTheRound) {
    village.balance->Records().battles.battles.at(0).rounds.at(0).bossCount = 1;
    Unit& knight = Recruit(UnitRole::Knight, -85.0f);
    Enter();
    const auto enemies = battle->EnemyActors();
    ASSERT_EQ(enemies.size(), 3u);
    for (const auto& enemy : enemies) {
        HealthBar* bar = enemy->healthBar.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->barSliderType->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(bar->barSliderType->Value(), 1.0f);
        const auto* rect = bar->barSliderType->GetComponent<Engine::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition,
                  enemy->GetRole() == EnemyRole::Boss ? bar->positionForEnemyBoss : bar->positionForEnemyNonBoss);
        EXPECT_EQ(bar->barForeground->color, bar->enemyBarForeground);
    }
    EXPECT_NE(enemies[0]->healthBar->positionForEnemyBoss, enemies[0]->healthBar->positionForEnemyNonBoss);
    BattleActivity& warrior = *knight.GetBattleActivity();
    HealthBar& bar = *warrior.healthBar.Get();
    EXPECT_TRUE(bar.barSliderType->GetObject().ActiveSelf());
    EXPECT_EQ(bar.barForeground->color, bar.allyBarForeground);
    EXPECT_EQ(bar.valueText->text, HealthBar::HpText(warrior.cachedMaxHealth));
    warrior.TakeDamage(warrior.cachedMaxHealth / 4.0f);
    EXPECT_FLOAT_EQ(bar.barSliderType->Value(), 0.75f);
    enemies[1]->TakeDamage(1.0e9f);
    EXPECT_FALSE(enemies[1]->healthBar->barSliderType->GetObject().ActiveSelf());
    warrior.TakeDamage(1.0e9f);
    EXPECT_FALSE(bar.barSliderType->GetObject().ActiveSelf());
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/centers_pair.h"
#include "game/buildings/campfire.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/game_loader.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"
#include "scene/battle_layout.h"
#include "scene/village_scene.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Battle;
using Engine::Vector3;

constexpr float dt = 0.02f;

// What one round of the whole battle took and left.
struct RoundRecord {
    int framesToReady;
    int framesToVictory;
    int battleIndex;
    int roundIndex;
    int gold;
    int gems;
    bool operator==(const RoundRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RoundRecord& r) {
    return out << "{" << r.framesToReady << ", " << r.framesToVictory << ", " << r.battleIndex << ", " << r.roundIndex << ", "
               << r.gold << ", " << r.gems << "}";
}

struct WholeBattle : ::testing::Test, Testing::PersistentScene {
    VillageScene village = BuildVillageScene(scene);
    BattleController* battle = nullptr;
    BattlePresentor* screen = nullptr;
    Unit* knight = nullptr;

    static RoundData OneMelee(int gold, int gems = 0) {
        RoundData round;
        round.meleeCount = 1;
        round.reward.gold = gold;
        round.reward.gems = gems;
        return round;
    }

    void SetUp() override {
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(dt);
        ASSERT_TRUE(ready);
        battle = village.battle;
        screen = battle->battlePresentor.Get();
        UnitSave save = FirstKnightSave();
        save.serialNumber = 5;
        knight = scene.FindObjectOfType<UnitSpawner>()->RestoreUnit(save);
    }
    // Two battles of two and one rounds, then the endless one.
    void UseExampleBattles() {
        AllBattlesData& data = village.balance->Records().battles;
        data.battles = {BattleData{{OneMelee(10), OneMelee(20)}}, BattleData{{OneMelee(30)}}, BattleData{{OneMelee(7, 1)}}};
        battle->Setup(BattlesSave{0, 0});
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    template <class Predicate>
    int StepUntil(Predicate done, int frames = 5000) {
        int count = 0;
        while (count < frames && !done()) {
            scene.Step(dt);
            ++count;
        }
        return done() ? count : -1;
    }
    bool Shown(const Engine::Handle<Engine::Object>& object) const { return object && object->ActiveSelf(); }
    void Press(const std::string& name) {
        Engine::Object* object = scene.FindObject(name);
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    BattleCenter& LeftPlace() { return *battle->Pairs().at(static_cast<std::size_t>(battle->GetCurrentBattleIndex()))->leftCenter; }
    std::vector<bool> Flags() {
        BattleCenter& place = LeftPlace();
        return {place.smallFlag->ActiveSelf(), place.mediumFlag->ActiveSelf(), place.bigFlag->ActiveSelf()};
    }

    // The hero leads the knight (standing by him) onto the current left place, fights and collects.
    RoundRecord FightRound() {
        RoundRecord record{};
        const float x = LeftPlace().GetTransform().Position().x + BattleLayout::triggerOffset;
        village.hero->GetTransform().SetPosition({x + 1.0f, 1.0f, 0.0f});
        knight->GetTransform().SetPosition({x + 2.0f, 1.0f, 0.0f});
        village.squad->AddUnitToSquad(*knight);
        knight->SetActivity(ActivityName::Following);
        village.hero->GetTransform().SetPosition({x, 1.0f, 0.0f});
        Step();
        EXPECT_TRUE(battle->HasCurrentCenter());
        record.framesToReady = StepUntil([&] { return Shown(screen->fightButton); });
        Press("Fight button");
        record.framesToVictory = StepUntil([&] { return Shown(screen->wictoryPanel); });
        Press("Collect button");
        record.battleIndex = battle->GetCurrentBattleIndex();
        record.roundIndex = battle->GetCurrentRoundIndex();
        record.gold = Wallet::instance->goldCount;
        record.gems = Wallet::instance->gemsCount;
        return record;
    }
    // Until the knight is back at work in the village; the x of each frame of its way.
    std::vector<float> WalkHome() {
        std::vector<float> path;
        for (int i = 0; i < 6000 && knight->GetCurrentActivity() != ActivityName::Job; ++i) {
            Step();
            path.push_back(knight->GetTransform().Position().x);
        }
        return path;
    }
};

// The whole battle at a fixed frame time: battle 0's two rounds, battle 1's one, and two rounds of
// the endless battle, one knight against one melee enemy each time. Every round takes the same
// frames to get ready and to win (the endless ones longer as the enemy grows), the wallet grows by
// each reward, the indexes and flags follow, and after each round the knight walks home.
TEST_F(WholeBattle, OneKnightFightsEveryBattleToTheEndlessOne) {
    UseExampleBattles();
    const int gold = Wallet::instance->goldCount;
    const int gems = Wallet::instance->gemsCount;
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false}));

    std::vector<RoundRecord> rounds;
    std::vector<std::vector<float>> paths;
    rounds.push_back(FightRound());
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false})) << "one round left";
    EXPECT_TRUE(village.hero->IsRetreating());
    paths.push_back(WalkHome());
    rounds.push_back(FightRound());
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false})) << "battle 1's single round";
    EXPECT_FALSE(village.hero->IsRetreating()) << "an early battle sets the hero free at once";
    paths.push_back(WalkHome());
    rounds.push_back(FightRound());
    EXPECT_EQ(Flags(), (std::vector<bool>{false, true, false})) << "the endless battle";
    paths.push_back(WalkHome());
    rounds.push_back(FightRound());
    paths.push_back(WalkHome());
    rounds.push_back(FightRound());
    paths.push_back(WalkHome());

    // The enemy walks 9 units at 2 a second to its start point (225 frames, and the frame that sees
    // it ready); the knight then needs 6 blows at its rhythm for a level-1 melee enemy, 9 for the
    // second endless visit's (its hit points 1.5 times), and the victory panel waits 1.5 s.
    const std::vector<RoundRecord> expected = {
        {226, 528, 0, 1, gold + 10, gems},
        {226, 528, 1, 0, gold + 30, gems},
        {226, 528, 2, 0, gold + 60, gems},
        {226, 528, 2, 1, gold + 67, gems + 1},
        {226, 774, 2, 2, gold + 74, gems + 2},
    };
    EXPECT_EQ(rounds, expected);

    // Each way home leads from the battle place, past the village's left end, towards the campfire
    // without turning back, and ends at work there.
    const float campfire = scene.FindObjectOfType<Campfire>()->GetEntrancePoint().x;
    for (const std::vector<float>& path : paths) {
        ASSERT_FALSE(path.empty());
        EXPECT_LT(path.front(), -80.0f);
        for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GE(path[i], path[i - 1] - 1e-4f) << i;
        EXPECT_NEAR(path.back(), campfire, 3.0f);
    }
    EXPECT_EQ(knight->GetCurrentActivity(), ActivityName::Job);
    EXPECT_EQ(std::get<BattlesSave>(battle->CaptureState()), (BattlesSave{2, 2}));
}

// On the shipped pages the new game's free knight wins the first battle alone, both rounds (the
// tutorial's fight), and keeps most of its health in the first.
TEST_F(WholeBattle, TheFreeKnightWinsTheShippedFirstBattleAlone) {
    const int gold = Wallet::instance->goldCount;
    const auto& rounds = village.balance->Records().battles.battles.at(0).rounds;
    ASSERT_EQ(rounds.size(), 2u);
    const RoundRecord first = FightRound();
    EXPECT_GT(first.framesToVictory, 0);
    EXPECT_GT(knight->GetBattleActivity()->currentHealth, 0.5f * knight->GetBattleActivity()->cachedMaxHealth);
    WalkHome();
    const RoundRecord second = FightRound();
    EXPECT_GT(second.framesToVictory, 0);
    EXPECT_EQ(second.battleIndex, 1);
    EXPECT_EQ(second.gold, gold + rounds[0].reward.gold + rounds[1].reward.gold);
}

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "engine/time/routine.h"
#include "game/common/resources_amount.h"
#include "game/common/unit_role.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"

struct AllBattlesData;
class BattleActorStats;
class BattlePresentor;
class CameraController;
class Player;
class SquadController;
class Unit;
namespace Engine {
class Object;
}

namespace Vastholm::Battle {

class ActorsAllocator;
class BattleActivity;
class BattleCenter;
class BattleCentersSpawner;
class CentersPair;
class EnemyBattleActor;
class EnemySpawner;
class SquadValidator;

// Runs every battle: from the hero stepping onto a battle place, through the round's preparation,
// the fight and its result, to the warriors going home. Owns the battle and round indexes (the only
// battle state that is saved), both sides' lists of fighters and their health sums, and the battle
// speed. The fighters act on their own and call back here to find targets and report deaths.
class BattleController : public Engine::Component, public ISaveable, public IInitializable {
public:
    inline static const std::string victoryCallName = "ShowWictoryPanel";
    static constexpr float armyReturnIntervalSeconds = 0.5f;
    static constexpr float retreatIntervalSeconds = 0.5f;

    // Scene values.
    Engine::Handle<CameraController> _camera;
    Engine::Handle<SquadController> squad;
    Engine::Handle<Player> player;
    // The balance data's battles, filled by the battle page's parser before the restore.
    AllBattlesData* data = nullptr;
    Engine::Handle<BattleCentersSpawner> centersSpawner;
    Engine::Handle<EnemySpawner> enemySpawner;
    Engine::Handle<SquadValidator> validator;
    Engine::Handle<ActorsAllocator> allocator;
    std::vector<Engine::Handle<Engine::Object>> otherCanvases;
    Engine::Handle<BattlePresentor> battlePresentor;
    // The warriors' figures per level, from the balance data.
    const BattleActorStats* knightStats = nullptr;
    const BattleActorStats* archerStats = nullptr;
    const BattleActorStats* wizardStats = nullptr;
    int minBattleIndexForPlayerRetreatAfterWin = 3;
    float minVerticalDistanceToFight = 0.3f;
    float showVictoryPanelDelay = 1.5f;
    bool isDebug = false;

    Engine::Event<float> OnChangeTimeScale;
    Engine::Event<> OnComeToBattle;
    Engine::Event<> OnReadyToFight;

    // --- Saving ---
    std::string FullTypeName() const override { return "Vastholm.Battle.BattleController"; }
    SaveState CaptureState() override { return BattlesSave{currentBattleIndex, currentRoundIndex}; }
    bool RestoringState(const SaveState& state) override;
    void Initialize() override { Setup(BattlesSave{}); }
    // Builds the battle places and shows the current pair. Indexes beyond the balance data are
    // clamped (the battle to the endless one, the round to the battle's last); with no battles
    // configured it logs and every battle call does nothing.
    void Setup(const BattlesSave& save);

    // --- Called by the battle places ---
    void ComeToBattleFromLeft(BattleCenter& place, int battleIndex, int roundIndex);
    void ComeToBattleFromRight(BattleCenter& place, int battleIndex, int roundIndex);
    // The hero left the place before the fight: the round is abandoned, the indexes stay.
    void CancelBattle();

    // --- Bound to the battle screen's buttons ---
    void StartFight();
    void PlayerSurrender();
    // Accepted once: a second tap, or a tap with no round, does nothing.
    void HandlePlayerAcceptWin();
    void HandlePlayerAcceptDefeat();
    void SetFastTimeScale() { SetTimeScale(2.0f); }
    void SetNormalTimeScale() { SetTimeScale(1.0f); }

    // --- Called by the fighters ---
    EnemyBattleActor* FindClosestEnemyFor(const BattleActivity& attacker) const;
    BattleActivity* FindClosestAllyFor(const EnemyBattleActor& attacker) const;
    void HandleAllyActorDeath(BattleActivity& actor);
    void HandleEnemyActorDeath(EnemyBattleActor& actor);
    void UpdateAlliesCurrentHealth();
    void UpdateEnemyCurrentHealth();
    // Whether the warrior stands in the current round's army.
    bool IsInRound(const BattleActivity& actor) const;
    // Grows by one each time a round is prepared: a warrior knows its round by it.
    int PreparedRoundsCount() const { return preparedRoundsCount; }
    const BattleActorStats* StatsFor(UnitRole role) const;

    // --- Queries ---
    ResourcesAmount GetCurrentReward() const;
    float GetMinVerticalDistanceToFight() const { return minVerticalDistanceToFight; }
    int GetBattlePassedCount() const { return currentBattleIndex; }
    int GetCurrentBattleIndex() const { return currentBattleIndex; }
    int GetCurrentRoundIndex() const { return currentRoundIndex; }
    bool HasCurrentCenter() const { return static_cast<bool>(currentPlace); }
    BattleCenter* GetCurrentPlace() const { return currentPlace.Get(); }
    bool IsInFight() const { return isInFight; }
    bool ResultHasShown() const { return resultHasShown; }
    float GetTimeScale() const { return timeScale; }
    float AlliesMaxHealth() const { return alliesMaxHealth; }
    float EnemyMaxHealth() const { return enemyMaxHealth; }
    const std::vector<Engine::Handle<BattleActivity>>& AlliesActors() const { return alliesActors; }
    const std::vector<Engine::Handle<EnemyBattleActor>>& EnemyActors() const { return enemyActors; }
    const std::vector<Engine::Handle<CentersPair>>& Pairs() const { return pairs; }

    // Checks readiness: while everybody stands ready before the fight, raises OnReadyToFight and
    // shows the fight button, every frame.
    void Update() override;

private:
    bool HasBattles() const;
    void PrepareBattle(BattleCenter& place, int battleIndex, int roundIndex);
    bool EverybodyReadyToFight() const;
    void ShowDefeatPanel();
    void ShowWictoryPanel();
    void CancelPendingVictory();
    void ScheduleVictory();
    // Fighters without health are balance errors: logged, and kept out of the round so that it
    // never waits for them.
    void DropEnemiesWithoutHealth();
    void SendHomeWithoutHealth(BattleActivity& activity);
    void TryEnableNextBattle();
    void HandlePlayerAcceptResult();
    void RetreatEnemies();
    void RetreatAllies();
    std::vector<BattleActivity*> SortAlliesActors() const;
    Engine::Routine ReturnArmyFromBattle(std::vector<Engine::Handle<BattleActivity>> sorted);
    void SetTimeScale(float speed);
    void SetOtherCanvasesActive(bool active);
    void LeaveBattleMode();
    void RefreshShopAndOffers();
    void DisableDevelopmentStats();
    int RoundsCountOf(int battleIndex) const;

    bool isInFight = false;
    bool resultHasShown = false;
    bool victoryShown = false;
    int currentBattleIndex = 0;
    int currentRoundIndex = 0;
    int preparedRoundsCount = 0;
    float timeScale = 1.0f;
    std::vector<Engine::Handle<CentersPair>> pairs;
    Engine::Handle<BattleCenter> currentPlace;
    std::vector<Engine::Handle<Unit>> playersArmy;
    std::vector<Engine::Handle<BattleActivity>> alliesActors;
    std::vector<Engine::Handle<EnemyBattleActor>> enemyActors;
    float alliesMaxHealth = 0.0f;
    float enemyMaxHealth = 0.0f;
    Engine::DelayedCallId pendingVictory = 0;
};

}  // namespace Vastholm::Battle

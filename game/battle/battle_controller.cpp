/*
 * Carries a round from the hero's arrival to its accepted result, and the player's progress from
 * one battle to the next. Setup builds the places; a place's entry leads to PrepareBattle, which
 * fills the lists of enemies and allies; Update waits until they stand ready and StartFight
 * releases them. Deaths shorten the lists, and an emptied list brings the defeat panel or a
 * delayed victory. A set currentPlace means that a round is open, and the steps that start, end or
 * accept a round check it first.
 */
#include "game/battle/battle_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "game/audio/sound_manager.h"
#include "game/battle/actors_allocator.h"
#include "game/battle/battle_activity.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_centers_spawner.h"
#include "game/battle/battle_presentor.h"
#include "game/battle/centers_pair.h"
#include "game/battle/enemy_battle_actor.h"
#include "game/battle/enemy_spawner.h"
#include "game/battle/health_bar.h"
#include "game/battle/squad_validator.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/shop/offers_controller.h"
#include "game/shop/shop_controller.h"
#include "game/startup/all_battles_data.h"
#include "game/startup/village_manager.h"
#include "game/ui/development_panel.h"
#include "game/units/unit.h"

namespace Vastholm::Battle {

namespace {

// Matches by address and removes every handle to the item; handles that have gone empty stay,
// which is why loops over these lists test each entry.
template <class T>
void RemoveFrom(std::vector<Engine::Handle<T>>& list, const T& item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Engine::Handle<T>& entry) { return entry.Get() == &item; }),
               list.end());
}

// The first of `list` strictly closest to `from` over x and y; equal distances keep the earlier.
template <class T>
T* Closest(const std::vector<Engine::Handle<T>>& list, Engine::Vector3 from) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : list) {
        T* candidate = entry.Get();
        if (!candidate) continue;
        const float distance = Engine::Vector3::PlaneDistance(candidate->GetTransform().Position(), from);
        // The test for no best yet takes the first live entry whatever its distance, so null comes
        // back only when the list has no live entry.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// False means that the state holds another kind of save, and nothing has been changed.
bool BattleController::RestoringState(const SaveState& state) {
    const auto* save = std::get_if<BattlesSave>(&state);
    if (!save) return false;
    Setup(*save);
    return true;
}

bool BattleController::HasBattles() const { return data && !data->battles.empty() && !pairs.empty(); }

int BattleController::RoundsCountOf(int battleIndex) const {
    if (!data || battleIndex < 0 || battleIndex >= static_cast<int>(data->battles.size())) return 0;
    return static_cast<int>(data->battles[static_cast<std::size_t>(battleIndex)].rounds.size());
}

void BattleController::Setup(const BattlesSave& save) {
    // A victory still waiting belongs to a round of the old places and would otherwise appear over
    // the new ones.
    CancelPendingVictory();
    pairs.clear();
    currentPlace.Reset();
    if (battlePresentor) {
        battlePresentor->HideAll();
        battlePresentor->HideTitle();
    }
    const int battles = data ? static_cast<int>(data->battles.size()) : 0;
    if (battles == 0 || !centersSpawner) {
        Engine::Log::Error("No battles configured: the battle places stay empty", &GetObject());
        // The saved progress is kept, only raised to 0 if negative. With pairs empty, HasBattles
        // is false and no round can be prepared.
        currentBattleIndex = std::max(0, save.battleIndex);
        currentRoundIndex = std::max(0, save.roundIndex);
        return;
    }
    currentBattleIndex = std::clamp(save.battleIndex, 0, battles - 1);
    // The endless battle counts its wins without a last round; an ordinary one stops at its last.
    const bool endless = currentBattleIndex == battles - 1;
    // The lower bound of 0 keeps the clamp's range valid for a battle without rounds. In an
    // ordinary battle of 3 rounds a saved round 7 becomes 2; in the endless one it stays 7.
    const int lastRound = std::max(0, RoundsCountOf(currentBattleIndex) - 1);
    currentRoundIndex = endless ? std::max(0, save.roundIndex) : std::clamp(save.roundIndex, 0, lastRound);
    if (currentBattleIndex != save.battleIndex || currentRoundIndex != save.roundIndex) {
        Engine::Log::Warning("Saved battle " + std::to_string(save.battleIndex) + ", round " + std::to_string(save.roundIndex) +
                                 " is beyond the battles configured; battle " + std::to_string(currentBattleIndex) +
                                 ", round " + std::to_string(currentRoundIndex) + " is taken",
                             &GetObject());
    }

    pairs = centersSpawner->SpawnAllCenters(*data);
    for (int index = 0; index < static_cast<int>(pairs.size()); ++index) {
        CentersPair* pair = pairs[static_cast<std::size_t>(index)].Get();
        if (!pair) continue;
        // Only the current battle resumes at its saved round; the others begin at 0. Every pair is
        // disabled here and the current one alone is enabled after the loop.
        pair->Setup(index, RoundsCountOf(index), index == currentBattleIndex ? currentRoundIndex : 0);
        pair->DisableCenters();
    }
    if (CentersPair* current = pairs[static_cast<std::size_t>(currentBattleIndex)].Get()) current->EnableCenters();
    // Comes last because the gold reward is read from the current pair, which must exist and be
    // set up by then.
    RefreshShopAndOffers();
}

void BattleController::ComeToBattleFromLeft(BattleCenter& place, int battleIndex, int roundIndex) {
    // HasBattles also vouches for the data pointer, which PrepareBattle dereferences without a
    // test of its own.
    if (!HasBattles() || currentPlace) return;
    if (player) player->BlockMovementToRight();
    if (battlePresentor) battlePresentor->SetupHealthBarsForBattleFromLeft();
    PrepareBattle(place, battleIndex, roundIndex);
}

void BattleController::ComeToBattleFromRight(BattleCenter& place, int battleIndex, int roundIndex) {
    if (!HasBattles() || currentPlace) return;
    if (player) player->BlockMovementToLeft();
    if (battlePresentor) battlePresentor->SetupHealthBarsForBattleFromRight();
    PrepareBattle(place, battleIndex, roundIndex);
}

// Expects the allocator to hold the points for the entered side already. Enemies are spawned
// before the army is gathered, so they stand there even when the player has nobody to send.
void BattleController::PrepareBattle(BattleCenter& place, int battleIndex, int roundIndex) {
    CancelPendingVictory();
    // Warriors note this count when they are prepared, which ties each of them to its round.
    ++preparedRoundsCount;
    currentPlace = Engine::Handle<BattleCenter>(place);
    currentBattleIndex = battleIndex;
    currentRoundIndex = roundIndex;
    isInFight = false;
    resultHasShown = false;
    victoryShown = false;
    // Nothing of the previous round counts in this one.
    playersArmy.clear();
    alliesActors.clear();
    enemyActors.clear();
    alliesMaxHealth = enemyMaxHealth = 0.0f;

    if (battlePresentor) battlePresentor->SetBattleAndRoundIndexes(battleIndex, roundIndex, RoundsCountOf(battleIndex));
    if (player && allocator) player->HandleEnteringEnemyArea(allocator->GetRetreatPointForPlayer());
    SetOtherCanvasesActive(false);
    if (_camera) _camera->EnableBattleMode(place.GetTransform().Position());

    if (enemySpawner) {
        if (const RoundData* round = place.GetRoundData(*data)) {
            for (EnemyBattleActor* enemy : enemySpawner->SpawnEnemies(*round)) enemyActors.emplace_back(enemy);
        }
    }
    // Runs before the totals and the readiness check, so an enemy without health enters neither.
    DropEnemiesWithoutHealth();
    std::vector<Unit*> army = validator ? validator->KickNonArmyUnits() : std::vector<Unit*>{};
    for (Unit* unit : army) playersArmy.emplace_back(unit);
    if (playersArmy.empty()) {
        if (battlePresentor) battlePresentor->ShowAlert();
        // The round stays open here with no allies, so EverybodyReadyToFight stays false and no
        // fight can start. Stepping out of the trigger closes it through CancelBattle.
        return;
    }

    for (Unit* unit : army) {
        BattleActivity* activity = unit->GetBattleActivity();
        if (!activity) continue;
        alliesActors.emplace_back(activity);
        const UnitRole role = unit->GetCurrentRole();
        // Without an allocator a warrior starts and retreats where it already stands.
        const Engine::Vector3 start = allocator ? allocator->GetNextPointForAllie(role) : unit->GetTransform().Position();
        const Engine::Vector3 retreat = allocator ? allocator->GetRetreatPointForPlayer() : start;
        const int layer = allocator ? allocator->GetIndexInLayerForAllie(role) : 0;
        // Has to come before the health test below, since it is what fills cachedMaxHealth from
        // the warrior's level.
        activity->PrepareForBattle(start, retreat, layer);
        if (squad) squad->RemoveUnitFromSquad(*unit);
        unit->SetActivity(ActivityName::Battle);
        // This can shorten alliesActors during the loop, which is harmless because the loop runs
        // over the local army list.
        if (activity->cachedMaxHealth <= 0.0f) SendHomeWithoutHealth(*activity);
    }
    if (alliesActors.empty()) {
        if (battlePresentor) battlePresentor->ShowAlert();
        return;
    }
    SetNormalTimeScale();
    if (battlePresentor) battlePresentor->ResetTimeScaleToggle();
    // The totals are fixed once per round. Three warriors of 100 give 300; when one falls it
    // leaves the list but not the total, so the bar shows 200 of 300 if the others are unhurt.
    for (const auto& ally : alliesActors) alliesMaxHealth += ally ? ally->cachedMaxHealth : 0.0f;
    for (const auto& enemy : enemyActors) enemyMaxHealth += enemy ? enemy->cachedMaxHealth : 0.0f;
    UpdateAlliesCurrentHealth();
    UpdateEnemyCurrentHealth();
    OnComeToBattle.Invoke();
}

void BattleController::Update() {
    // Until StartFight sets isInFight, the event and the button call repeat on each update in
    // which everybody is ready, so listeners have to accept repeated calls.
    if (!currentPlace || isInFight || !EverybodyReadyToFight()) return;
    OnReadyToFight.Invoke();
    if (battlePresentor) battlePresentor->ShowFightButton();
}

bool BattleController::EverybodyReadyToFight() const {
    // An empty ally list is never ready, while an empty enemy list passes: a round whose enemies
    // were all dropped can still be started, and StartFight then schedules its victory.
    if (alliesActors.empty()) return false;
    for (const auto& enemy : enemyActors) {
        if (enemy && !enemy->ReadyToBattle()) return false;
    }
    for (const auto& ally : alliesActors) {
        if (ally && !ally->ReadyToBattle()) return false;
    }
    return true;
}

void BattleController::StartFight() {
    // Also turns away a second press of the fight button, as isInFight is already set by then.
    if (!currentPlace || isInFight || alliesActors.empty()) return;
    isInFight = true;
    for (const auto& enemy : enemyActors) {
        if (enemy) enemy->StartFight();
    }
    for (const auto& ally : alliesActors) {
        if (ally) ally->isWaitingForStart = false;
    }
    if (player) {
        player->DisableMovement();
        player->SetSecondaryAnimation("order");
    }
    currentPlace->DisableCancelingBattleOnExitFromCenter();
    if (battlePresentor) battlePresentor->HandleStartFight();
    if (SoundManager::Instance) SoundManager::Instance->PlayBattleTheme();
    // A round with nobody to fight (its enemies all lacked health) is won rather than left hanging.
    if (enemyActors.empty()) ScheduleVictory();
}

void BattleController::DropEnemiesWithoutHealth() {
    // A copy is walked because RemoveFrom changes enemyActors inside the loop.
    const auto enemies = enemyActors;
    for (const auto& handle : enemies) {
        EnemyBattleActor* enemy = handle.Get();
        if (!enemy || enemy->cachedMaxHealth > 0.0f) continue;
        Engine::Log::Error("Balance error: an enemy of role " + std::to_string(static_cast<int>(enemy->GetRole())) +
                               " in battle " + std::to_string(currentBattleIndex) + ", round " +
                               std::to_string(currentRoundIndex) + " has no health; it stays out of the round",
                           &GetObject());
        enemy->StartRetreating();
        RemoveFrom(enemyActors, *enemy);
    }
    if (enemyActors.empty()) {
        Engine::Log::Error("Balance error: battle " + std::to_string(currentBattleIndex) + ", round " +
                               std::to_string(currentRoundIndex) + " has no enemies; it is won as the fight starts",
                           &GetObject());
    }
}

void BattleController::SendHomeWithoutHealth(BattleActivity& activity) {
    Engine::Log::Error("Balance error: " + activity.GetObject().Name() + " has no health at its level; it goes home",
                       &GetObject());
    // Taken off the list first, so the warrior no longer counts as part of the round when it
    // starts home.
    RemoveFrom(alliesActors, activity);
    activity.ReturnFromBattle();
}

void BattleController::UpdateAlliesCurrentHealth() {
    float sum = 0.0f;
    // Adds up only those still listed, so a fallen warrior counts as 0 once it has been removed;
    // the maximum stays that of the round's start.
    for (const auto& ally : alliesActors) sum += ally ? ally->currentHealth : 0.0f;
    if (battlePresentor) {
        if (HealthBar* bar = battlePresentor->allyHealthBar.Get()) bar->UpdateValue(alliesMaxHealth, sum);
    }
}

void BattleController::UpdateEnemyCurrentHealth() {
    float sum = 0.0f;
    for (const auto& enemy : enemyActors) sum += enemy ? enemy->currentHealth : 0.0f;
    if (battlePresentor) {
        if (HealthBar* bar = battlePresentor->enemyHaelthBar.Get()) bar->UpdateValue(enemyMaxHealth, sum);
    }
}

EnemyBattleActor* BattleController::FindClosestEnemyFor(const BattleActivity& attacker) const {
    return Closest(enemyActors, attacker.GetTransform().Position());
}

BattleActivity* BattleController::FindClosestAllyFor(const EnemyBattleActor& attacker) const {
    return Closest(alliesActors, attacker.GetTransform().Position());
}

bool BattleController::IsInRound(const BattleActivity& actor) const {
    // Membership follows the list: it ends when a warrior falls or is sent home without health.
    // Retreating survivors stay listed after the round, until the next PrepareBattle or
    // CancelBattle empties the list.
    return std::any_of(alliesActors.begin(), alliesActors.end(), [&](const auto& ally) { return ally.Get() == &actor; });
}

const BattleActorStats* BattleController::StatsFor(UnitRole role) const {
    switch (role) {
        case UnitRole::Knight: return knightStats;
        case UnitRole::Archer: return archerStats;
        case UnitRole::Wizard: return wizardStats;
        // Other roles have no battle stats, so callers have to handle null.
        default: return nullptr;
    }
}

void BattleController::HandleAllyActorDeath(BattleActivity& actor) {
    // Removed before the test for an empty list, so the last warrior's own fall brings the defeat
    // panel. After a surrender resultHasShown is already set and the panel is not shown twice.
    RemoveFrom(alliesActors, actor);
    if (player) player->SetSecondaryAnimation("facepalm");
    if (alliesActors.empty() && !resultHasShown && currentPlace) ShowDefeatPanel();
}

void BattleController::HandleEnemyActorDeath(EnemyBattleActor& actor) {
    RemoveFrom(enemyActors, actor);
    if (!enemyActors.empty()) return;
    ScheduleVictory();
}

void BattleController::ScheduleVictory() {
    // A nonzero pendingVictory means that a call is already waiting, so one round can't queue two
    // victory panels.
    if (resultHasShown || !currentPlace || pendingVictory) return;
    pendingVictory = Invoke(showVictoryPanelDelay, [this] {
        // Cleared before the panel is shown: the call has run, and CancelPendingVictory must not
        // try to cancel its id.
        pendingVictory = 0;
        ShowWictoryPanel();
    });
}

void BattleController::CancelPendingVictory() {
    if (pendingVictory) CancelInvoke(pendingVictory);
    pendingVictory = 0;
}

void BattleController::ShowDefeatPanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlayloseSound();
    // A shown result with victoryShown false is the state HandlePlayerAcceptDefeat asks for;
    // ShowWictoryPanel sets both flags, which only HandlePlayerAcceptWin accepts.
    resultHasShown = true;
    victoryShown = false;
    if (battlePresentor) {
        battlePresentor->HideAll();
        battlePresentor->ShowDefeatPanel();
    }
}

void BattleController::ShowWictoryPanel() {
    // The round may have been closed or left while the call was pending.
    if (!currentPlace) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayWinSound();
    resultHasShown = true;
    victoryShown = true;
    if (battlePresentor) {
        battlePresentor->SetReward(GetCurrentReward());
        battlePresentor->HideAll();
        battlePresentor->ShowWictoryPanel();
    }
}

ResourcesAmount BattleController::GetCurrentReward() const {
    if (!data || currentBattleIndex < 0 || currentBattleIndex >= static_cast<int>(pairs.size())) return {};
    const CentersPair* pair = pairs[static_cast<std::size_t>(currentBattleIndex)].Get();
    // The left place answers for the pair, whichever side the hero came from. An index past the
    // last pair, as after the final battle, gives an empty reward.
    BattleCenter* left = pair ? pair->leftCenter.Get() : nullptr;
    return left ? left->GetCurrentReward(*data) : ResourcesAmount{};
}

void BattleController::PlayerSurrender() {
    if (!currentPlace || resultHasShown) return;
    // Without this a victory already scheduled would replace the defeat panel. The round stays
    // open after the surrender until the player accepts the defeat.
    CancelPendingVictory();
    RetreatEnemies();
    RetreatAllies();
    ShowDefeatPanel();
}

void BattleController::HandlePlayerAcceptWin() {
    if (!currentPlace || !victoryShown) return;
    CancelPendingVictory();
    // Cleared at once, so accepting again does nothing and the reward step can't advance the
    // battle twice.
    victoryShown = false;
    // Fetched before TryEnableNextBattle raises currentBattleIndex; afterwards the same lookup
    // would give the next battle's pair.
    CentersPair* pair = currentBattleIndex < static_cast<int>(pairs.size()) ? pairs[static_cast<std::size_t>(currentBattleIndex)].Get() : nullptr;
    if (currentPlace->WonLastRound()) {
        if (pair) pair->DisableCenters();
        TryEnableNextBattle();
        // The index already names the next battle here. With a minimum of 2, winning battle 0
        // gives 1 and the hero is free to move while the army walks home; winning battle 1 gives 2
        // and everybody retreats.
        if (currentBattleIndex < minBattleIndexForPlayerRetreatAfterWin) {
            if (player) {
                player->EnableMovement();
                player->HandleExitEnemyArea();
            }
            // Handles replace the raw pointers because the routine goes on over several intervals,
            // and a warrior may be gone before its turn.
            std::vector<Engine::Handle<BattleActivity>> sorted;
            for (BattleActivity* ally : SortAlliesActors()) sorted.emplace_back(ally);
            StartRoutine(ReturnArmyFromBattle(std::move(sorted)));
        } else {
            if (player) player->StartRetreat();
            RetreatAllies();
        }
    } else {
        if (player) player->StartRetreat();
        // The pair's own count and currentRoundIndex advance together in this branch;
        // GetCurrentReward reads the pair's place, so the two must not drift apart.
        if (pair) pair->HandlePlayerWin();
        RetreatAllies();
        ++currentRoundIndex;
    }
    HandlePlayerAcceptResult();
}

void BattleController::TryEnableNextBattle() {
    if (VillageManager* village = GetScene().FindObjectOfType<VillageManager>(true)) {
        // Needs the index of the battle just won, hence before the increment.
        village->FinishSectionOfTutorial(currentBattleIndex);
    }
    ++currentBattleIndex;
    currentRoundIndex = 0;
    // After the last pair the index stays one past the end: with 4 pairs, 3 becomes 4, and there
    // is no place to enable.
    if (currentBattleIndex >= static_cast<int>(pairs.size())) return;
    if (CentersPair* next = pairs[static_cast<std::size_t>(currentBattleIndex)].Get()) next->EnableCenters();
    RefreshShopAndOffers();
}

void BattleController::RefreshShopAndOffers() {
    // The shop prices its gold packs from the current battle's gold reward.
    ShopController* shop = GetScene().FindObjectOfType<ShopController>(true);
    if (shop) shop->SetCurrentGoldReward(GetCurrentReward().gold);
    // The offers open once enough battles are won.
    if (OffersController* offers = GetScene().FindObjectOfType<OffersController>(true)) {
        // Battles are won in order, so the index is also the number won: at index 2, battles 0 and
        // 1 are behind the player.
        offers->SetCurrentBattlePassedCount(currentBattleIndex);
    }
}

void BattleController::DisableDevelopmentStats() {
    // The developer panel's statistics overlay (the bars' numbers, its battle title) belongs to a
    // round and goes off when the round closes or is left. The panel hides until it is revealed, so
    // it is looked for among inactive objects too.
    if (DevelopmentPanel* panel = GetScene().FindObjectOfType<DevelopmentPanel>(true)) panel->DisableShowStats();
}

void BattleController::HandlePlayerAcceptDefeat() {
    // The allies get no order here: in a lost fight the list is empty, and after a surrender
    // PlayerSurrender has already sent them off.
    if (!currentPlace || !resultHasShown || victoryShown) return;
    CancelPendingVictory();
    if (player) player->StartRetreat();
    RetreatEnemies();
    HandlePlayerAcceptResult();
}

void BattleController::HandlePlayerAcceptResult() {
    // The shared end of an accepted win or defeat. The actor lists are left filled, since
    // survivors may still be walking back and SetNormalTimeScale has to reach them.
    currentPlace.Reset();
    SetNormalTimeScale();
    SetOtherCanvasesActive(true);
    LeaveBattleMode();
    if (battlePresentor) {
        battlePresentor->HideAll();
        battlePresentor->HideTitle();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayVillageTheme();
    DisableDevelopmentStats();
}

void BattleController::CancelBattle() {
    if (!currentPlace) return;
    if (isDebug) Engine::Log::Info("cancel battle", &GetObject());
    CancelPendingVictory();
    SetOtherCanvasesActive(true);
    // Needs the place, so it comes before the reset. Otherwise the exit handlers would stay on the
    // triggers.
    currentPlace->DisableCancelingBattleOnExitFromCenter();
    currentPlace.Reset();
    LeaveBattleMode();
    if (battlePresentor) {
        battlePresentor->HideAll();
        battlePresentor->HideTitle();
    }
    DisableDevelopmentStats();
    if (player) {
        player->EnableMovement();
        player->HandleExitEnemyArea();
    }
    RetreatEnemies();
    // Walks playersArmy rather than alliesActors, so units that came along without a battle
    // activity also return to the squad.
    for (const auto& handle : playersArmy) {
        Unit* unit = handle.Get();
        if (!unit) continue;
        BattleActivity* activity = unit->GetBattleActivity();
        if (activity) activity->UnsubscribeBattleEvents();
        // A warrior that fell or has no health goes home on its own and must not be put back in
        // the squad.
        if (activity && activity->currentHealth <= 0.0f) continue;
        if (squad) squad->AddUnitToSquad(*unit);
        unit->SetActivity(ActivityName::Job);
        unit->SetActivity(ActivityName::Following);
    }
    alliesActors.clear();
}

void BattleController::RetreatEnemies() {
    for (const auto& enemy : enemyActors) {
        // The fallen are passed over, as a retreat order is meant for enemies still standing.
        if (enemy && !enemy->IsDead()) enemy->StartRetreating();
    }
}

void BattleController::RetreatAllies() {
    const std::vector<BattleActivity*> sorted = SortAlliesActors();
    if (sorted.empty()) return;
    const float speed = sorted.front()->horizontalSpeed;
    // The nearest warrior sets the first arrival at its normal speed, the others follow one
    // interval apart. At distance 6, speed 2 and an interval of 0.5, arrivals are at 3, 3.5 and 4
    // seconds. A speed of 0 gives 0 instead of a division by zero.
    const float first = speed > 0.0f ? sorted.front()->GetDistanceToRetreatPosition() / speed : 0.0f;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i]->StartRetreat(first + retreatIntervalSeconds * static_cast<float>(i));
    }
}

std::vector<BattleActivity*> BattleController::SortAlliesActors() const {
    std::vector<BattleActivity*> sorted;
    for (const auto& ally : alliesActors) {
        if (ally) sorted.push_back(ally.Get());
    }
    // The exchange sort the design names: ascending by distance, equal distances never swapped.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The inner loop starts at 0, not at i + 1, and the order depends on that. The first pass
        // brings the largest to the front, later ones insert entry i into the sorted part: 1, 3, 2
        // becomes 3, 1, 2, then 1, 3, 2, then 1, 2, 3.
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            if (sorted[i]->GetDistanceToRetreatPosition() < sorted[j]->GetDistanceToRetreatPosition()) std::swap(sorted[i], sorted[j]);
        }
    }
    if (isDebug) {
        for (const BattleActivity* ally : sorted) {
            const Engine::Object* parent = ally->GetObject().Parent();
            const Engine::Object* grandparent = parent ? parent->Parent() : nullptr;
            const std::string& name = grandparent ? grandparent->Name() : ally->GetObject().Name();
            Engine::Log::Info(name + " has " + std::to_string(ally->GetDistanceToRetreatPosition()) + " distance to retreat pos",
                              &GetObject());
        }
    }
    return sorted;
}

// The list is taken by value so that the routine owns it; a reference would dangle once the caller
// returns at the first wait. A warrior that has gone still uses up its interval.
Engine::Routine BattleController::ReturnArmyFromBattle(std::vector<Engine::Handle<BattleActivity>> sorted) {
    for (const auto& ally : sorted) {
        if (BattleActivity* activity = ally.Get()) activity->ReturnFromBattle();
        co_await Engine::WaitForSecondsRealtime{armyReturnIntervalSeconds};
    }
}

void BattleController::SetTimeScale(float speed) {
    timeScale = speed;
    if (player) player->SetAnimationTimeScale(speed);
    // Reaches only the actors listed at this moment, which is why PrepareBattle resets the scale
    // after it has filled both lists.
    for (const auto& ally : alliesActors) {
        if (ally) ally->SetTimeScale(speed);
    }
    for (const auto& enemy : enemyActors) {
        if (enemy) enemy->SetTimeScale(speed);
    }
    OnChangeTimeScale.Invoke(speed);
}

// Preparing a round passes false, and both ways of closing it pass true; a new way out of a round
// has to do the same or these canvases stay hidden.
void BattleController::SetOtherCanvasesActive(bool active) {
    for (const auto& canvas : otherCanvases) {
        if (canvas) canvas->SetActive(active);
    }
}

void BattleController::LeaveBattleMode() {
    if (_camera) _camera->DisableBattleMode();
}

}  // namespace Vastholm::Battle

/*
 * Turns the state of a round into what the battle screen displays, skipping scene handles that are
 * not set. The two bars are fixed on the screen as left and right; a side setup call points the
 * ally and enemy handles at them. Showing and updating the bars goes through those two handles, so
 * the side setup has to come first. A reward is held from SetReward until AcceptReward takes it.
 */
#include "game/battle/battle_presentor.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/battle/health_bar.h"
#include "game/economy/wallet.h"
#include "game/ui/resource_presentor.h"

using Vastholm::Battle::HealthBar;

void BattlePresentor::SetShown(const Engine::Handle<Engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The title, the speed toggle and the stored reward are not touched here.
void BattlePresentor::HideAll() {
    HideAlert();
    HideFightButton();
    HideInFightButtons();
    for (HealthBar* bar : {leftHealthBar.Get(), rightHealthBar.Get()}) {
        if (!bar) continue;
        bar->HideBar();
        bar->SetShowingState(false);
    }
    SetShown(wictoryPanel, false);
    SetShown(defeatPanel, false);
}

void BattlePresentor::HandleStartFight() {
    ShowHealthBars();
    ShowInFightButtons();
    HideFightButton();
}

void BattlePresentor::SetBattleAndRoundIndexes(int battleIndex, int roundIndex, int maxRounds) {
    if (!battleIndexTitle) return;
    // Battle 3 with round index 0 of 5 rounds reads "3 (1/5)".
    battleIndexTitle->text =
        std::to_string(battleIndex) + " (" + std::to_string(roundIndex + 1) + "/" + std::to_string(maxRounds) + ")";
    battleIndexTitle->GetObject().SetActive(true);
}

void BattlePresentor::HideTitle() {
    if (battleIndexTitle) battleIndexTitle->GetObject().SetActive(false);
}

void BattlePresentor::ShowInFightButtons() {
    SetShown(surrenderButton, true);
    SetShown(fightSpeedButton, true);
}

void BattlePresentor::HideInFightButtons() {
    SetShown(surrenderButton, false);
    SetShown(fightSpeedButton, false);
}

void BattlePresentor::ResetTimeScaleToggle() { ShowTimeScaleToggle(false); }

void BattlePresentor::ShowTimeScaleToggle(bool fast) {
    SetShown(timeScaleToggle_isOn, fast);
    SetShown(timeScaleToggle_isOff, !fast);
}

void BattlePresentor::SetupHealthBarsForBattleFromLeft() {
    allyHealthBar = leftHealthBar;
    enemyHaelthBar = rightHealthBar;
    if (allyHealthBar) allyHealthBar->SetupAsAlly();
    if (enemyHaelthBar) enemyHaelthBar->SetupAsEnemy();
}

// Mirror of the left case: both handles are reassigned, because they keep the previous round's
// sides until then.
void BattlePresentor::SetupHealthBarsForBattleFromRight() {
    allyHealthBar = rightHealthBar;
    enemyHaelthBar = leftHealthBar;
    if (allyHealthBar) allyHealthBar->SetupAsAlly();
    if (enemyHaelthBar) enemyHaelthBar->SetupAsEnemy();
}

void BattlePresentor::ShowHealthBars() {
    if (allyHealthBar) allyHealthBar->ShowBar();
    if (enemyHaelthBar) enemyHaelthBar->ShowBar();
}

// Goes by left and right, so it works even before the sides have been assigned.
void BattlePresentor::HideHealthBars() {
    if (leftHealthBar) leftHealthBar->HideBar();
    if (rightHealthBar) rightHealthBar->HideBar();
}

void BattlePresentor::UpdateAllieHealtBar(float maxValue, float currentValue) {
    if (allyHealthBar) allyHealthBar->UpdateValue(maxValue, currentValue);
}

void BattlePresentor::UpdateEnemyHealtBar(float maxValue, float currentValue) {
    if (enemyHaelthBar) enemyHaelthBar->UpdateValue(maxValue, currentValue);
}

void BattlePresentor::ShowLine(const Engine::Handle<ResourcePresentor>& line, int amount) {
    if (!line) return;
    // With 50 gold and 0 gems the coins line shows 50 and the diamonds line is hidden, though its
    // count is still written.
    line->GetObject().SetActive(amount > 0);
    line->DisplayResourceCount(amount);
}

void BattlePresentor::SetReward(ResourcesAmount amount) {
    currentReward = amount;
    ShowLine(coins, amount.gold);
    ShowLine(diamonds, amount.gems);
    ShowLine(wood, amount.wood);
    ShowLine(rocks, amount.rocks);
}

void BattlePresentor::AcceptReward() {
    const ResourcesAmount reward = currentReward;
    // Cleared before the wallet is called, so code that runs during the credit no longer finds
    // this reward in CurrentReward.
    currentReward = {};
    if (Wallet::instance) Wallet::instance->ReceiveBattleReward(reward);
}

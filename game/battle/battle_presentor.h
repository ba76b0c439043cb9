#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/resources_amount.h"

class ResourcePresentor;
namespace Engine {
class Object;
class Text;
}  // namespace Engine
namespace Vastholm::Battle {
class HealthBar;
}

// The battle screen: the title, the fight, surrender and speed buttons, the no-army alert, the two
// big health bars and the result panels. It shows and hides what the battle controller tells it;
// its buttons call the controller.
class BattlePresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> NoArmyAlert;
    Engine::Handle<Engine::Object> fightButton;
    Engine::Handle<Engine::Object> surrenderButton;
    Engine::Handle<Engine::Object> fightSpeedButton;
    Engine::Handle<Engine::Object> timeScaleToggle_isOn;
    Engine::Handle<Engine::Object> timeScaleToggle_isOff;
    Engine::Handle<Vastholm::Battle::HealthBar> leftHealthBar;
    Engine::Handle<Vastholm::Battle::HealthBar> rightHealthBar;
    Engine::Handle<Engine::Object> wictoryPanel;
    Engine::Handle<Engine::Object> defeatPanel;
    Engine::Handle<ResourcePresentor> coins;
    Engine::Handle<ResourcePresentor> diamonds;
    Engine::Handle<ResourcePresentor> wood;
    Engine::Handle<ResourcePresentor> rocks;
    Engine::Handle<Engine::Text> battleIndexTitle;

    // Which big bar belongs to which side in the current round.
    Engine::Handle<Vastholm::Battle::HealthBar> allyHealthBar;
    Engine::Handle<Vastholm::Battle::HealthBar> enemyHaelthBar;

    void HideAll();
    void HandleStartFight();
    // "b (r/N)": the battle as stored (from 0), the round counted from 1. Shows the title, which
    // stays through the round's result panels until `HideTitle`.
    void SetBattleAndRoundIndexes(int battleIndex, int roundIndex, int maxRounds);
    // Out of a battle place the title would name a round the hero is not at.
    void HideTitle();
    void ShowAlert() { SetShown(NoArmyAlert, true); }
    void HideAlert() { SetShown(NoArmyAlert, false); }
    void ShowFightButton() { SetShown(fightButton, true); }
    void HideFightButton() { SetShown(fightButton, false); }
    void ShowInFightButtons();
    void HideInFightButtons();
    void ResetTimeScaleToggle();
    // The speed button's two looks, switched by its tap.
    void ShowTimeScaleToggle(bool fast);
    void SetupHealthBarsForBattleFromLeft();
    void SetupHealthBarsForBattleFromRight();
    void ShowHealthBars();
    void HideHealthBars();
    void UpdateAllieHealtBar(float maxValue, float currentValue);
    void UpdateEnemyHealtBar(float maxValue, float currentValue);
    // Each reward line shows only when its amount is above 0.
    void SetReward(ResourcesAmount amount);
    // Credits the reward shown to the wallet and clears it, so a second tap credits nothing.
    void AcceptReward();
    void ShowWictoryPanel() { SetShown(wictoryPanel, true); }
    void ShowDefeatPanel() { SetShown(defeatPanel, true); }

    ResourcesAmount CurrentReward() const { return currentReward; }

private:
    static void SetShown(const Engine::Handle<Engine::Object>& object, bool shown);
    static void ShowLine(const Engine::Handle<ResourcePresentor>& line, int amount);

    ResourcesAmount currentReward;
};

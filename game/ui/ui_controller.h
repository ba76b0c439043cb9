#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/ui_animator.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"

// Shows and hides the screen's optional groups and the cinematic frame. The tutorial decides when
// each group first shows; which groups are showing is saved, the frame is not.
class UIController : public Engine::Component, public ISaveable, public IInitializable {
public:
    static constexpr const char* frameShowTrigger = "Show";
    static constexpr const char* frameHideTrigger = "Hide";

    // Scene values.
    Engine::Handle<Engine::Object> movementTutorial;
    Engine::Handle<Engine::Object> quantityPanel;
    Engine::Handle<Engine::Object> walletPresentors;
    Engine::Handle<Engine::Object> tutorialTask;
    Engine::Handle<Engine::Object> settlersLimitation;
    Engine::Handle<Engine::Object> warriorsLimitation;
    Engine::Handle<Engine::UiAnimator> frame;
    // What a new game shows, until the tutorial decides otherwise. Scene value.
    UIControllerSave newGameState;

    void ShowMovementTutorial() { SetShown(movementTutorial, true); }
    void HideMovementTutorial() { SetShown(movementTutorial, false); }
    void ShowQuantityPanel() { SetShown(quantityPanel, true); }
    void HideQuantityPanel() { SetShown(quantityPanel, false); }
    void ShowWalletPresentors() { SetShown(walletPresentors, true); }
    void HideWalletPresentors() { SetShown(walletPresentors, false); }
    void ShowTutorialTask() { SetShown(tutorialTask, true); }
    void HideTutorialTask() { SetShown(tutorialTask, false); }
    void ShowSettlersLimitation() { SetShown(settlersLimitation, true); }
    void HideSettlersLimitation() { SetShown(settlersLimitation, false); }
    void ShowWarriorsLimitation() { SetShown(warriorsLimitation, true); }
    void HideWarriorsLimitation() { SetShown(warriorsLimitation, false); }

    void ShowCinematicFrame();
    void HideCinematicFrame();

    // Each group shows exactly when its flag is set.
    void Setup(const UIControllerSave& data);

    void Initialize() override { Setup(newGameState); }
    std::string FullTypeName() const override { return "UIController"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

private:
    static void SetShown(const Engine::Handle<Engine::Object>& group, bool shown);
    // A group's own flag, not its parents'.
    static bool IsShown(const Engine::Handle<Engine::Object>& group);
};

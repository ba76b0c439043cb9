#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/ui_animator.h"
#include "game/startup/localized_text.h"
#include "game/ui/caution_case.h"

// Shows a short localized warning when an action is refused. Fire and forget: each caution
// replaces the text and restarts the appearance, which hides itself again.
class CautionPanel : public Engine::Component {
public:
    // The single panel every caller uses, registered on creation.
    static CautionPanel* instance;
    static constexpr const char* showTrigger = "ShowText";

    // Scene values.
    Engine::Handle<Engine::Object> modalWindow;
    Engine::Handle<LocalizedText> cautionMessage;
    Engine::Handle<Engine::UiAnimator> animator;

    // A case outside the table is logged and shows nothing.
    void ShowCautionMessage(CautionCase cautionCase);
    // The dialog asking whether to cancel a unit's walk to a building; bound to buttons.
    void ShowCancelTransitioningDialog();
    void HideCancelTransitioningDialog();

    void OnCreate() override;
    void OnDestroy() override;
};

#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/ui/building_presentor.h"

// The toilet's panel: the building's, plus the suspend button offered to a selected worker that
// may be turned back into a settler.
class ToiletPresentor : public BuildingPresentor {
public:
    // Scene value; may be absent.
    Engine::Handle<Engine::Object> suspendButton;

    void HideAll() override;
    void ShowInfoWhileBuilding() override;
    void ShowInfoWhileNobodySelected(BuildState state) override;
    void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) override;
    // A worker is inside: the name plate alone, so that nobody else is sent meanwhile.
    void ShowInfoWhileSuspending();
    // The selected unit may be sent: outlined, with the suspend button and nothing of the build.
    void ShowInfoWhileCandidateSelected();

    void ShowSuspendButton();
    void HideSuspendButton();
};

#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/building.h"
#include "game/common/unit_role.h"
#include "game/units/unit_role_provider.h"

namespace Engine {
class Object;
}
class ToiletPresentor;
class UnitsQuantity;
struct ToiletSettings;

// The toilet, which takes a worker's trade away and sends it back as a settler, so that it can
// learn another. It is built once and never upgraded; the visit is free and cannot be skipped.
// The worker walks to the toilet's one point and stands there; its frames there fill the timer.
class Toilet : public Building, public IUnitRoleProvider {
public:
    // Used while no settings are wired, and while the settings hold no usable figure.
    static constexpr float defaultSuspendingDuration = 5.0f;

    // Scene values. The panel is the building's presentor, seen as the toilet's; the counts decide
    // who is the last of a trade; one point is where the worker waits (the entrance when absent);
    // the settings hold the duration the work-durations page gives every toilet.
    Engine::Handle<ToiletPresentor> toiletPresentor;
    Engine::Handle<UnitsQuantity> quantity;
    UnitRole givenRole = UnitRole::Unemployed;
    std::vector<Engine::Handle<Engine::Object>> pointsSequence;
    const ToiletSettings* settings = nullptr;

    bool isSuspending = false;
    float suspendingDuration = defaultSuspendingDuration;
    float suspendingTimer = 0.0f;

    // Whether a unit of `role` may be sent while the village has `countOfRole` units of it: not a
    // settler, not the cook (the kitchen could never hire another), and not the last worker of a
    // trade (nobody could do that work until another is taught). Warriors always may.
    static bool MayBeSuspended(UnitRole role, int countOfRole);

    // --- Buttons ---

    // The suspend button: the selected unit walks here to be turned back into a settler. Does
    // nothing unless the button would be shown now: the toilet built and free, the hero near and
    // a unit that may be sent selected.
    void StartSuspending();
    // The toilet is built once: its build button is never offered again.
    void TryBuild() override;
    void SetSuspendDuration(float newDuration) { suspendingDuration = newDuration; }

    // --- IUnitRoleProvider ---

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    // One frame of the visit, called by the worker standing at the point.
    void PerformTeaching() override;
    float GetTransitionProgress() const override;
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override;
    Building& ProviderBuilding() override { return *this; }

    // --- Frame and records ---

    // The building's views until it stands, then the visit's: the plate while a worker is inside,
    // the suspend button for a unit that may be sent, else the plain view.
    void Update() override;
    using Building::Setup;
    void Setup(const ToiletSave& data);
    std::string FullTypeName() const override { return "Toilet"; }
    void Initialize() override { Setup(ToiletSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

private:
    bool IsSuspenderSelected() const;
    void FinishLearning();
    // The settings' duration, or the default when there are none.
    float ConfiguredDuration() const;

    Engine::Event<> finishTeaching;
};

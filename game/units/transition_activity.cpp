/*
 * Takes a unit through a teaching place and returns it to its job. A path of one point means
 * standing there to be taught; a longer one is walked by pointIndex through door, inside, teaching
 * point, inside again and out. DoActivity moves the unit and drives the teaching, but the end of
 * teaching arrives as the provider's OnFinishTeaching event, whose handler gives the role or
 * level. SetLearningProvider has to supply the path and the subscription before any of this
 * happens.
 */
#include "game/units/transition_activity.h"

#include <string>

#include "engine/log/log.h"
#include "game/buildings/building.h"
#include "game/units/unit.h"
#include "game/units/unit_role_provider.h"
#include "game/units/unit_skin_controller.h"

namespace {

constexpr float arrivalDistance = 0.01f;
// Point indices of a full transition.
constexpr int doorPoint = 0;
constexpr int insidePoint = 1;
constexpr int teachingPoint = 2;
constexpr int backInsidePoint = 3;
constexpr int outsidePoint = 4;

}  // namespace

void TransitionActivity::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    UnitActivity::Setup(owner, skinController, panel);
    isLearning = false;
    pointsSequence.clear();
}

void TransitionActivity::OnDestroy() { Unsubscribe(); }

// The provider is a raw pointer, so the handle to its building serves as the sign that it can
// still be used.
IUnitRoleProvider* TransitionActivity::TargetProvider() const { return targetBuilding ? targetProvider : nullptr; }

// An empty path makes DoActivity return at once; pointIndex, the target and the subscription are
// left as they are.
void TransitionActivity::ClearPath() {
    pointsSequence.clear();
    isLearning = false;
}

void TransitionActivity::SetLearningProvider(IUnitRoleProvider* provider) {
    Engine::Log::Info("set learning provider on " + (unit ? unit->GetObject().Name() : Name()), &GetObject());
    // Done before the target is replaced, so the previous teacher's event can no longer reach this
    // unit.
    Unsubscribe();
    targetProvider = provider;
    targetBuilding = provider ? Engine::Handle<Building>(provider->ProviderBuilding()) : Engine::Handle<Building>();
    if (!provider) {
        pointsSequence.clear();
        return;
    }
    pointsSequence = provider->GetTargetPointsSequence();
    if (pointsSequence.size() > 1 && pointsSequence.size() < fullPathLength) {
        Engine::Log::Error("Transition path of " + std::to_string(pointsSequence.size()) + " points on " +
                               provider->ProviderBuilding().GetObject().Name() + " needs " +
                               std::to_string(fullPathLength) + "; the unit comes out where the path ends",
                           &GetObject());
    }
    // At index 3 or 4 the teaching is over and the unit is on its way out, so it has nothing more
    // to wait for.
    if (pointIndex < backInsidePoint) Subscribe(*provider);
}

void TransitionActivity::Subscribe(IUnitRoleProvider& provider) {
    // Decided now and captured, so the handler fits the path as it was at subscription even if the
    // path is cleared later.
    const bool simple = pointsSequence.size() == 1;
    IUnitRoleProvider* raising = &provider;
    subscribedBuilding = Engine::Handle<Building>(provider.ProviderBuilding());
    subscribedProvider = raising;
    subscription = provider.OnFinishTeaching().Add([this, raising, simple] {
        if (simple) {
            HandleFinishSimpleTransition(raising);
        } else {
            HandleFinishFullTransition(raising);
        }
    });
}

void TransitionActivity::Unsubscribe() {
    // The subscribed provider is kept apart from the target, so removal goes to the one actually
    // listened to, and only while its building exists.
    if (subscribedBuilding && subscribedProvider) subscribedProvider->OnFinishTeaching().Remove(subscription);
    subscribedBuilding.Reset();
    subscribedProvider = nullptr;
    subscription = 0;
}

bool TransitionActivity::IsCurrentTeacher(const IUnitRoleProvider* raising) const {
    // A finish event counts only while the unit is still in transition and the sender is still its
    // target.
    return unit && unit->GetCurrentActivity() == ActivityName::Transition && raising == TargetProvider();
}

void TransitionActivity::DoActivity() {
    if (pointsSequence.empty() || !unit || !skin) return;
    if (pointsSequence.size() == 1) {
        DoSimpleTransition(pointsSequence.front());
    } else {
        DoFullTransition();
    }
}

void TransitionActivity::DoSimpleTransition(Engine::Vector3 point) {
    if (Engine::Vector3::PlaneDistance(unit->GetTransform().Position(), point) > arrivalDistance) {
        unit->MoveTowards(point);
        return;
    }
    IUnitRoleProvider* provider = TargetProvider();
    if (!isLearning) {
        skin->SetAnimation("idle");
        // A place that gives the Unemployed role hides the unit's role skin and shadow during the
        // change; HandleFinishSimpleTransition shows them again.
        if (provider && provider->GetGivenRole() == UnitRole::Unemployed) {
            skin->HideRoleSkin();
            skin->HideShadow();
        }
        // The pose and the hiding happen once, while PerformTeaching below runs on every call
        // until the finish event.
        isLearning = true;
    }
    if (provider) provider->PerformTeaching();
}

void TransitionActivity::DoFullTransition() {
    if (pointIndex < 0 || pointIndex > outsidePoint) return;
    // With three points the unit is taught at index 2; the finish handler then sets 3, which is
    // past the end, so it comes out there. With two points it comes out before being taught.
    if (static_cast<std::size_t>(pointIndex) >= pointsSequence.size()) {
        // A path too short for the walk: come out here rather than read past its end.
        ArriveAt(backInsidePoint);
        ComeOut();
        return;
    }
    const Engine::Vector3 point = pointsSequence[static_cast<std::size_t>(pointIndex)];
    if (Engine::Vector3::PlaneDistance(unit->GetTransform().Position(), point) > arrivalDistance) {
        unit->MoveTowards(point);
        return;
    }
    ArriveAt(pointIndex);
}

void TransitionActivity::ArriveAt(int index) {
    switch (index) {
        case doorPoint:
            // Row, layer and shadow switch to the indoor look together; backInsidePoint reverses
            // all three.
            unit->SetRowCoord(UnitRowCase::insideBuilding);
            skin->SetLayer(Unit::layerInBuilding);
            skin->HideShadow();
            pointIndex = insidePoint;
            break;
        case insidePoint:
            pointIndex = teachingPoint;
            break;
        case teachingPoint:
            if (!isLearning) {
                skin->SetAnimation("idle");
                isLearning = true;
            }
            // The index does not advance here: the unit stays until HandleFinishFullTransition
            // moves it to backInsidePoint.
            if (IUnitRoleProvider* provider = TargetProvider()) provider->PerformTeaching();
            break;
        case backInsidePoint:
            skin->SetLayer(Unit::layerUnits);
            unit->SetRowCoord(UnitRowCase::far);
            skin->ShowShadow();
            pointIndex = outsidePoint;
            break;
        case outsidePoint:
            ComeOut();
            break;
        default:
            break;
    }
}

void TransitionActivity::ComeOut() {
    Unsubscribe();
    unit->SetActivity(ActivityName::Job);
    pointIndex = doorPoint;
    targetProvider = nullptr;
    targetBuilding.Reset();
    // Raised last, so listeners find the unit back at its job and this activity ready for another
    // provider.
    OnFinishTransition.Invoke();
}

void TransitionActivity::HandleFinishFullTransition(const IUnitRoleProvider* raising) {
    // Makes the handler fire once. The raising pointer was passed by value, so it outlives the
    // removed subscription.
    Unsubscribe();
    if (!IsCurrentTeacher(raising)) return;
    Engine::Log::Info("handle finish complex transition on " + unit->GetObject().Name(), &GetObject());
    const UnitRole given = raising->GetGivenRole();
    // A builder taught building levels up and an unemployed unit gets the role; a miner taught
    // building stays a miner, yet still walks out.
    if (given == unit->GetCurrentRole()) {
        unit->LevelUp();
    } else if (unit->GetCurrentRole() == UnitRole::Unemployed) {
        unit->SetNewRole(given);
    }
    if (skin) {
        skin->SetLayer(Unit::layerInBuilding);
        skin->HideShadow();
    }
    isLearning = false;
    pointIndex = backInsidePoint;
}

void TransitionActivity::HandleFinishSimpleTransition(const IUnitRoleProvider* raising) {
    Unsubscribe();
    if (!IsCurrentTeacher(raising)) return;
    Engine::Log::Info("handle finish simple transition on " + unit->GetObject().Name(), &GetObject());
    if (skin) {
        skin->ShowRoleSkin();
        skin->ShowShadow();
    }
    // The role is given whatever the unit was before, with no levelling up as on the full path.
    unit->SetNewRole(raising->GetGivenRole());
    unit->SetActivity(ActivityName::Job);
    // Unlike ComeOut, this leaves pointIndex alone, since the one-point path does not use it.
    isLearning = false;
    targetProvider = nullptr;
    targetBuilding.Reset();
    OnFinishTransition.Invoke();
}

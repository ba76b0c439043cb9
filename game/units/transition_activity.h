#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/units/unit_activity.h"

class Building;
class IUnitRoleProvider;

// Walking through a building that teaches a role. A one-point path is a simple transition: the unit
// walks to the point and learns there. A longer path is a full transition over points 0 to 4: the
// door, inside, the teaching point, back inside, outside. The unit learns at point 2 until the
// building reports the end of the teaching.
//
// The activity listens to one provider at a time, and only while the teaching is still ahead
// (point index below 3). A report that reaches it when the unit has left Transition, or from a
// building that is no longer its provider, only ends the subscription.
class TransitionActivity : public UnitActivity {
public:
    // The point the unit walks to or stands at.
    int pointIndex = 0;
    // True while the unit stands at the teaching point.
    bool isLearning = false;
    // Raised when the unit comes out of the building.
    Engine::Event<> OnFinishTransition;

    // Also forgets the path and the learning flag of an earlier life.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;
    void OnDestroy() override;

    // Takes `provider` (or none) as the teaching building, after leaving any earlier one.
    void SetLearningProvider(IUnitRoleProvider* provider);
    // The teaching building while it exists; none when the unit is not in a transition.
    IUnitRoleProvider* TargetProvider() const;
    const std::vector<Engine::Vector3>& PointsSequence() const { return pointsSequence; }
    // What leaving the Transition activity does to the walk: the path and the learning flag go;
    // the index, the provider and the subscription stay.
    void ClearPath();

private:
    static constexpr int fullPathLength = 5;

    void DoSimpleTransition(Engine::Vector3 point);
    void DoFullTransition();
    void ArriveAt(int index);
    void ComeOut();
    void Subscribe(IUnitRoleProvider& provider);
    void Unsubscribe();
    bool IsCurrentTeacher(const IUnitRoleProvider* raising) const;
    void HandleFinishFullTransition(const IUnitRoleProvider* raising);
    void HandleFinishSimpleTransition(const IUnitRoleProvider* raising);

    Engine::Handle<Building> targetBuilding;
    IUnitRoleProvider* targetProvider = nullptr;  // valid while targetBuilding lives
    std::vector<Engine::Vector3> pointsSequence;
    Engine::Handle<Building> subscribedBuilding;
    IUnitRoleProvider* subscribedProvider = nullptr;  // valid while subscribedBuilding lives
    Engine::SubscriptionId subscription = 0;
};

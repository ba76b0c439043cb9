#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class Building;
class Player;
class SquadController;
class Unit;

// Reads taps on the world: a tap on a unit near the hero recruits it, a tap on a squad member
// selects it, and any other tap that the interface does not take cancels the selection.
class InputTouchReader : public Engine::Component {
public:
    inline static const char* const unitsLayer = "Units";
    inline static const char* const buildingsLayer = "Buildings";
    inline static const char* const uiLayer = "UI";
    static constexpr float touchRadius = 0.1f;

    // Switched by the tutorial.
    bool canSelectUnitsInSquad = true;
    bool canRecruitUnits = true;
    // Scene values.
    Engine::Handle<Player> player;
    Engine::Handle<SquadController> squad;

    void Update() override;
    // Handles a tap at a screen point, as the frame in which the primary pointer goes down does.
    void HandleTap(Engine::Vector2 screenPoint);

    Unit* LastUnitTouched() const { return unitTouched.Get(); }
    Building* LastBuildingTouched() const { return buildingTouched.Get(); }
    Engine::Vector3 LastPointerPosition() const { return currentPointerPosition; }

private:
    void HandleUnit(Unit& unit);
    void CancelSelection();

    Engine::Handle<Unit> unitTouched;
    Engine::Handle<Building> buildingTouched;
    Engine::Vector3 currentPointerPosition;
};

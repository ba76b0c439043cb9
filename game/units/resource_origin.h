#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/common/resource_type.h"
#include "game/common/unit_role.h"

class PlayerDetector;
class ResourceCanvas;
class SquadController;
class Unit;

// A tree or a rock of the street that one trade harvests. While the hero is near, a selected unit
// of that trade outlines the source and is offered the harvest button unless it already carries a
// full load; the button sends it to work.
class ResourceOrigin : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<SquadController> squad;
    Engine::Handle<ResourceCanvas> presentor;
    Engine::Handle<PlayerDetector> detector;  // may be absent: the hero is never near
    Engine::Handle<Engine::Object> entrancePoint;
    UnitRole harvesterRole = UnitRole::WoodCutter;
    ResourceType type = ResourceType::Wood;

    // The harvest button: the selected unit of this source's trade is sent to work, unless it is
    // gone, of another trade, already full, or the hero has walked away.
    void StartHarvesting();

    // The entrance point's position, or the source's own when the scene gave none.
    Engine::Vector3 GetEntrancePoint() const;
    bool PlayerIsClose() const { return playerIsClose; }
    Unit* GetCachedSelectedUnit() const { return cachedSelectedUnit.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    // Picture shown, button hidden, no outline.
    void Start() override;
    // The outline and the button for this frame while the hero is near.
    void Update() override;

protected:
    virtual void AttachToDetector();
    virtual void DetachFromDetector();
    virtual void HandlePlayerClose();
    virtual void HandlePlayerFar();

private:
    bool CanSendToWork(const Unit* candidate) const;

    Engine::Handle<Unit> cachedSelectedUnit;
    bool playerIsClose = false;
};

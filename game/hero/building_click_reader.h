#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_event.h"

class Building;
class CameraController;
class Player;

// The tap area of a building: while the camera is in observer mode, a tap sends the hero there,
// unless the building is finished below its top level.
class BuildingClickReader : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // Scene values.
    Engine::Handle<CameraController> _camera;
    Engine::Handle<Player> player;
    Engine::Handle<Building> target;

    void OnPointerClick(const Engine::PointerEventData& event) override;
};

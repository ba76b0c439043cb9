/*
 * Turns a tap on a building into a walking order for the hero. The tap is dropped if a scene
 * reference is gone, the camera is outside observer mode or the building's state is Finished.
 */
#include "game/hero/building_click_reader.h"

#include "game/buildings/building.h"
#include "game/hero/camera_controller.h"
#include "game/hero/player.h"

void BuildingClickReader::OnPointerClick(const Engine::PointerEventData& /*event*/) {
    const CameraController* camera = _camera.Get();
    Player* hero = player.Get();
    Building* building = target.Get();
    if (!camera || !hero || !building || !camera->IsInObserverMode()) return;
    if (building->GetBuildState() == BuildState::Finished) return;
    hero->StartGoingToBuilding(*building);
}

/*
 * Runs the common job setup, then looks up the scene's Barrack and keeps a handle to it.
 */
#include "game/units/archer_job.h"

#include "engine/scene/scene.h"
#include "game/buildings/barrack.h"

void ArcherJob::Setup(Unit& owner, UnitSkinController& skinController, UnitUIPresentor& panel) {
    JobActivity::Setup(owner, skinController, panel);
    barrack = Engine::Handle<Barrack>(GetScene().FindObjectOfType<Barrack>());
}

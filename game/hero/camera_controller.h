#pragma once

#include "engine/core/component.h"

// The camera rig. Startup puts it on the hero once the saved game is back (Setup).
class CameraController : public Engine::Component {
public:
    // Puts the camera on the hero. Called once per startup run, after the restore.
    virtual void Setup() {}
};

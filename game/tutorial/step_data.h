#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "game/tutorial/pointer_target_data.h"

namespace Vastholm::Tutorial {

// What a step does to the rest of the game when it starts. Scene values, one record per step.
struct StepData {
    std::int32_t index = 0;
    // Texts page key of the task line; empty keeps the line the previous step showed.
    std::string taskKey;
    // Starting the step saves the game with it as the resume point.
    bool isCheckpoint = false;
    bool disableMovementForPlayer = false;
    bool disableUnitSelection = false;
    bool disableUnitRecruitment = false;
    bool showCinematicFrame = false;
    bool hideCinematicFrame = false;
    bool showTask = false;
    bool hideTask = false;
    // Made non-interactive for the step (and hidden with disappearButtons); the next step gives
    // each back exactly the state it had.
    std::vector<Engine::Handle<Engine::Button>> unwantedButtons;
    bool disappearButtons = false;
    bool needToHidePointer = false;
    bool hasPointerTarget = false;
    PointerTargetData pointerTargetData;
};

}  // namespace Vastholm::Tutorial

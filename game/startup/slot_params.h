#pragma once

// When offers start to appear, how long one stays in its slot and the pause before refilling.
struct SlotParams {
    int startAfterFight = 0;
    float showInSlotDuration = 0.0f;
    float cooldown = 0.0f;
};

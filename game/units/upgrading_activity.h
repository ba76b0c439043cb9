#pragma once

#include "game/units/unit_activity.h"

// A warrior training at the training ground for its next level.
class UpgradingActivity : public UnitActivity {
public:
    // Prepares a training: run by the training order and again when a unit saved while training is
    // restored.
    void StartTraining() { isAttacking = false; }
    bool IsAttacking() const { return isAttacking; }

private:
    bool isAttacking = false;
};

#pragma once

#include "engine/core/math.h"
#include "game/units/unit_activity.h"

// Standing still at a point: the unit walks back there if moved away, and idles once there.
class StandingActivity : public UnitActivity {
public:
    // Also puts the stand point where the unit is now.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;
    void DoActivity() override;

    void SetStandingPointAtCurrentPosition();
    Engine::Vector3 StandPoint() const { return standPoint; }

private:
    Engine::Vector3 standPoint;
};

#pragma once

#include "game/buildings/building.h"
#include "game/common/unit_role.h"

// A settler school: it gives settlers the trade of `givenRole` and raises its workers' levels.
// Its builder works beside the door, off the learners' path.
class College : public Building {
public:
    // How far to the right of the entrance a builder stands.
    static constexpr float builderOffset = 1.46f;

    // Scene value.
    UnitRole givenRole = UnitRole::Builder;

    bool isTeaching = false;
    float teachingDuration = 0.0f;
    float teachingTimer = 0.0f;
    int cachedSkipPriceForTeaching = 0;

    Engine::Vector3 GetStandingPointForBuilder() const override;

    using Building::Setup;
    void Setup(const SchoolSave& data);
    std::string FullTypeName() const override { return "College"; }
    void Initialize() override { Setup(SchoolSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
};

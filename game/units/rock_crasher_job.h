#pragma once

#include "engine/core/handle.h"
#include "game/units/harvester_job.h"

class College;
class ResourceRock;

// The trade that breaks rock at the rock; it idles at its school while there is no storage.
class RockCrasherJob : public HarvesterJob {
public:
    // The pick swings from a little further off than the axe: the rock is wide.
    static constexpr float workingReach = 1.4f;

    RockCrasherJob() { resourceType = ResourceType::Rock; }
    // Also finds the scene's rock and the last settler school that teaches the trade.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

protected:
    const Engine::Vector3* SourceEntrance() const override;
    float WorkingReach() const override { return workingReach; }
    const Building* IdleBuilding() const override;

private:
    Engine::Handle<College> masonSchool;
    Engine::Handle<ResourceRock> rock;
};

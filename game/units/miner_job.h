#pragma once

#include "engine/core/handle.h"
#include "game/units/harvester_job.h"

class Mine;

// The trade that digs gold at the mine; it idles at the castle once built, else at the campfire.
class MinerJob : public HarvesterJob {
public:
    // The miner works in the mine's door.
    static constexpr float workingReach = 0.1f;

    MinerJob() { resourceType = ResourceType::Gold; }
    // Also finds the single mine.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

protected:
    // Nothing while the mine is missing or not built.
    const Engine::Vector3* SourceEntrance() const override;
    float WorkingReach() const override { return workingReach; }
    const Building* IdleBuilding() const override;
    void PatrolWhileFullWithoutStorage() override;

private:
    Engine::Handle<Mine> mine;
};

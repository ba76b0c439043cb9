#pragma once

#include "engine/core/handle.h"
#include "game/units/harvester_job.h"

class College;
class ResourceTree;

// The trade that fells wood at the tree; it idles at its school while there is no storage.
class WoodCutterJob : public HarvesterJob {
public:
    // The axe reaches the trunk from a step away.
    static constexpr float workingReach = 1.0f;

    WoodCutterJob() { resourceType = ResourceType::Wood; }
    // Also finds the scene's tree and the last settler school that teaches the trade.
    void Setup(Unit& unit, UnitSkinController& skin, UnitUIPresentor& presentor) override;

protected:
    const Engine::Vector3* SourceEntrance() const override;
    float WorkingReach() const override { return workingReach; }
    const Building* IdleBuilding() const override;

private:
    Engine::Handle<College> loggerSchool;
    Engine::Handle<ResourceTree> tree;
};

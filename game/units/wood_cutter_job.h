#pragma once

#include "game/units/harvester_job.h"

// The trade that fells wood at the tree.
class WoodCutterJob : public HarvesterJob {
public:
    WoodCutterJob() { resourceType = ResourceType::Wood; }
};

#pragma once

#include "game/units/harvester_job.h"

// The trade that breaks rock at the rock.
class RockCrasherJob : public HarvesterJob {
public:
    RockCrasherJob() { resourceType = ResourceType::Rock; }
};

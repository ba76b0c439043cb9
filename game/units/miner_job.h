#pragma once

#include "game/units/harvester_job.h"

// The trade that digs gold at the mine.
class MinerJob : public HarvesterJob {
public:
    MinerJob() { resourceType = ResourceType::Gold; }
};

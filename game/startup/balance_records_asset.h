#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/startup/balance_records.h"

// Holds the scene's balance records: the parsers write into them, everything else reads them.
// Starts with the editor values, which stay wherever a page cannot be read.
class BalanceRecordsAsset : public Engine::Component {
public:
    BalanceRecordsAsset() : records(MakeDefaultBalanceRecords()) {}

    BalanceRecords& Records() { return *records; }
    const BalanceRecords& Records() const { return *records; }

private:
    std::unique_ptr<BalanceRecords> records;
};

#pragma once

#include <string>
#include <vector>

// The record among a parser's targets whose `id` is `id`; null when none is (or the target is
// missing from the scene).
template <class Record>
Record* FindRecord(const std::vector<Record*>& records, const std::string& id) {
    for (Record* record : records) {
        if (record != nullptr && record->id == id) return record;
    }
    return nullptr;
}

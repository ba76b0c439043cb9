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

// Calls `write` on each building record that a page's key names: "build_house" names both houses,
// any other key the record with that id. False when the key names none of them.
template <class Record, class Write>
bool WriteNamedBuildings(const std::vector<Record*>& records, const std::string& key, Write&& write) {
    if (key != "build_house") {
        Record* record = FindRecord(records, key);
        if (record != nullptr) write(*record);
        return record != nullptr;
    }
    Record* first = FindRecord(records, "build_house1");
    Record* second = FindRecord(records, "build_house2");
    if (first != nullptr) write(*first);
    if (second != nullptr) write(*second);
    return first != nullptr || second != nullptr;
}

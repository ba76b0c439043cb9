#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"

// Reads entry `index` of a balance table, clamped to the table at both ends. An empty table (a
// page that never arrived, a record without editor values) gives the zero value and a log line
// instead of a read outside it.
template <class T>
T ClampedEntry(const std::vector<T>& table, int index, const char* tableName, const std::string& owner) {
    if (table.empty()) {
        Engine::Log::Error("Balance table " + std::string(tableName) + " of " + owner + " is empty");
        return T{};
    }
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/persistence/record_schema.h"
#include "game/persistence/save_state.h"

// Finds the record alternative of SaveState whose class name is `className` and calls
// `visit(std::type_identity<Record>{})` with it. Returns false, calling nothing, when no record of
// the save bears that name. Both readers of the save (the graph and its JSON form) go through here,
// so a record added to SaveState is known to both at once.
template <typename Visitor, std::size_t Index = 0>
bool VisitSaveRecordClass(std::string_view className, Visitor&& visit) {
    if constexpr (Index == std::variant_size_v<SaveState>) {
        return false;
    } else {
        using Alternative = std::variant_alternative_t<Index, SaveState>;
        if constexpr (SaveRecord<Alternative>) {
            if (RecordSchema<Alternative>::className == className) {
                visit(std::type_identity<Alternative>{});
                return true;
            }
        }
        return VisitSaveRecordClass<Visitor, Index + 1>(className, std::forward<Visitor>(visit));
    }
}

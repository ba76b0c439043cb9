#include "game/persistence/save_state.h"

#include <utility>

#include "game/persistence/save_record_codec.h"

namespace {

using Engine::Nrbf::Error;
using Engine::Nrbf::Value;

template <std::size_t Index = 0>
SaveResult<SaveState> RecordFromClass(const Value& value, const std::string& className) {
    if constexpr (Index == std::variant_size_v<SaveState>) {
        return Error{"unknown record class " + className};
    } else {
        using Alternative = std::variant_alternative_t<Index, SaveState>;
        if constexpr (SaveRecord<Alternative>) {
            if (RecordSchema<Alternative>::className == className) {
                Alternative record;
                std::string error;
                if (!SaveRecordCodec::FromValue(value, record, error)) return Error{error};
                return SaveState(std::in_place_index<Index>, std::move(record));
            }
        }
        return RecordFromClass<Index + 1>(value, className);
    }
}

}  // namespace

Value SaveStateToValue(const SaveState& state) {
    return std::visit(
        [](const auto& held) -> Value {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (SaveRecord<Held>) {
                return SaveRecordCodec::ToValue(held);
            } else {
                return Value(held);
            }
        },
        state);
}

SaveResult<SaveState> SaveStateFromValue(const Value& value) {
    if (const auto* number = value.AsInt32()) return SaveState(std::in_place_type<std::int32_t>, *number);
    if (const auto* number = value.AsSingle()) return SaveState(std::in_place_type<float>, *number);
    if (const auto* date = value.AsDateTime()) return SaveState(*date);
    if (const auto* record = value.AsClass()) return RecordFromClass(value, record->typeName);
    if (const auto* e = value.AsEnum()) return Error{"unexpected enumeration " + e->typeName};
    return Error{"unexpected " + std::string(Engine::Nrbf::KindName(value.GetKind()))};
}

std::string SaveStateTypeName(const SaveState& state) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (SaveRecord<Held>) {
                return std::string(RecordSchema<Held>::className);
            } else if constexpr (std::is_same_v<Held, std::int32_t>) {
                return "Int32";
            } else if constexpr (std::is_same_v<Held, float>) {
                return "Single";
            } else {
                return "DateTime";
            }
        },
        state);
}

/*
 * Carries a component's state between the variant the game uses and the value the file holds.
 * Records pass through SaveRecordCodec in both directions, while the three boxed types map
 * straight to plain values. Writing learns the type from the variant at compile time; reading has
 * to pick it at run time, from the value's kind and then from its class name.
 */
#include "game/persistence/save_state.h"

#include <utility>

#include "game/persistence/save_record_class.h"
#include "game/persistence/save_record_codec.h"

using Engine::Nrbf::Error;
using Engine::Nrbf::Value;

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
    // The alternative is named outright, so choosing between the integer and the float doesn't
    // rest on conversion rules.
    if (const auto* number = value.AsInt32()) return SaveState(std::in_place_type<std::int32_t>, *number);
    if (const auto* number = value.AsSingle()) return SaveState(std::in_place_type<float>, *number);
    if (const auto* date = value.AsDateTime()) return SaveState(*date);
    if (const auto* record = value.AsClass()) {
        // This error stands when no record bears the name, which is why the result of
        // VisitSaveRecordClass isn't looked at.
        SaveResult<SaveState> result = Error{"unknown record class " + record->typeName};
        VisitSaveRecordClass(record->typeName, [&]<typename Record>(std::type_identity<Record>) {
            // Read into a local, so a record that fails halfway is dropped and only its error gets
            // out.
            Record read;
            std::string error;
            if (SaveRecordCodec::FromValue(value, read, error)) {
                result = SaveState(std::in_place_type<Record>, std::move(read));
            } else {
                result = Error{error};
            }
        });
        return result;
    }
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

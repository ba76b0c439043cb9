/*
 * Two compile-time dispatches on the field type mirror each other: AddMember turns a field into a
 * class member, ReadMember turns a member back into the field. ToValue and ReadFields drive them
 * by visiting the schema's fields, and both recurse through nested records and lists of records.
 * Error text grows from the inside out: the innermost failure states the mismatch, each enclosing
 * level puts its field name or index in front, and FromValue adds the outermost class name. A
 * field type handled in one dispatch needs its counterpart in the other, or saves can't be read
 * back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/nrbf/value.h"
#include "game/common/enum_info.h"
#include "game/persistence/record_schema.h"

// Converts save records to and from graph values by walking their schemas. Reading matches members
// by name, whatever their order, ignores members the record does not have, and type-checks each.
namespace SaveRecordCodec {

// Declared ahead because AddMember calls it for nested records, while its definition calls
// AddMember.
template <SaveRecord Record>
Engine::Nrbf::Value ToValue(const Record& record);

// Fills `record` from `value`; on a mismatch returns false and sets `error` to where and what.
template <SaveRecord Record>
bool FromValue(const Engine::Nrbf::Value& value, Record& record, std::string& error);

namespace Detail {

// As FromValue, with the error relative to the record (".level: expected Int32, found Single").
template <SaveRecord Record>
bool ReadFields(const Engine::Nrbf::Value& value, Record& record, std::string& error);

// Classes and enumerations are named by their own type, so that a mix-up of two records shows
// which one was found; other values give only their kind.
inline std::string Found(const Engine::Nrbf::Value& value) {
    if (const auto* c = value.AsClass()) return c->typeName;
    if (const auto* e = value.AsEnum()) return e->typeName;
    return std::string(Engine::Nrbf::KindName(value.GetKind()));
}

template <typename Field>
void AddMember(Engine::Nrbf::Class& target, std::string_view name, const Field& field) {
    using namespace Engine::Nrbf;
    std::string memberName(name);
    if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        // The declared type is passed for the empty case too, since a null value says nothing
        // about being a string.
        target.Add(std::move(memberName), field ? Value(*field) : Value(), Declared::String());
    } else if constexpr (std::is_enum_v<Field>) {
        target.Add(std::move(memberName),
                   Enum{std::string(EnumInfo<Field>::typeName), static_cast<std::int32_t>(field)});
    } else if constexpr (SaveRecord<Field>) {
        target.Add(std::move(memberName), ToValue(field),
                   Declared::ClassNamed(std::string(RecordSchema<Field>::className)));
    } else if constexpr (IsVector<Field>::value) {
        using Item = typename Field::value_type;
        std::vector<Value> items;
        items.reserve(field.size());
        for (const Item& item : field) items.push_back(ToValue(item));
        // The element class is passed on its own, so an empty list still carries the type that
        // ReadMember checks.
        target.Add(std::move(memberName), List::Filled(std::string(RecordSchema<Item>::className), std::move(items)));
    } else {
        target.Add(std::move(memberName), Value(field));
    }
}

template <typename Field>
bool ReadMember(const Engine::Nrbf::Value& value, Field& field, std::string& error) {
    using namespace Engine::Nrbf;
    // The text starts with a colon because callers put the path in front of it. It returns false
    // so that a branch can return the call directly.
    auto mismatch = [&](std::string_view expected) {
        error = ": expected " + std::string(expected) + ", found " + Found(value);
        return false;
    };
    if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        // Null becomes an empty optional, which stays distinct from a string of length zero.
        if (value.IsNull()) {
            field.reset();
            return true;
        }
        if (!value.AsString()) return mismatch("String");
        field = *value.AsString();
    } else if constexpr (std::is_enum_v<Field>) {
        const Enum* e = value.AsEnum();
        if (!e || e->typeName != EnumInfo<Field>::typeName) return mismatch(EnumInfo<Field>::typeName);
        // Only the type name is checked; a number that matches no enumerator is kept as it is.
        field = static_cast<Field>(e->value);
    } else if constexpr (SaveRecord<Field>) {
        if (!value.AsClass()) return mismatch(RecordSchema<Field>::className);
        return ReadFields(value, field, error);
    } else if constexpr (IsVector<Field>::value) {
        using Item = typename Field::value_type;
        const List* list = value.AsList();
        // The element type must match even when the list has no items.
        if (!list || list->elementType != RecordSchema<Item>::className) {
            return mismatch("List<" + std::string(RecordSchema<Item>::className) + ">");
        }
        // The items are read into a separate vector and moved over only when all of them succeed,
        // so a bad item leaves the field's previous list whole.
        Field items(list->items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!list->items[i].AsClass()) {
                error = "[" + std::to_string(i) + "]: expected " + std::string(RecordSchema<Item>::className) +
                        ", found " + Found(list->items[i]);
                return false;
            }
            if (!ReadFields(list->items[i], items[i], error)) {
                // A Single in the level of the third unit arrives as ".level: expected Int32,
                // found Single" and becomes "[2].level: ..."; the callers extend it to
                // "AllUnitsSave.units[2].level: ...".
                error = "[" + std::to_string(i) + "]" + error;
                return false;
            }
        }
        field = std::move(items);
    } else if constexpr (std::is_same_v<Field, bool>) {
        if (!value.AsBoolean()) return mismatch("Boolean");
        field = *value.AsBoolean();
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        if (!value.AsInt32()) return mismatch("Int32");
        field = *value.AsInt32();
    } else {
        // Stops the build when a record gains a field of a type that no branch handles.
        static_assert(std::is_same_v<Field, float>);
        if (!value.AsSingle()) return mismatch("Single");
        field = *value.AsSingle();
    }
    return true;
}

}  // namespace Detail

template <SaveRecord Record>
Engine::Nrbf::Value ToValue(const Record& record) {
    Engine::Nrbf::Class result{std::string(RecordSchema<Record>::className), {}};
    // Members are added in schema order, which lets ReadFields take them by index.
    ForEachField<Record>([&](const auto& field) { Detail::AddMember(result, field.name, record.*field.member); });
    return result;
}

template <SaveRecord Record>
bool Detail::ReadFields(const Engine::Nrbf::Value& value, Record& record, std::string& error) {
    const Engine::Nrbf::Class* source = value.AsClass();
    const std::string_view className = RecordSchema<Record>::className;
    if (!source || source->typeName != className) {
        error = ": expected " + std::string(className) + ", found " + Detail::Found(value);
        return false;
    }
    // Once a field fails, the remaining visits return at once, so the first error is the one
    // reported.
    bool ok = true;
    // Members come in schema order in every file the game writes: while they do, each field is the
    // member at its own index (no earlier member can bear its name); after a break, it is searched.
    std::size_t index = 0;
    bool inOrder = true;
    ForEachField<Record>([&](const auto& field) {
        if (!ok) return;
        const std::size_t at = index++;
        // For fields a, b, c and members a, c, b, the first matches at index 0, b meets c at index
        // 1, and from there b and c are both searched by name. The flag never turns true again,
        // because a later match by index would no longer prove that the earlier members have other
        // names.
        inOrder = inOrder && at < source->members.size() && source->members[at].name == field.name;
        const Engine::Nrbf::Value* member = inOrder ? &source->members[at].value : source->Find(field.name);
        // Surplus members are ignored, but an absent one fails the whole record instead of leaving
        // the field's default.
        if (!member) {
            error = "." + std::string(field.name) + ": missing";
            ok = false;
        } else if (!Detail::ReadMember(*member, record.*field.member, error)) {
            error = "." + std::string(field.name) + error;
            ok = false;
        }
    });
    return ok;
}

template <SaveRecord Record>
bool FromValue(const Engine::Nrbf::Value& value, Record& record, std::string& error) {
    // After a failure the record may hold the fields read before the bad one, so the caller should
    // discard it, as SaveStateFromValue does with its local.
    if (Detail::ReadFields(value, record, error)) return true;
    error = std::string(RecordSchema<Record>::className) + error;
    return false;
}

}  // namespace SaveRecordCodec

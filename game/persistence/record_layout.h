/*
 * Turns a record's schema into the constant tables that declare its class in the save stream.
 * DeclaredType maps one C++ field type to its file type, and RecordLayout applies it to the
 * schema's fields in order, so entry i of `names` and entry i of `types` describe the same field.
 * A field type with no mapping stops the build.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/nrbf/joined_name.h"
#include "engine/nrbf/stream_writer.h"
#include "game/common/enum_info.h"
#include "game/persistence/record_schema.h"
#include "game/persistence/save_graph.h"

// The member layout of every save record as the file declares it, made at compile time from the
// record's schema: the writer hands these tables to the stream as they are, and never builds a
// layout or a name while writing.
namespace RecordLayoutDetail {

// With the list prefix and the library name these build a list's type name: prefix, item class, ",
// ", library, "]]".
inline constexpr std::string_view ListSeparator = ", ";
inline constexpr std::string_view ListEnd = "]]";

// Declared but never defined: it is used only inside decltype, to recover a field's C++ type from
// its schema entry.
template <typename Record, typename Type>
Type FieldTypeOf(const RecordField<Record, Type>&);

template <typename Field>
constexpr Engine::Nrbf::MemberType DeclaredType() {
    using Engine::Nrbf::BinaryType;
    using Engine::Nrbf::MemberType;
    using Engine::Nrbf::PrimitiveType;
    if constexpr (std::is_same_v<Field, bool>) {
        return MemberType::Primitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        return MemberType::Primitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<Field, float>) {
        return MemberType::Primitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        return MemberType::Of(BinaryType::String);
    } else if constexpr (std::is_enum_v<Field>) {
        // An enum is declared as a class under its own type name, not as a bare integer.
        return MemberType::Of(BinaryType::Class, EnumInfo<Field>::typeName);
    } else if constexpr (SaveRecord<Field>) {
        return MemberType::Of(BinaryType::Class, RecordSchema<Field>::className);
    } else {
        // The condition depends on Field, so it is checked only when a type reaches this last
        // branch.
        static_assert(IsVector<Field>::value, "a save record field of an unknown kind");
        using Item = typename Field::value_type;
        // The item type needs a schema of its own, since its class name becomes part of the list's
        // name.
        return MemberType::Of(BinaryType::SystemClass,
                              Engine::Nrbf::JoinedName<Engine::Nrbf::SystemNames::ListPrefix, RecordSchema<Item>::className,
                                                       ListSeparator, SaveLibraryName, ListEnd>::value);
    }
}

}  // namespace RecordLayoutDetail

template <SaveRecord Record>
struct RecordLayout {
    // WalletSave has four schema entries, so its count is 4 and both arrays below get four
    // elements.
    static constexpr std::size_t count = std::tuple_size_v<std::remove_const_t<decltype(RecordSchema<Record>::fields)>>;

    static constexpr std::array<std::string_view, count> names =
        std::apply([](const auto&... field) { return std::array<std::string_view, count>{field.name...}; },
                   RecordSchema<Record>::fields);

    static constexpr std::array<Engine::Nrbf::MemberType, count> types = std::apply(
        [](const auto&... field) {
            return std::array<Engine::Nrbf::MemberType, count>{
                RecordLayoutDetail::DeclaredType<decltype(RecordLayoutDetail::FieldTypeOf(field))>()...};
        },
        RecordSchema<Record>::fields);

    // The arrays are static members, so their addresses are constant and stay valid for the whole
    // run.
    static constexpr Engine::Nrbf::MemberLayout layout{names, types, &names};
};

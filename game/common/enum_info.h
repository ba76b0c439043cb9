#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

// Names of an enumeration's type and members, as the save file and the tools spell them.
// Each shared enumeration specializes EnumInfo beside its declaration.
template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumInfo;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::typeName;
    EnumInfo<E>::members;
};

// The member name of `value`, or nothing for a value without a name.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumMemberName(E value) {
    for (const auto& member : EnumInfo<E>::members) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumInfo<E>::members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

#pragma once

#include <array>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/common/enum_info.h"

namespace Vastholm::Tutorial {

enum class PointerTargetType { Undefained = 0, Unit = 1, Building = 2, Button = 3 };

}  // namespace Vastholm::Tutorial

template <>
struct EnumInfo<Vastholm::Tutorial::PointerTargetType> {
    using Type = Vastholm::Tutorial::PointerTargetType;
    static constexpr std::string_view typeName = "PointerTargetType";
    static constexpr std::array<EnumMember<Type>, 4> members = {{
        {Type::Undefained, "Undefained"},
        {Type::Unit, "Unit"},
        {Type::Building, "Building"},
        {Type::Button, "Button"},
    }};
};

namespace Vastholm::Tutorial {

// What the tutorial pointer aims at: a unit or a building by its pointer point, a button by its
// rectangle. A plain value: the pointer keeps its own copy, so hiding it never changes a step's.
struct PointerTargetData {
    Engine::Handle<Engine::Object> target;
    PointerTargetType pointerType = PointerTargetType::Undefained;
    // Glide to the new target instead of jumping there.
    bool smoothTransition = false;
};

}  // namespace Vastholm::Tutorial

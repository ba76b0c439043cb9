#pragma once

#include <cstdint>
#include <span>

#include "engine/nrbf/result.h"
#include "engine/nrbf/value.h"

namespace Engine::Nrbf {

// Reads an object graph written by the platform's binary formatter (or by Writer), treating the
// bytes as untrusted: only the shapes Value can hold are built, every count is bounded by the bytes
// left, nesting is limited, and dangling or cyclic references are errors. Never throws.
class Reader {
public:
    static constexpr int MaxDepth = 64;

    static Result<Value> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine::Nrbf

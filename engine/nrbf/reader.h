#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/nrbf/graph_resolver.h"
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

    // Parses the records and hands them to `walk` through a resolver bound by the same limits, for
    // a reader that builds its own types in place of Values. Returns the error that made the parse
    // or the walk stop, if any; `walk` has then seen only part of the graph.
    static std::optional<Error> Walk(std::span<const std::uint8_t> bytes, const std::function<void(GraphResolver&)>& walk);
};

}  // namespace Engine::Nrbf

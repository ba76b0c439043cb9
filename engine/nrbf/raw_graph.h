#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/wire_format.h"

namespace Engine::Nrbf {

// The records of a stream as parsed, before references are followed. Only the reader uses it.

struct RawValue {
    enum class Form : std::uint8_t { Null, NullRun, Primitive, Reference, Inline };
    Form form = Form::Null;
    PrimitiveType primitive = PrimitiveType::Null;
    std::uint64_t bits = 0;      // Primitive: the raw little-endian value
    std::int32_t number = 0;     // NullRun: count; Reference: object id
    std::size_t node = 0;        // Inline: index into RawGraph::nodes
};

struct MemberSpec {
    BinaryType binary;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string typeName;
};

struct ClassLayout {
    std::string typeName;
    bool system = false;
    std::vector<std::string> names;
    std::vector<MemberSpec> specs;
};

struct RawNode {
    enum class Form : std::uint8_t { Class, Array, String };
    enum class State : std::uint8_t { Idle, Visiting };
    Form form = Form::Class;
    State state = State::Idle;
    long long offset = 0;
    const ClassLayout* layout = nullptr;  // Class; owned by the graph
    std::span<const RawValue> values;     // Class: one per member; Array: elements, nulls run-length
    std::size_t firstValue = 0;           // where `values` starts in RawGraph::values
    std::int32_t length = 0;                    // Array: declared length
    std::string text;                           // String
};

// Move-only: the nodes' views point into `values` and `layouts`.
struct RawGraph {
    RawGraph() = default;
    RawGraph(RawGraph&&) = default;
    RawGraph& operator=(RawGraph&&) = default;
    RawGraph(const RawGraph&) = delete;
    RawGraph& operator=(const RawGraph&) = delete;

    std::int32_t rootId = 0;
    std::vector<RawNode> nodes;
    std::vector<RawValue> values;  // every node's values, one node after another
    std::vector<std::unique_ptr<const ClassLayout>> layouts;
    std::unordered_map<std::int32_t, std::size_t> objects;  // referable records by object id
};

}  // namespace Engine::Nrbf

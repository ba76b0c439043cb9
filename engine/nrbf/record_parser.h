#pragma once

#include <cstdint>
#include <span>

#include "engine/nrbf/raw_graph.h"

namespace Engine::Nrbf {

// Turns the record stream into a RawGraph: checks the header, record codes, counts and lengths
// against the bytes left, metadata and library ids, and nesting of inline records. Throws
// ReadFailure.
RawGraph ParseRecords(std::span<const std::uint8_t> bytes, int maxDepth);

}  // namespace Engine::Nrbf

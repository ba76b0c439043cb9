#pragma once

#include <cstddef>

#include "engine/nrbf/raw_graph.h"
#include "engine/nrbf/value.h"

namespace Engine::Nrbf {

// Follows references from the root of a parsed stream and builds the Value graph: recognizes the
// platform's dictionary, list and boxed primitives, enumerations and classes, and nothing else.
// Rejects dangling and cyclic references and nesting beyond `maxDepth`; `budget` caps the number
// of values built, so shared references cannot multiply a small file into a huge graph. Throws
// ReadFailure.
Value ResolveGraph(RawGraph& graph, int maxDepth, std::size_t budget);

}  // namespace Engine::Nrbf

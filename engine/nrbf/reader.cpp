#include "engine/nrbf/reader.h"

#include <new>

#include "engine/nrbf/graph_resolver.h"
#include "engine/nrbf/read_failure.h"
#include "engine/nrbf/record_parser.h"

namespace Engine::Nrbf {

Result<Value> Reader::Read(std::span<const std::uint8_t> bytes) {
    try {
        RawGraph graph = ParseRecords(bytes, MaxDepth);
        // Each byte of a real file describes well under one value; sharing may raise that a little.
        const std::size_t budget = 8 * bytes.size() + 1024;
        return ResolveGraph(graph, MaxDepth, budget);
    } catch (const ReadFailure& failure) {
        return Error{failure.message, failure.offset};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while reading"};
    }
}

}  // namespace Engine::Nrbf

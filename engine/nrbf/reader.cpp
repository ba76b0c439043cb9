/*
 * Runs the two stages of reading, record parsing and then reference resolution, under one depth
 * limit and a value budget derived from the input size. A ReadFailure or a failed allocation in
 * either stage ends the call and comes back as an Error.
 */
#include "engine/nrbf/reader.h"

#include <new>

#include "engine/nrbf/read_failure.h"
#include "engine/nrbf/record_parser.h"

namespace Engine::Nrbf {
namespace {

// Each byte of a real file describes well under one value; sharing may raise that a little.
std::size_t BudgetFor(std::span<const std::uint8_t> bytes) { return 8 * bytes.size() + 1024; }

}  // namespace

Result<Value> Reader::Read(std::span<const std::uint8_t> bytes) {
    try {
        RawGraph graph = ParseRecords(bytes, MaxDepth);
        return ResolveGraph(graph, MaxDepth, BudgetFor(bytes));
    } catch (const ReadFailure& failure) {
        return Error{failure.message, failure.offset};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while reading"};
    }
}

std::optional<Error> Reader::Walk(std::span<const std::uint8_t> bytes, const std::function<void(GraphResolver&)>& walk) {
    try {
        RawGraph graph = ParseRecords(bytes, MaxDepth);
        // The resolver keeps a reference to `graph`, which must outlive it; `walk` may not hold on
        // to nodes or text beyond the call.
        GraphResolver resolver(graph, MaxDepth, BudgetFor(bytes));
        walk(resolver);
        return std::nullopt;
    } catch (const ReadFailure& failure) {
        return Error{failure.message, failure.offset};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while reading"};
    }
}

}  // namespace Engine::Nrbf

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/raw_graph.h"
#include "engine/nrbf/value.h"

namespace Engine::Nrbf {

// Follows references from the root of a parsed stream and builds the Value graph: recognizes the
// platform's dictionary, list and boxed primitives, enumerations and classes, and nothing else.
// Rejects dangling and cyclic references and nesting beyond `maxDepth`; `budget` caps the number
// of values built, so shared references cannot multiply a small file into a huge graph. Throws
// ReadFailure.
//
// A reader that builds its own types walks dictionaries through VisitDictionary and reads records
// in place through the questions below, which answer only for the exact shape asked and touch
// nothing; for anything else it resolves the value, which reports what the value is or why the
// file is unusable.
class GraphResolver {
public:
    GraphResolver(RawGraph& graph, int maxDepth, std::size_t budget);

    RawValue Root() const;
    Value Resolve(const RawValue& value, int depth, long long from);
    // Takes `cost` from the budget of values that may be built.
    void Charge(std::size_t cost, long long offset);

    // Called with each key of a dictionary, its value, the depth at which to resolve the value and
    // the offset of its pair.
    using EntryVisitor = std::function<void(std::string_view key, const RawValue& value, int depth, long long from)>;
    // Enters a value that is the platform's string-to-object dictionary as Resolve would and visits
    // its entries in order. Returns false, having done nothing, for any other value.
    bool VisitDictionary(const RawValue& value, int depth, long long from, const EntryVisitor& visit);

    // A class of the caller's library (not an enumeration) that no enclosing value is being built
    // from, or nullptr.
    const RawNode* UserClass(const RawValue& value) const;
    // The value of an enumeration of the caller's library named `typeName`, or nothing.
    std::optional<std::int32_t> EnumNamed(const RawValue& value, std::string_view typeName) const;
    // The text a value refers to, or nullptr when it is not a string.
    const std::string* Text(const RawValue& value) const;
    // The platform's list of `elementType`: its array of items and how many of them it holds.
    struct ListItems {
        const RawNode* items;
        std::int32_t size;
    };
    std::optional<ListItems> ListOf(const RawValue& value, std::string_view elementType) const;

private:
    class Visit;
    struct Fields;

    [[noreturn]] static void Fail(const std::string& message, long long offset);
    std::size_t NodeOf(const RawValue& value, long long from) const;
    const RawNode* FindNode(const RawValue& value) const;
    static Value Primitive(const RawValue& value, long long from);
    static Value CheckedDate(DateTime date, long long from);
    static Declared DeclaredOf(const MemberSpec& spec, long long offset);
    static bool IsDictionary(const RawNode& node);
    Value Interpret(const RawNode& node, int depth);
    RawNode& ArrayOf(const RawValue& value, const char* what, long long from);
    // Checks a dictionary record and visits its pairs; returns its version and hash size.
    std::pair<std::int32_t, std::int32_t> WalkDictionary(const RawNode& node, int depth, const EntryVisitor& visit);
    Value ReadDictionary(const RawNode& node, int depth);
    Value ReadList(const RawNode& node, int depth);

    RawGraph& graph;
    int maxDepth;
    std::size_t budget;
};

// The Value of the whole stream, from its root.
Value ResolveGraph(RawGraph& graph, int maxDepth, std::size_t budget);

}  // namespace Engine::Nrbf

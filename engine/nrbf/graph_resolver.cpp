/*
 * Turns the raw records of a graph into a tree of Values. Resolve follows a reference or inline
 * node to its record, and Interpret picks a dictionary, list, boxed primitive, date, enumeration
 * or plain class and resolves what lies inside. A Visit marks each record while it is being built,
 * and one budget is charged throughout. These paths throw ReadFailure on bad input, whereas
 * UserClass, EnumNamed, Text and ListOf only look at a record and return nothing when it does not
 * fit.
 */
#include "engine/nrbf/graph_resolver.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/nrbf/read_failure.h"
#include "engine/nrbf/wire_format.h"

namespace Engine::Nrbf {
namespace {

std::string Describe(PrimitiveType type) { return "primitive type " + std::to_string(static_cast<int>(type)); }

// An enumeration is recognised by its shape alone: a single member called value__.
bool IsEnumLayout(const ClassLayout& layout) { return layout.names.size() == 1 && layout.names[0] == "value__"; }

}  // namespace

// Marks a node as being built, so that a path back to it is reported as a cycle.
class GraphResolver::Visit {
public:
    // Both checks throw before the mark is set. The destructor does not run for a constructor that
    // threw, so a node refused as cyclic keeps the mark of its outer visit.
    Visit(RawNode& node, int depth, int maxDepth) : node(node) {
        if (depth > maxDepth) Fail("the graph nests too deeply", node.offset);
        if (node.state == RawNode::State::Visiting) Fail("cyclic reference", node.offset);
        node.state = RawNode::State::Visiting;
    }
    // Runs during unwinding too. A record shared by two parents can thus be visited once for each;
    // only a path back into itself fails.
    ~Visit() { node.state = RawNode::State::Idle; }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

private:
    RawNode& node;
};

// The members of a platform class record, found by name.
struct GraphResolver::Fields {
    // Held by reference, so a Fields object must not outlive its node.
    const RawNode& node;
    // Names and values are matched by index, so both must be in the same order. The first match
    // wins.
    const RawValue* Find(std::string_view name) const {
        const auto& names = node.layout->names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return &node.values[i];
        }
        return nullptr;
    }
    const RawValue& Require(std::string_view name) const {
        const RawValue* value = Find(name);
        if (!value) Fail(node.layout->typeName + " lacks its member " + std::string(name), node.offset);
        return *value;
    }
    // Returns the raw 64 bits after checking the stored type; the caller narrows them.
    std::uint64_t RequirePrimitive(std::string_view name, PrimitiveType type) const {
        const RawValue& value = Require(name);
        if (value.form != RawValue::Form::Primitive || value.primitive != type) {
            Fail("member " + std::string(name) + " of " + node.layout->typeName + " is not " + Describe(type),
                 node.offset);
        }
        return value.bits;
    }
    std::int32_t RequireInt32(std::string_view name) const {
        // Cuts to the low 32 bits before reading them as signed, so 0xFFFFFFFF becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(RequirePrimitive(name, PrimitiveType::Int32)));
    }
    // The Int32 member `name`, or nothing when it is missing or of another type.
    std::optional<std::int32_t> Int32(std::string_view name) const {
        const RawValue* value = Find(name);
        if (!value || value->form != RawValue::Form::Primitive || value->primitive != PrimitiveType::Int32) return {};
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value->bits));
    }
};

GraphResolver::GraphResolver(RawGraph& graph, int maxDepth, std::size_t budget)
    : graph(graph), maxDepth(maxDepth), budget(budget) {}

// Wraps the root id as a reference, so a missing root fails in the same way as any other missing
// object.
RawValue GraphResolver::Root() const {
    RawValue root;
    root.form = RawValue::Form::Reference;
    root.number = graph.rootId;
    return root;
}

void GraphResolver::Fail(const std::string& message, long long offset) { throw ReadFailure{message, offset}; }

// The budget only goes down. A shared object is expanded again at every reference, so a small file
// can describe a huge tree: 30 levels that each name the next one twice end in 2^30 leaves. The
// test comes before the subtraction because the unsigned budget would wrap.
void GraphResolver::Charge(std::size_t cost, long long offset) {
    if (cost > budget) Fail("the graph is larger than the file can describe", offset);
    budget -= cost;
}

// An inline value carries its node index, while a reference is looked up by object id. A missing
// id throws here; FindNode is the variant that returns null.
std::size_t GraphResolver::NodeOf(const RawValue& value, long long from) const {
    if (value.form == RawValue::Form::Inline) return value.node;
    auto found = graph.objects.find(value.number);
    if (found == graph.objects.end()) Fail("reference to missing object " + std::to_string(value.number), from);
    return found->second;
}

const RawNode* GraphResolver::FindNode(const RawValue& value) const {
    if (value.form == RawValue::Form::Inline) return &graph.nodes[value.node];
    if (value.form != RawValue::Form::Reference) return nullptr;
    auto found = graph.objects.find(value.number);
    return found == graph.objects.end() ? nullptr : &graph.nodes[found->second];
}

Value GraphResolver::Resolve(const RawValue& value, int depth, long long from) {
    // Each value costs at least 1, nulls and primitives included.
    Charge(1, from);
    switch (value.form) {
        case RawValue::Form::Null: return Null{};
        // One Value cannot stand for several elements. ReadList expands runs itself and does not
        // pass them here.
        case RawValue::Form::NullRun: Fail("a run of nulls outside an array", from);
        case RawValue::Form::Primitive: return Primitive(value, from);
        case RawValue::Form::Reference:
        case RawValue::Form::Inline: break;
    }
    RawNode& node = graph.nodes[NodeOf(value, from)];
    // Must live until Interpret returns, so that everything below this record sees it as being
    // visited.
    Visit visit(node, depth, maxDepth);
    switch (node.form) {
        // The text is copied at each reference, so long texts cost more: 160 bytes add 10 to the 1
        // already charged.
        case RawNode::Form::String: Charge(node.text.size() / 16, node.offset); return node.text;
        // Arrays are read only through ArrayOf, on behalf of the list or dictionary that owns
        // them.
        case RawNode::Form::Array: Fail("an array outside a list or dictionary", node.offset);
        case RawNode::Form::Class: break;
    }
    return Interpret(node, depth);
}

Value GraphResolver::Primitive(const RawValue& value, long long from) {
    switch (value.primitive) {
        case PrimitiveType::Boolean: return value.bits != 0;
        case PrimitiveType::Int32: return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
        case PrimitiveType::Single: {
            const auto bits = static_cast<std::uint32_t>(value.bits);
            float f;
            // Copies the bit pattern instead of converting the number: 0x3F800000 becomes 1.0.
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        case PrimitiveType::DateTime: return CheckedDate(DateTime::FromDateData(value.bits), from);
        default: Fail("unsupported " + Describe(value.primitive), from);
    }
}

// Tests only the upper bound, so a caller holding a signed tick count has to reject negative
// values first, as Interpret does for `ticks`.
Value GraphResolver::CheckedDate(DateTime date, long long from) {
    if (date.ticks > DateTime::MaxTicks) Fail("date-time ticks outside the calendar", from);
    return date;
}

// The leading bracket and comma in the searched text mean that System.Object must follow another
// type argument. A dictionary whose values are declared as something else is not accepted.
bool GraphResolver::IsDictionary(const RawNode& node) {
    const std::string& name = node.layout->typeName;
    return node.layout->system && name.starts_with(SystemNames::DictionaryPrefix) &&
           name.find("],[System.Object,") != std::string::npos;
}

// Expects the caller to have marked `node` already. Platform classes are matched by name and
// unknown ones fail, while other classes are kept generically with their members in stored order.
Value GraphResolver::Interpret(const RawNode& node, int depth) {
    const ClassLayout& layout = *node.layout;
    const std::string& name = layout.typeName;
    const Fields fields{node};
    if (layout.system) {
        if (IsDictionary(node)) return ReadDictionary(node, depth);
        if (name.starts_with(SystemNames::ListPrefix)) return ReadList(node, depth);
        if (name == "System.Int32" || name == "System.Single" || name == "System.Boolean") {
            const RawValue& boxed = fields.Require("m_value");
            if (boxed.form != RawValue::Form::Primitive) Fail("boxed " + name + " holds no primitive", node.offset);
            return Primitive(boxed, node.offset);
        }
        if (name == "System.DateTime") {
            // A record may carry either member. `dateData` is preferred, and plain `ticks` say
            // nothing about the kind, so that date becomes Unspecified.
            if (fields.Find("dateData")) {
                return CheckedDate(DateTime::FromDateData(fields.RequirePrimitive("dateData", PrimitiveType::UInt64)),
                                   node.offset);
            }
            // The stored bits become a signed number here, hence the test for a negative value.
            const auto ticks = static_cast<std::int64_t>(fields.RequirePrimitive("ticks", PrimitiveType::Int64));
            if (ticks < 0) Fail("date-time ticks outside the calendar", node.offset);
            return CheckedDate(DateTime{ticks, DateTimeKind::Unspecified}, node.offset);
        }
        Fail("unsupported platform class " + name, node.offset);
    }
    if (IsEnumLayout(layout)) {
        const RawValue& raw = node.values[0];
        // The value is kept as an Int32, so an enumeration with any other underlying type is
        // refused instead of being cut down.
        if (raw.form != RawValue::Form::Primitive || raw.primitive != PrimitiveType::Int32) {
            Fail("enumeration " + name + " is not 32-bit", node.offset);
        }
        return Enum{name, static_cast<std::int32_t>(static_cast<std::uint32_t>(raw.bits))};
    }
    Class result{name, {}};
    result.members.reserve(layout.names.size());
    for (std::size_t i = 0; i < layout.names.size(); ++i) {
        // Names, values and specs describe the same member at the same index. Members sit one
        // level deeper than their class.
        result.members.push_back({layout.names[i], Resolve(node.values[i], depth + 1, node.offset),
                                  DeclaredOf(layout.specs[i], node.offset)});
    }
    return result;
}

// Translates the recorded member type. Primitives and platform classes yield the empty Declared,
// and an array type fails even if the member's value is null.
Declared GraphResolver::DeclaredOf(const MemberSpec& spec, long long offset) {
    switch (spec.binary) {
        case BinaryType::Primitive:
        case BinaryType::SystemClass: return {};
        case BinaryType::String: return Declared::String();
        case BinaryType::Object: return Declared::Object();
        case BinaryType::Class: return Declared::ClassNamed(spec.typeName);
        default: Fail("class members of array type are not supported", offset);
    }
}

// The records of an array member; the caller enters it as one more level of nesting.
RawNode& GraphResolver::ArrayOf(const RawValue& value, const char* what, long long from) {
    // Checked before NodeOf, which would take the number of any other form for an object id.
    if (value.form != RawValue::Form::Reference && value.form != RawValue::Form::Inline) {
        Fail(std::string(what) + " is not an array", from);
    }
    RawNode& node = graph.nodes[NodeOf(value, from)];
    if (node.form != RawNode::Form::Array) Fail(std::string(what) + " is not an array", node.offset);
    return node;
}

// Hands the entries to `visit` without building a Dictionary. It returns false, with nothing
// charged, when the value is not a dictionary, but a missing object or a malformed dictionary
// still throws. Entries passed on before such a failure have already reached the visitor.
bool GraphResolver::VisitDictionary(const RawValue& value, int depth, long long from, const EntryVisitor& visit) {
    if (value.form != RawValue::Form::Reference && value.form != RawValue::Form::Inline) return false;
    RawNode& node = graph.nodes[NodeOf(value, from)];
    if (node.form != RawNode::Form::Class || !IsDictionary(node)) return false;
    // Charges and marks the record just as Resolve does, so both ways of reading obey the same
    // limits.
    Charge(1, from);
    Visit guard(node, depth, maxDepth);
    WalkDictionary(node, depth, visit);
    return true;
}

// Checks the structure, passes each pair on in stored order and returns the version and hash size.
// The caller must already hold a Visit on `node`. With the dictionary at depth 0, the pair array
// is at 1, each pair at 2, and its key and value at 3.
std::pair<std::int32_t, std::int32_t> GraphResolver::WalkDictionary(const RawNode& node, int depth,
                                                                    const EntryVisitor& visit) {
    const long long at = node.offset;
    const Fields fields{node};
    const std::int32_t version = fields.RequireInt32("Version");
    const std::int32_t hashSize = fields.RequireInt32("HashSize");
    const RawValue& comparer = fields.Require("Comparer");
    // A comparer only has to be an object; its type is not examined or passed on.
    if (comparer.form != RawValue::Form::Null) {
        const RawNode& comparerNode = graph.nodes[NodeOf(comparer, at)];
        if (comparerNode.form != RawNode::Form::Class) Fail("dictionary comparer is not an object", comparerNode.offset);
    }
    if (hashSize < 0) Fail("negative dictionary hash size", at);
    // The platform ignores the pairs of a dictionary without buckets; so does this reader.
    if (hashSize == 0) return {version, hashSize};
    RawNode& pairs = ArrayOf(fields.Require("KeyValuePairs"), "KeyValuePairs", at);
    Visit visitPairs(pairs, depth + 1, maxDepth);
    // The views point into the text of the graph's nodes, so those nodes must stay unchanged
    // during the walk.
    std::unordered_set<std::string_view> keys;
    keys.reserve(pairs.values.size());
    for (const RawValue& element : pairs.values) {
        if (element.form != RawValue::Form::Inline && element.form != RawValue::Form::Reference) {
            Fail("dictionary holds a null pair", pairs.offset);
        }
        RawNode& pair = graph.nodes[NodeOf(element, pairs.offset)];
        Visit visitPair(pair, depth + 2, maxDepth);
        if (pair.form != RawNode::Form::Class || !pair.layout->typeName.starts_with(SystemNames::PairPrefix)) {
            Fail("dictionary pair is not a key-value pair", pair.offset);
        }
        const Fields pairFields{pair};
        const RawValue& keyValue = pairFields.Require("key");
        std::string_view key;
        RawNode* keyNode = keyValue.form == RawValue::Form::Reference || keyValue.form == RawValue::Form::Inline
                               ? &graph.nodes[NodeOf(keyValue, pair.offset)]
                               : nullptr;
        if (keyNode && keyNode->form == RawNode::Form::String) {
            // Taken as Resolve takes a string, without copying it.
            Charge(1, pair.offset);
            Visit visitKey(*keyNode, depth + 3, maxDepth);
            Charge(keyNode->text.size() / 16, keyNode->offset);
            key = keyNode->text;
        } else {
            // Called only for its failures: a missing, cyclic or unsupported key reports its own
            // error. A key that does resolve gets the message below.
            Resolve(keyValue, depth + 3, pair.offset);
            Fail("dictionary key is not a string", pair.offset);
        }
        if (!keys.insert(key).second) Fail("dictionary repeats the key " + std::string(key), pair.offset);
        // The pair and its array are still marked while the visitor runs, so a value that leads
        // back to them is caught as a cycle.
        visit(key, pairFields.Require("value"), depth + 3, pair.offset);
    }
    return {version, hashSize};
}

Value GraphResolver::ReadDictionary(const RawNode& node, int depth) {
    Dictionary result;
    const auto [version, hashSize] =
        WalkDictionary(node, depth, [&](std::string_view key, const RawValue& value, int valueDepth, long long from) {
            Value resolved = Resolve(value, valueDepth, from);
            result.entries.push_back({std::string(key), std::move(resolved)});
        });
    // Both numbers are kept as stored and are not recomputed from the entries.
    result.version = version;
    result.hashSize = hashSize;
    return result;
}

Value GraphResolver::ReadList(const RawNode& node, int depth) {
    const long long at = node.offset;
    const Fields fields{node};
    const std::string& name = node.layout->typeName;
    // The element type is the text between the prefix and the first comma. If `Game.Item, Game`
    // follows the prefix, the result is `Game.Item`.
    const std::size_t comma = name.find(',', SystemNames::ListPrefix.size());
    if (comma == std::string::npos || comma == SystemNames::ListPrefix.size()) Fail("unreadable list type " + name, at);
    List result;
    result.elementType = name.substr(SystemNames::ListPrefix.size(), comma - SystemNames::ListPrefix.size());
    const std::int32_t size = fields.RequireInt32("_size");
    result.version = fields.RequireInt32("_version");
    RawNode& items = ArrayOf(fields.Require("_items"), "_items", at);
    Visit visit(items, depth + 1, maxDepth);
    // The array's length is the list's capacity, and `_size` says how many of its slots are in
    // use.
    if (size < 0 || size > items.length) Fail("list size outside its array", at);
    result.capacity = items.length;
    // The size comes from the file and is not yet backed by elements, so at most 1024 slots are
    // reserved up front and the vector grows with what is actually read.
    result.items.reserve(static_cast<std::size_t>(std::min<std::int32_t>(size, 1024)));
    for (const RawValue& element : items.values) {
        // Slots beyond `_size` are unused, so they are neither resolved nor charged.
        if (static_cast<std::int32_t>(result.items.size()) >= size) break;
        if (element.form == RawValue::Form::NullRun) {
            // A run may reach into the unused slots. With a size of 5, 3 items read and a run of
            // 6, only 2 nulls are added.
            const std::int32_t nulls = std::min(element.number, size - static_cast<std::int32_t>(result.items.size()));
            // One short record can stand for many nulls, so they are paid for before memory is
            // taken.
            Charge(static_cast<std::size_t>(nulls), items.offset);
            result.items.insert(result.items.end(), static_cast<std::size_t>(nulls), Value{});
            continue;
        }
        // The list is at `depth` and its array one deeper, which puts the items at `depth + 2`.
        Value item = Resolve(element, depth + 2, items.offset);
        const Class* c = item.AsClass();
        // An item must be null or a class value with exactly the element type's name, so a derived
        // class is refused.
        if (!item.IsNull() && (!c || c->typeName != result.elementType)) {
            Fail("a list of " + result.elementType + " holds another kind of value", items.offset);
        }
        result.items.push_back(std::move(item));
    }
    return result;
}

// Answers without charging the budget or marking the node. A record that is being visited is
// refused, which keeps a caller from following a cycle.
const RawNode* GraphResolver::UserClass(const RawValue& value) const {
    const RawNode* node = FindNode(value);
    if (!node || node->form != RawNode::Form::Class || node->state == RawNode::State::Visiting) return nullptr;
    if (node->layout->system || IsEnumLayout(*node->layout)) return nullptr;
    return node;
}

// Accepts the value under the same conditions as Interpret, and also requires the exact type name.
std::optional<std::int32_t> GraphResolver::EnumNamed(const RawValue& value, std::string_view typeName) const {
    const RawNode* node = FindNode(value);
    if (!node || node->form != RawNode::Form::Class || node->layout->system || !IsEnumLayout(*node->layout)) return {};
    if (node->layout->typeName != typeName) return {};
    const RawValue& raw = node->values[0];
    if (raw.form != RawValue::Form::Primitive || raw.primitive != PrimitiveType::Int32) return {};
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw.bits));
}

// The pointer leads into the graph and lives only as long as the node does.
const std::string* GraphResolver::Text(const RawValue& value) const {
    const RawNode* node = FindNode(value);
    return node && node->form == RawNode::Form::String ? &node->text : nullptr;
}

std::optional<GraphResolver::ListItems> GraphResolver::ListOf(const RawValue& value, std::string_view elementType) const {
    const RawNode* node = FindNode(value);
    if (!node || node->form != RawNode::Form::Class || !node->layout->system) return {};
    const std::string_view name = node->layout->typeName;
    if (!name.starts_with(SystemNames::ListPrefix)) return {};
    const std::string_view element = name.substr(SystemNames::ListPrefix.size());
    // The comma must follow at once, so asking for `Game.Item` does not match `Game.ItemSet`.
    if (!element.starts_with(elementType) || element.substr(elementType.size(), 1) != ",") return {};
    const Fields fields{*node};
    const std::optional<std::int32_t> size = fields.Int32("_size");
    const RawValue* itemsValue = fields.Find("_items");
    // `_version` is not returned, but ReadList fails without it, so such a list is turned down
    // here as well.
    if (!size || !fields.Int32("_version") || !itemsValue) return {};
    const RawNode* items = FindNode(*itemsValue);
    if (!items || items->form != RawNode::Form::Array || items->state == RawNode::State::Visiting) return {};
    if (*size < 0 || *size > items->length) return {};
    // Gives access to the raw array. Only its first `size` slots count, and null runs are still
    // unexpanded.
    return ListItems{items, *size};
}

// The graph is not const because visits mark its nodes; the marks are cleared again on return and
// on failure. Each call starts with its own budget.
Value ResolveGraph(RawGraph& graph, int maxDepth, std::size_t budget) {
    GraphResolver resolver(graph, maxDepth, budget);
    return resolver.Resolve(resolver.Root(), 0, 0);
}

}  // namespace Engine::Nrbf

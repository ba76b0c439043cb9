/*
 * Makes one forward pass over the bytes and turns the records into a RawGraph, leaving references
 * as unresolved object ids. Run checks the header and loops over top-level records; ReadObject,
 * ReadMembers or ReadElements, and ReadSlot call one another in turn to descend into records
 * written in place. Class layouts must be defined before a record reuses them, whereas library ids
 * and the root id may be used before they are defined, so Finish checks those at the end.
 */
#include "engine/nrbf/record_parser.h"

#include <unordered_set>

#include "engine/nrbf/byte_source.h"

namespace Engine::Nrbf {
namespace {

// The size 0 doubles as the mark of an unsupported type: ReadPrimitive fails on it. A layout may
// therefore name a Char or Decimal member, and the parse stops only when a value of it is reached.
std::size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;  // Char, Decimal, String and Null have no fixed size
    }
}

// Guards the casts to PrimitiveType. The format assigns no type to code 4, so 3 and 5 pass while
// 0, 4 and 19 do not.
bool IsPrimitiveCode(std::uint8_t code) { return code >= 1 && code <= 18 && code != 4; }

// Good for one stream and one call of Run, which moves the graph out.
class RecordParser {
public:
    // ReadObject refuses depths above `maxDepth`, so a limit of 64 uses buffers 0 to 64 of the 66
    // made here. The outer vector is never resized afterwards, which keeps references to its
    // buffers valid during recursion.
    RecordParser(std::span<const std::uint8_t> bytes, int maxDepth)
        : in(bytes), maxDepth(maxDepth), scratch(static_cast<std::size_t>(maxDepth) + 2) {
        // A record takes a few bytes at the least; these stay well above what a file holds.
        graph.nodes.reserve(bytes.size() / 24 + 16);
        // Only an estimate: 1000 bytes reserve 266 values, yet a null element takes a single byte.
        // When the vector outgrows this it reallocates, and Finish repairs the views.
        graph.values.reserve(bytes.size() / 4 + 16);
        graph.objects.reserve(bytes.size() / 32 + 16);
    }

    RawGraph Run() {
        if (in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            in.Fail("not a serialized object graph: no stream header");
        }
        graph.rootId = in.I32();
        in.I32();  // header id, unused by object graphs
        const std::int32_t major = in.I32();
        const std::int32_t minor = in.I32();
        if (major != 1 || minor != 0) in.Fail("unsupported format version");

        for (;;) {
            const std::size_t start = in.Position();
            const auto type = static_cast<RecordType>(in.U8());
            switch (type) {
                // Finish must come before the move. Moving a vector hands over its buffer, so the
                // views set there stay valid in the returned graph.
                case RecordType::MessageEnd: Finish(); return std::move(graph);
                case RecordType::BinaryLibrary: ReadLibrary(); break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    // Top-level records start at depth 0. The id is registered only after the
                    // whole record is read, which is enough because references inside it are kept
                    // as ids and not looked up here.
                    const auto [id, node] = ReadObject(type, start, 0);
                    Register(id, node, start);
                    break;
                }
                default: Unexpected(type, start);
            }
        }
    }

private:
    // Reports the offset of the record's type byte, not the place where reading had got to.
    [[noreturn]] void Unexpected(RecordType type, std::size_t at) const {
        const auto code = static_cast<int>(type);
        const char* name = nullptr;
        switch (type) {
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers: name = "class records without member types are not supported"; break;
            case RecordType::ArraySinglePrimitive: name = "arrays of primitives are not supported"; break;
            case RecordType::SerializedStreamHeader: name = "a second stream header"; break;
            default: break;
        }
        throw ReadFailure{name ? std::string(name) : "unexpected record type " + std::to_string(code),
                          static_cast<long long>(at)};
    }

    // Covers top-level objects and strings written in place, which share one set of ids.
    void Register(std::int32_t id, std::size_t node, std::size_t at) {
        if (!graph.objects.try_emplace(id, node).second) {
            throw ReadFailure{"object id " + std::to_string(id) + " appears twice", static_cast<long long>(at)};
        }
    }

    // The library name is read only to move past it; just the id is kept.
    void ReadLibrary() {
        const std::int32_t id = in.I32();
        in.Text();
        if (!libraries.insert(id).second) in.Fail("library id " + std::to_string(id) + " appears twice");
    }

    // Returns an index, not a reference, because reading further records may reallocate `nodes`.
    std::size_t NewNode(RawNode::Form form, std::size_t at) {
        graph.nodes.emplace_back();
        graph.nodes.back().form = form;
        graph.nodes.back().offset = static_cast<long long>(at);
        return graph.nodes.size() - 1;
    }

    // Reads one object record whose type byte has been read; returns its id and node.
    std::pair<std::int32_t, std::size_t> ReadObject(RecordType type, std::size_t at, int depth) {
        // Also bounds the native call stack, as each record written in place adds a level of
        // recursion.
        if (depth > maxDepth) throw ReadFailure{"records nest too deeply", static_cast<long long>(at)};
        switch (type) {
            case RecordType::BinaryObjectString: {
                const std::int32_t id = in.I32();
                const std::size_t node = NewNode(RawNode::Form::String, at);
                graph.nodes[node].text = in.Text();
                return {id, node};
            }
            case RecordType::ClassWithId: {
                const std::int32_t id = in.I32();
                const std::int32_t metadataId = in.I32();
                auto known = layouts.find(metadataId);
                // Only layouts already read can be found, so a class must be described before its
                // metadata id is reused.
                if (known == layouts.end()) in.Fail("class record refers to unknown metadata " + std::to_string(metadataId));
                return {id, ReadMembers(known->second, at, depth)};
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                auto owned = std::make_unique<ClassLayout>();
                ClassLayout* layout = owned.get();
                // The graph owns the layout through a pointer, so its address holds when `layouts`
                // grows and nodes can point at it.
                graph.layouts.push_back(std::move(owned));
                const std::int32_t id = in.I32();
                layout->typeName = in.Text();
                layout->system = type == RecordType::SystemClassWithMembersAndTypes;
                // A member takes at least two bytes: the length prefix of its name and its type
                // code.
                const std::int32_t count = in.Count("member count", 2);
                layout->names.reserve(count);
                for (std::int32_t i = 0; i < count; ++i) layout->names.push_back(in.Text());
                layout->specs.resize(count);
                for (MemberSpec& spec : layout->specs) {
                    const std::uint8_t code = in.U8();
                    // PrimitiveArray is the highest member type code, so this check comes before
                    // the cast.
                    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) in.Fail("unknown member type");
                    spec.binary = static_cast<BinaryType>(code);
                }
                // A separate loop, because the stream holds the type codes of all members first
                // and then their additional info in the same order.
                for (MemberSpec& spec : layout->specs) ReadTypeInfo(spec);
                // Only classes from a library carry a library id, placed after the type info;
                // skipping this read would shift every byte that follows.
                if (!layout->system) UseLibrary(in.I32());
                // Done before the members are read, so a record nested in this one can already
                // reuse its layout.
                if (!layouts.try_emplace(id, layout).second) {
                    in.Fail("class metadata id " + std::to_string(id) + " appears twice");
                }
                return {id, ReadMembers(layout, at, depth)};
            }
            case RecordType::BinaryArray: {
                const std::int32_t id = in.I32();
                const auto shape = static_cast<BinaryArrayType>(in.U8());
                const std::int32_t rank = in.I32();
                if ((shape != BinaryArrayType::Single && shape != BinaryArrayType::SingleOffset) || rank != 1) {
                    in.Fail("only single-dimension arrays are supported");
                }
                // The length is not weighed against a size per element, because one short null run
                // may stand for thousands of them. Memory follows the records read, not this
                // number.
                const std::int32_t length = in.Count("array length", 0);
                if (shape == BinaryArrayType::SingleOffset && in.I32() != 0) in.Fail("array lower bound is not 0");
                MemberSpec element;
                const std::uint8_t code = in.U8();
                if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) in.Fail("unknown array element type");
                element.binary = static_cast<BinaryType>(code);
                // The element type is not kept in the node, but its info lies before the elements
                // and has to be consumed.
                ReadTypeInfo(element);
                if (element.binary == BinaryType::Primitive) in.Fail("arrays of primitives are not supported");
                return {id, ReadElements(length, at, depth)};
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const std::int32_t id = in.I32();
                const std::int32_t length = in.Count("array length", 0);
                return {id, ReadElements(length, at, depth)};
            }
            default: Unexpected(type, at);
        }
    }

    // Reads the additional info that follows the type codes. Strings, objects and arrays of either
    // have none, so nothing is consumed for them.
    void ReadTypeInfo(MemberSpec& spec) {
        switch (spec.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const std::uint8_t code = in.U8();
                if (!IsPrimitiveCode(code)) in.Fail("unknown primitive type " + std::to_string(code));
                spec.primitive = static_cast<PrimitiveType>(code);
                break;
            }
            case BinaryType::SystemClass: spec.typeName = in.Text(); break;
            case BinaryType::Class:
                spec.typeName = in.Text();
                UseLibrary(in.I32());
                break;
            default: break;
        }
    }

    // `emplace` keeps the position of the first use, which Finish reports if the library never
    // turns up.
    void UseLibrary(std::int32_t id) { usedLibraries.emplace(id, in.Position()); }

    // Yields exactly one value per member in layout order, so a value's index is also that of its
    // name and spec.
    std::size_t ReadMembers(const ClassLayout* layout, std::size_t at, int depth) {
        std::vector<RawValue>& values = scratch[static_cast<std::size_t>(depth)];
        values.clear();
        for (const MemberSpec& spec : layout->specs) {
            // A primitive member is written as bare bytes without a record type, so only the
            // layout tells how to read it.
            if (spec.binary == BinaryType::Primitive) {
                values.push_back(ReadPrimitive(spec.primitive));
            } else {
                values.push_back(ReadSlot(depth, false));
            }
        }
        // Created after the loop, so nodes of records written in place come before the node that
        // holds them.
        const std::size_t node = NewNode(RawNode::Form::Class, at);
        graph.nodes[node].layout = layout;
        Keep(graph.nodes[node], values);
        return node;
    }

    RawValue ReadPrimitive(PrimitiveType type) {
        const std::size_t size = FixedSize(type);
        if (size == 0) in.Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
        RawValue value;
        value.form = RawValue::Form::Primitive;
        value.primitive = type;
        value.bits = in.Bits(size);
        return value;
    }

    // Keeps a null run as one value. For length 5, a reference, a run of 3 and a null bring
    // `filled` to 1, 4 and 5 and store three values.
    std::size_t ReadElements(std::int32_t length, std::size_t at, int depth) {
        std::vector<RawValue>& elements = scratch[static_cast<std::size_t>(depth)];
        elements.clear();
        // 64 bits wide, so adding a run of up to 2147483647 cannot overflow before the check
        // against `length`.
        std::int64_t filled = 0;
        while (filled < length) {
            RawValue element = ReadSlot(depth, true);
            const std::int64_t count = element.form == RawValue::Form::NullRun ? element.number : 1;
            if (filled + count > length) in.Fail("null run runs past the end of its array");
            filled += count;
            elements.push_back(element);
        }
        const std::size_t node = NewNode(RawNode::Form::Array, at);
        Keep(graph.nodes[node], elements);
        graph.nodes[node].length = length;
        return node;
    }

    // A member or array element that is not a primitive of the layout: a null, a reference, a
    // primitive with its type, or a record written in place. Library records may come first.
    RawValue ReadSlot(int depth, bool inArray) {
        for (;;) {
            const std::size_t start = in.Position();
            const auto type = static_cast<RecordType>(in.U8());
            RawValue value;
            switch (type) {
                // A library record fills no slot, so the loop goes on to the record after it.
                case RecordType::BinaryLibrary: ReadLibrary(); continue;
                case RecordType::ObjectNull: return value;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) in.Fail("a run of nulls outside an array");
                    value.form = RawValue::Form::NullRun;
                    value.number = type == RecordType::ObjectNullMultiple256 ? in.U8() : in.I32();
                    // A run of 0 would not advance ReadElements, and a negative one would move it
                    // backwards.
                    if (value.number <= 0) in.Fail("empty null run");
                    return value;
                }
                case RecordType::MemberReference:
                    value.form = RawValue::Form::Reference;
                    value.number = in.I32();
                    return value;
                case RecordType::MemberPrimitiveTyped: {
                    const std::uint8_t code = in.U8();
                    if (!IsPrimitiveCode(code)) in.Fail("unknown primitive type " + std::to_string(code));
                    return ReadPrimitive(static_cast<PrimitiveType>(code));
                }
                case RecordType::BinaryObjectString: {
                    // A string written in place is still an object others may refer to.
                    const auto [id, node] = ReadObject(type, start, depth + 1);
                    Register(id, node, start);
                    // The slot refers to the string by id, so it is looked up like a string that
                    // stands on its own.
                    value.form = RawValue::Form::Reference;
                    value.number = id;
                    return value;
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: {
                    const auto [id, node] = ReadObject(type, start, depth + 1);
                    (void)id;  // value types written in place are never referred to
                    // The id is not registered as an object, but a layout defined by this record
                    // stays available under it for later ClassWithId records.
                    value.form = RawValue::Form::Inline;
                    value.node = node;
                    return value;
                }
                // Arrays end up here too: they are accepted only as top-level records, reached
                // through a reference.
                default: Unexpected(type, start);
            }
        }
    }

    // Runs once a record is complete and its nested records have stored theirs, so its values form
    // one unbroken block. A later insert may leave the view dangling; `firstValue` and the view's
    // size remain correct.
    void Keep(RawNode& node, const std::vector<RawValue>& values) {
        node.firstValue = graph.values.size();
        graph.values.insert(graph.values.end(), values.begin(), values.end());
        node.values = std::span<const RawValue>(graph.values.data() + node.firstValue, values.size());
    }

    void Finish() {
        // The values may have moved as they grew; point every node at where its values are now.
        for (RawNode& node : graph.nodes) {
            // Only the size is taken from the old view; its pointer may be stale and is not
            // followed.
            node.values = std::span<const RawValue>(graph.values.data() + node.firstValue, node.values.size());
        }
        for (const auto& [id, at] : usedLibraries) {
            if (!libraries.contains(id)) {
                throw ReadFailure{"class refers to unknown library " + std::to_string(id), static_cast<long long>(at)};
            }
        }
        if (!graph.objects.contains(graph.rootId)) in.Fail("the root object " + std::to_string(graph.rootId) + " is missing");
    }

    ByteSource in;
    int maxDepth;
    RawGraph graph;
    std::unordered_set<std::int32_t> libraries;
    // Library id to the stream position just after its first use.
    std::unordered_map<std::int32_t, std::size_t> usedLibraries;
    // Keyed by the id of the record that defined the class; the layouts belong to `graph`.
    std::unordered_map<std::int32_t, const ClassLayout*> layouts;
    // One buffer per nesting depth gathers a record's values while records written in place
    // inside it gather theirs; then the values go to the graph in one piece.
    std::vector<std::vector<RawValue>> scratch;
};

}  // namespace

// The parser is a temporary, and nothing in the returned graph points into it or into `bytes`.
RawGraph ParseRecords(std::span<const std::uint8_t> bytes, int maxDepth) {
    return RecordParser(bytes, maxDepth).Run();
}

}  // namespace Engine::Nrbf

/*
 * Turns an object graph into one binary record stream by working through a queue of pending
 * objects. Write queues the root and runs the write functions in queue order; they call back into
 * Dictionary, List, Enum, Pair or the plain headers, which append bytes to the sink and queue what
 * they refer to. All object numbers come from one counter, so changing the order of calls changes
 * the bytes. Shared objects and class layouts are remembered through string views, so the graph
 * and the library name must outlive the write.
 */
#include "engine/nrbf/stream_writer.h"

#include <algorithm>
#include <array>

#include "engine/nrbf/joined_name.h"

namespace Engine::Nrbf {
namespace {

constexpr std::string_view ArraySuffix = "[]";
constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view ListEnd = "]]";

constexpr std::array<std::string_view, 4> DictionaryNames = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
constexpr std::array<MemberType, 4> DictionaryTypes = {
    MemberType::Primitive(PrimitiveType::Int32),
    MemberType::Of(BinaryType::SystemClass, SystemNames::StringComparer),
    MemberType::Primitive(PrimitiveType::Int32),
    MemberType::Of(BinaryType::SystemClass, JoinedName<SystemNames::StringObjectPair, ArraySuffix>::value),
};
// A dictionary without buckets declares the first three members only.
const MemberLayout DictionaryWithPairs{DictionaryNames, DictionaryTypes, &DictionaryNames};
// The key is the address of the other table, so the two dictionary layouts cannot match by key.
// SameAs then compares three names with four and finds them different.
const MemberLayout DictionaryWithoutPairs{std::span(DictionaryNames).first(3), std::span(DictionaryTypes).first(3),
                                          &DictionaryTypes};

constexpr std::array<std::string_view, 2> PairNames = {"key", "value"};
constexpr std::array<MemberType, 2> PairTypes = {MemberType::Of(BinaryType::String), MemberType::Of(BinaryType::Object)};
// The value slot stays declared as Object whatever type Pair writes for it, so pairs holding
// different kinds of value still share one layout.
const MemberLayout PairLayout{PairNames, PairTypes, &PairNames};

constexpr std::array<std::string_view, 1> EnumNames = {"value__"};
constexpr std::array<MemberType, 1> EnumTypes = {MemberType::Primitive(PrimitiveType::Int32)};
const MemberLayout EnumLayout{EnumNames, EnumTypes, &EnumNames};

constexpr std::array<std::string_view, 3> ListMemberNames = {"_items", "_size", "_version"};

// There is no table to take an address from, so the layout's own address serves as its key.
const MemberLayout EmptyLayout{{}, {}, &EmptyLayout};

// The comparer has no members, so the class header is its whole record and the node is not needed.
void WriteComparer(StreamWriter& out, const void*, std::int32_t id) {
    out.ClassHeader(id, SystemNames::StringComparer, true, EmptyLayout);
}

}  // namespace

bool MemberLayout::SameAs(const MemberLayout& other) const {
    // Equal keys settle the match without comparing strings. Different or null keys prove nothing,
    // so the contents decide.
    if (constantKey && constantKey == other.constantKey) return true;
    return std::ranges::equal(names, other.names) && std::ranges::equal(types, other.types);
}

StreamWriter::StreamWriter(std::string_view libraryName, std::size_t expectedSize) : libraryName(libraryName) {
    out.bytes.reserve(expectedSize);
    queue.reserve(64);
}

// The root takes number 1. The bytes are moved out at the end and the counter, queue and layouts
// are not reset, so a writer serves for one stream.
std::vector<std::uint8_t> StreamWriter::Write(WriteFunction writeRoot, const void* root) {
    const std::int32_t rootId = NewId();
    out.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    out.I32(rootId);
    out.I32(-1);
    out.I32(1);
    out.I32(0);
    queue.push_back({writeRoot, root, rootId});
    // Written records schedule more; the queue is read by index because it grows meanwhile.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Taken by copy, because the write function may push to the queue and reallocate it under
        // a reference.
        const Pending pending = queue[next];
        pending.write(*this, pending.node, pending.id);
    }
    out.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return std::move(out.bytes);
}

// With the counter at 5, looking up "a", "b" and "a" again gives 5, 6 and 5, yet the third lookup
// uses up 7 and the next number is 8. Had the second "a" followed the first directly, it would
// have returned 5 and used no number.
std::int32_t StreamWriter::SharedId(SharedKey key, bool& isNew) {
    if (hasPrevious && key == previous) {
        isNew = false;
        return previousId;
    }
    const std::int32_t candidate = currentId++;
    // On a hit the map keeps the old id and the candidate is dropped, which leaves a gap in the
    // numbering.
    auto [it, inserted] = sharedIds.try_emplace(key, candidate);
    isNew = inserted;
    previous = key;
    previousId = it->second;
    hasPrevious = true;
    return it->second;
}

// An object of the graph itself is referred to once, so it always takes a fresh number, and the
// lookup after it cannot repeat it.
std::int32_t StreamWriter::NewId() {
    hasPrevious = false;
    return currentId++;
}

// The number is drawn now but the record comes later, so a reference can precede its target in the
// stream. A shared lookup that follows uses up a number even if it repeats the one before this
// call.
void StreamWriter::ReferenceToNew(WriteFunction write, const void* node) {
    const std::int32_t id = NewId();
    queue.push_back({write, node, id});
    out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out.I32(id);
}

// Picks the shortest record for the run: no count for 1, a one-byte count for 2 to 255, a 32-bit
// count from 256 up. Zero or less writes nothing.
void StreamWriter::Nulls(std::int32_t count) {
    if (count == 1) {
        Null();
    } else if (count > 1 && count < 256) {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        out.U8(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        out.I32(count);
    }
}

void StreamWriter::String(std::string_view text) {
    bool isNew = false;
    // The view itself becomes the map key, so the text must not be a temporary. The kind in the
    // key keeps a string apart from an element type with the same text.
    const std::int32_t id = SharedId({text, Shared::String}, isNew);
    if (isNew) {
        out.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        out.I32(id);
        out.Text(text);
    } else {
        out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out.I32(id);
    }
}

void StreamWriter::DateTimeValue(const DateTime& value) {
    // Ticks in this range stay below bit 62, where DateData puts the kind; a larger or negative
    // value would spill into those bits.
    if (value.ticks < 0 || value.ticks > DateTime::MaxTicks) {
        throw WriteFailure{"a date-time has ticks outside the calendar"};
    }
    out.U64(value.DateData());
}

void StreamWriter::BoxedInt32(std::int32_t value) {
    out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    out.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    out.I32(value);
}

void StreamWriter::BoxedSingle(float value) {
    out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    out.U8(static_cast<std::uint8_t>(PrimitiveType::Single));
    out.F32(value);
}

void StreamWriter::BoxedBoolean(bool value) {
    out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    out.U8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
    out.U8(value ? 1 : 0);
}

void StreamWriter::BoxedDateTime(const DateTime& value) {
    out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    out.U8(static_cast<std::uint8_t>(PrimitiveType::DateTime));
    DateTimeValue(value);
}

void StreamWriter::EnsureLibrary() {
    // Zero can mean "not written yet" because the counter starts at 1.
    if (libraryId != 0) return;
    bool isNew = false;
    libraryId = SharedId({{}, Shared::Library}, isNew);
    out.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    out.I32(libraryId);
    out.Text(libraryName);
}

// The caller writes the member values right after this, in layout order. For a class that is not a
// system one, or a member of type Class, EnsureLibrary must have run first, since the library id
// written here is 0 until then.
void StreamWriter::ClassHeader(std::int32_t id, std::string_view typeName, bool system, const MemberLayout& layout,
                               std::span<const MemberType> written) {
    auto known = layouts.find(typeName);
    // A match ignores `written`: the types given with the first record stand for the later ones
    // too.
    if (known != layouts.end() && known->second.View().SameAs(layout)) {
        out.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out.I32(id);
        out.I32(known->second.id);
        return;
    }
    if (written.empty()) written = layout.types;
    out.U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes));
    out.I32(id);
    out.Text(typeName);
    out.I32(static_cast<std::int32_t>(layout.names.size()));
    for (std::string_view name : layout.names) out.Text(name);
    // The type codes of all members come first and their details follow in a second pass, so the
    // two loops cannot be merged.
    for (const MemberType& type : written) out.U8(static_cast<std::uint8_t>(type.binary));
    for (const MemberType& type : written) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.U8(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SystemClass: out.Text(type.typeName); break;
            case BinaryType::Class:
                out.Text(type.typeName);
                out.I32(libraryId);
                break;
            default: break;
        }
    }
    if (!system) out.I32(libraryId);
    // A later record of the class refers to this one only while its declaration stays the same.
    KnownLayout entry{id, {layout.names.begin(), layout.names.end()}, {layout.types.begin(), layout.types.end()},
                      layout.constantKey};
    // Replaces an earlier layout of the same class. Dictionaries that alternate between having and
    // lacking pairs therefore write their full layout each time.
    layouts.insert_or_assign(typeName, std::move(entry));
}

// The element name is written whatever the element type, so this suits SystemClass and Class,
// which carry a name.
void StreamWriter::ArrayHeader(std::int32_t id, std::int32_t length, BinaryType elementType,
                               std::string_view elementName) {
    out.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    out.I32(id);
    out.U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
    out.I32(1);
    out.I32(length);
    out.U8(static_cast<std::uint8_t>(elementType));
    out.Text(elementName);
    if (elementType == BinaryType::Class) out.I32(libraryId);
}

// Does not write the library record itself, so EnsureLibrary must come before it.
void StreamWriter::Enum(std::int32_t id, std::string_view typeName, std::int32_t value) {
    if (typeName.empty()) throw WriteFailure{"an enumeration has no type name"};
    ClassHeader(id, typeName, false, EnumLayout);
    out.I32(value);
}

void StreamWriter::Dictionary(std::int32_t id, std::int32_t version, std::int32_t hashSize, WriteFunction writePairs,
                              const void* node) {
    const bool withPairs = hashSize != 0;
    ClassHeader(id, SystemNames::StringObjectDictionary, true, withPairs ? DictionaryWithPairs : DictionaryWithoutPairs);
    out.I32(version);
    // Every dictionary shares the platform's one default comparer.
    bool isNew = false;
    // The lookup comes before the pairs get their number. If the root is the first dictionary, it
    // is 1, the comparer 2 and the pair array 3, and the queue writes them in that order.
    const std::int32_t comparer = SharedId({{}, Shared::Comparer}, isNew);
    if (isNew) queue.push_back({&WriteComparer, nullptr, comparer});
    out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out.I32(comparer);
    out.I32(hashSize);
    if (withPairs) ReferenceToNew(writePairs, node);
}

void StreamWriter::PairArrayHeader(std::int32_t id, std::int32_t count) {
    ArrayHeader(id, count, BinaryType::SystemClass, SystemNames::StringObjectPair);
}

void StreamWriter::Pair(std::string_view key, const MemberType& valueWritten, bool userTyped) {
    // The pair draws its number before the library does. With the counter at 4 and no library yet,
    // the pair gets -4, the library 5 and a new key string 6.
    const std::int32_t pairId = NestedId();
    if (userTyped) EnsureLibrary();
    const std::array<MemberType, 2> written = {PairTypes[0], valueWritten};
    ClassHeader(pairId, SystemNames::StringObjectPair, true, PairLayout, written);
    String(key);
}

// Builds the names once per element type. Layouts, shared keys and callers of ListTypeName hold
// views into the entry, so entries must not be moved or removed.
const StreamWriter::ListNames& StreamWriter::NamesOfList(std::string_view elementType) {
    for (const ListNames& names : listNames) {
        if (names.elementType == elementType) return names;
    }
    ListNames& names = listNames.emplace_back();
    names.elementType = std::string(elementType);
    names.listName = std::string(SystemNames::ListPrefix) + names.elementType + std::string(ListSeparator) +
                     std::string(libraryName) + std::string(ListEnd);
    names.arrayName = names.elementType + std::string(ArraySuffix);
    // Points into this entry's own array name, which must be complete by now and stay unchanged.
    names.types = {MemberType::Of(BinaryType::Class, names.arrayName), MemberType::Primitive(PrimitiveType::Int32),
                   MemberType::Primitive(PrimitiveType::Int32)};
    return names;
}

void StreamWriter::List(std::int32_t id, std::string_view elementType, std::int32_t size, std::int32_t version,
                        std::int32_t capacity, WriteFunction writeItems, const void* node) {
    if (elementType.empty()) throw WriteFailure{"a list has no element type"};
    // Must precede the class header, which writes the library id for the `_items` member.
    EnsureLibrary();
    const ListNames& names = NamesOfList(elementType);
    ClassHeader(id, names.listName, true, MemberLayout{ListMemberNames, names.types, &names});
    if (capacity == 0) {
        // Every empty list of one element type shares the platform's one empty array.
        bool isNew = false;
        // The key uses the stored element type, not the caller's view. Only the first empty list
        // queues its items function; later ones just refer to that array.
        const std::int32_t items = SharedId({names.elementType, Shared::EmptyItems}, isNew);
        if (isNew) queue.push_back({writeItems, node, items});
        out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out.I32(items);
    } else {
        ReferenceToNew(writeItems, node);
    }
    out.I32(size);
    out.I32(version);
}

// The length is the capacity, not the item count, so the items function must fill the spare slots
// too: 5 items in 8 slots end with Nulls(3).
void StreamWriter::ItemsArrayHeader(std::int32_t id, std::int32_t capacity, std::string_view elementType) {
    ArrayHeader(id, capacity, BinaryType::Class, elementType);
}

}  // namespace Engine::Nrbf

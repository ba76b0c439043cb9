#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/byte_sink.h"
#include "engine/nrbf/value.h"
#include "engine/nrbf/wire_format.h"

namespace Engine::Nrbf {

// Thrown by a write function for a graph the platform could not have produced; the writer that
// owns the stream turns it into an Error.
struct WriteFailure {
    std::string message;
};

// How a class record declares one of its members.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string_view typeName;                      // SystemClass and Class
    friend bool operator==(const MemberType&, const MemberType&) = default;

    static constexpr MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}}; }
    static constexpr MemberType Of(BinaryType binary, std::string_view typeName = {}) {
        return {binary, PrimitiveType::Null, typeName};
    }
};

// A class's member names and declared types, in order. The views must outlive the write: they
// point at constant tables or into the graph being written. Layouts made once for a record class
// carry `constantKey` (any address unique to the table), which lets a repeat be known at once.
struct MemberLayout {
    std::span<const std::string_view> names;
    std::span<const MemberType> types;
    const void* constantKey = nullptr;

    bool SameAs(const MemberLayout& other) const;
};

// The records of one stream as the platform's binary formatter writes them: the same record kinds,
// object ids numbered as its id generator numbers them, objects written breadth-first in the order
// they were first referred to, each class layout written once and referred to after. Graph writers
// drive it: each object is written by a WriteFunction, scheduled when something refers to it.
class StreamWriter {
public:
    // Writes the record of `node` under `id`.
    using WriteFunction = void (*)(StreamWriter& out, const void* node, std::int32_t id);

    // `expectedSize` reserves the byte buffer up front.
    StreamWriter(std::string_view libraryName, std::size_t expectedSize);
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    // The whole stream: the header naming the root, the root and everything reachable from it, the
    // end marker. Throws WriteFailure from the write functions.
    std::vector<std::uint8_t> Write(WriteFunction writeRoot, const void* root);

    std::string_view LibraryName() const { return libraryName; }
    ByteSink& Out() { return out; }

    // --- references between objects
    // A reference to a new object of the graph, scheduled to be written after those before it.
    void ReferenceToNew(WriteFunction write, const void* node);
    // The id of a value written in place (an enumeration value, a key-value pair).
    std::int32_t NestedId() { return -(currentId++); }
    void Null() { out.U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    // `count` null elements of an array, the way the formatter shortens runs of them.
    void Nulls(std::int32_t count);

    // --- member values in a slot the layout declares
    // A string object: written in full the first time, referred to after (equal strings are one).
    void String(std::string_view text);
    void Int32(std::int32_t value) { out.I32(value); }
    void Single(float value) { out.F32(value); }
    void Boolean(bool value) { out.U8(value ? 1 : 0); }
    void DateTimeValue(const DateTime& value);
    // A primitive in an object-typed slot, written with its type.
    void BoxedInt32(std::int32_t value);
    void BoxedSingle(float value);
    void BoxedBoolean(bool value);
    void BoxedDateTime(const DateTime& value);

    // --- records
    // The library record of the caller's classes, written before the first record that needs it.
    void EnsureLibrary();
    std::int32_t LibraryId() const { return libraryId; }
    // A class record's header: its full layout, or a reference to the first record of the same
    // class when the declaration is the same. `written` differs from the declared types only in
    // object slots, where the formatter writes the type of a value that serializes itself.
    void ClassHeader(std::int32_t id, std::string_view typeName, bool system, const MemberLayout& layout,
                     std::span<const MemberType> written = {});
    void ArrayHeader(std::int32_t id, std::int32_t length, BinaryType elementType, std::string_view elementName);
    // An enumeration value of the caller's library, written in place.
    void Enum(std::int32_t id, std::string_view typeName, std::int32_t value);

    // The platform's string-to-object dictionary; `writePairs` gets `node` and writes the pair array
    // (PairArrayHeader, then Pair and a value in an object slot per entry). The formatter leaves
    // the pairs out of a dictionary that never had buckets.
    void Dictionary(std::int32_t id, std::int32_t version, std::int32_t hashSize, WriteFunction writePairs,
                    const void* node);
    void PairArrayHeader(std::int32_t id, std::int32_t count);
    // One key-value pair, up to its value. `valueWritten` is the type written for the value's object
    // slot; `userTyped` says the value is a class or enumeration of the caller's library.
    void Pair(std::string_view key, const MemberType& valueWritten, bool userTyped);

    // The platform's generic list of a class of the caller's library, with `capacity` slots of which
    // the first `size` hold items; `writeItems` gets `node` and writes ItemsArrayHeader and the items.
    void List(std::int32_t id, std::string_view elementType, std::int32_t size, std::int32_t version,
              std::int32_t capacity, WriteFunction writeItems, const void* node);
    void ItemsArrayHeader(std::int32_t id, std::int32_t capacity, std::string_view elementType);
    // The platform's name of a list of `elementType`, as a member declares it.
    std::string_view ListTypeName(std::string_view elementType) { return NamesOfList(elementType).listName; }

    // The type written for an object slot holding a dictionary or a date-time.
    static constexpr MemberType DictionaryInObjectSlot() {
        return MemberType::Of(BinaryType::SystemClass, SystemNames::StringObjectDictionary);
    }
    static constexpr MemberType DateTimeInObjectSlot() { return MemberType::Of(BinaryType::SystemClass, "System.DateTime"); }

private:
    // Objects that several references share: equal strings, the one comparer, the library, the
    // one empty array of each element type.
    enum class Shared : std::uint8_t { String, Comparer, Library, EmptyItems };
    struct SharedKey {
        std::string_view text;
        Shared kind;
        friend bool operator==(const SharedKey&, const SharedKey&) = default;
    };
    struct SharedKeyHash {
        std::size_t operator()(const SharedKey& key) const {
            return std::hash<std::string_view>()(key.text) * 31 + static_cast<std::size_t>(key.kind);
        }
    };
    struct Pending {
        WriteFunction write;
        const void* node;
        std::int32_t id;
    };
    struct KnownLayout {
        std::int32_t id;
        std::vector<std::string_view> names;
        std::vector<MemberType> types;
        const void* constantKey;
        MemberLayout View() const { return {names, types, constantKey}; }
    };
    struct ListNames {
        std::string elementType;
        std::string listName;
        std::string arrayName;
        std::vector<MemberType> types;
    };

    // The formatter's id generator: every lookup of a shared object takes a number, even when the
    // object already has one, unless it repeats the lookup just before.
    std::int32_t SharedId(SharedKey key, bool& isNew);
    std::int32_t NewId();
    const ListNames& NamesOfList(std::string_view elementType);

    std::string_view libraryName;
    ByteSink out;
    std::int32_t currentId = 1;
    std::int32_t libraryId = 0;
    std::unordered_map<SharedKey, std::int32_t, SharedKeyHash> sharedIds;
    SharedKey previous{{}, Shared::String};
    std::int32_t previousId = 0;
    bool hasPrevious = false;
    std::unordered_map<std::string_view, KnownLayout> layouts;
    std::deque<ListNames> listNames;  // a few element types; stable for the views into them
    std::vector<Pending> queue;
};

}  // namespace Engine::Nrbf

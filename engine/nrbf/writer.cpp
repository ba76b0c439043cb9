#include "engine/nrbf/writer.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/nrbf/byte_sink.h"
#include "engine/nrbf/wire_format.h"

namespace Engine::Nrbf {
namespace {

// Thrown inside the writer only; Write() turns it into an Error.
struct WriteFailure {
    std::string message;
};

enum class Tag : std::uint8_t { Object, PairArray, ItemsArray, EmptyItems, String, Comparer, Library, BoxedEnum };

struct Identity {
    const void* pointer;
    Tag tag;
    friend bool operator==(const Identity&, const Identity&) = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& identity) const {
        return std::hash<const void*>()(identity.pointer) * 31 + static_cast<std::size_t>(identity.tag);
    }
};

struct TypeSig {
    BinaryType binary;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;
    friend bool operator==(const TypeSig&, const TypeSig&) = default;
};

// A class's members as declared, which decides whether a later record of the class may refer to
// the first one, and as written. They differ in object-typed members: the formatter writes the
// value's own type there when the value serializes itself (a dictionary, a date-time).
struct Layout {
    std::vector<std::string> names;
    std::vector<TypeSig> types;
    std::vector<TypeSig> written;
    bool SameDeclaration(const Layout& other) const { return names == other.names && types == other.types; }
    const std::vector<TypeSig>& Written() const { return written.empty() ? types : written; }
};

TypeSig WrittenInObjectSlot(const Value& value) {
    if (value.AsDictionary()) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::string(SystemNames::StringObjectDictionary)};
    }
    if (value.AsDateTime()) return {BinaryType::SystemClass, PrimitiveType::Null, "System.DateTime"};
    return {BinaryType::Object, PrimitiveType::Null, {}};
}

struct Pending {
    enum class What { Class, List, Dictionary, Comparer, PairArray, ItemsArray, BoxedEnum };
    What what;
    const void* node;
    std::int32_t id;
};

TypeSig Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}}; }
TypeSig Sig(BinaryType binary) { return {binary, PrimitiveType::Null, {}}; }

const std::string* UserTypeName(const Value& value) {
    if (const Enum* e = value.AsEnum()) return &e->typeName;
    if (const Class* c = value.AsClass()) return &c->typeName;
    return nullptr;
}

class GraphWriter {
public:
    explicit GraphWriter(const std::string& libraryName) : libraryName(libraryName) {}

    std::vector<std::uint8_t> Run(const Value& root) {
        Pending first{Pending::What::Class, nullptr, 0};
        if (const Class* c = root.AsClass()) first = {Pending::What::Class, c, 0};
        else if (const List* l = root.AsList()) first = {Pending::What::List, l, 0};
        else if (const Dictionary* d = root.AsDictionary()) first = {Pending::What::Dictionary, d, 0};
        else throw WriteFailure{"the root must be a class, a list or a dictionary"};

        bool isNew = false;
        first.id = GetId({first.node, Tag::Object}, isNew);
        out.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out.I32(first.id);
        out.I32(-1);
        out.I32(1);
        out.I32(0);
        queue.push(first);
        while (!queue.empty()) {
            const Pending next = queue.front();
            queue.pop();
            WritePending(next);
        }
        out.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(out.bytes);
    }

private:
    // Mirrors the formatter's id counter: every lookup of a reference object takes a number, even
    // when the object already has one, unless it repeats the previous lookup.
    std::int32_t GetId(Identity identity, bool& isNew) {
        if (hasPrevious && identity == previous) {
            isNew = false;
            return previousId;
        }
        const std::int32_t candidate = currentId++;
        auto [it, inserted] = ids.try_emplace(identity, candidate);
        isNew = inserted;
        previous = identity;
        previousId = it->second;
        hasPrevious = true;
        return it->second;
    }
    std::int32_t NestedId() { return -(currentId++); }

    std::int32_t Schedule(Identity identity, Pending::What what, const void* node) {
        bool isNew = false;
        const std::int32_t id = GetId(identity, isNew);
        if (isNew) queue.push({what, node, id});
        return id;
    }

    void EnsureLibrary() {
        if (libraryId != 0) return;
        bool isNew = false;
        libraryId = GetId({&libraryName, Tag::Library}, isNew);
        out.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out.I32(libraryId);
        out.Text(libraryName);
    }

    void WritePending(const Pending& pending) {
        switch (pending.what) {
            case Pending::What::Class: WriteClass(pending.id, *static_cast<const Class*>(pending.node)); break;
            case Pending::What::List: WriteList(pending.id, *static_cast<const List*>(pending.node)); break;
            case Pending::What::Dictionary:
                WriteDictionary(pending.id, *static_cast<const Dictionary*>(pending.node));
                break;
            case Pending::What::Comparer:
                WriteHeader(pending.id, SystemNames::StringComparer, true, Layout{});
                break;
            case Pending::What::PairArray:
                WritePairArray(pending.id, *static_cast<const Dictionary*>(pending.node));
                break;
            case Pending::What::ItemsArray:
                WriteItemsArray(pending.id, *static_cast<const List*>(pending.node));
                break;
            case Pending::What::BoxedEnum:
                EnsureLibrary();
                WriteEnum(pending.id, *static_cast<const Enum*>(pending.node));
                break;
        }
    }

    // A class record with its member layout, or a reference to the first record of the same class
    // when the layout is the same.
    void WriteHeader(std::int32_t id, std::string_view typeName, bool system, const Layout& layout) {
        auto known = layouts.find(std::string(typeName));
        if (known != layouts.end() && known->second.layout.SameDeclaration(layout)) {
            out.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            out.I32(id);
            out.I32(known->second.id);
            return;
        }
        out.U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                                : RecordType::ClassWithMembersAndTypes));
        out.I32(id);
        out.Text(typeName);
        out.I32(static_cast<std::int32_t>(layout.names.size()));
        for (const std::string& name : layout.names) out.Text(name);
        for (const TypeSig& type : layout.Written()) out.U8(static_cast<std::uint8_t>(type.binary));
        for (const TypeSig& type : layout.Written()) {
            switch (type.binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray: out.U8(static_cast<std::uint8_t>(type.primitive)); break;
                case BinaryType::SystemClass: out.Text(type.name); break;
                case BinaryType::Class:
                    out.Text(type.name);
                    out.I32(libraryId);
                    break;
                default: break;
            }
        }
        if (!system) out.I32(libraryId);
        layouts.insert_or_assign(std::string(typeName), KnownLayout{id, layout});
    }

    TypeSig SigOf(const Member& member) const {
        const Value& value = member.value;
        switch (member.declared.form) {
            case Declared::Form::Object: return Sig(BinaryType::Object);
            case Declared::Form::String:
                if (!value.IsNull() && !value.AsString()) Fail(member, "declared as string");
                return Sig(BinaryType::String);
            case Declared::Form::Class: {
                const std::string* name = UserTypeName(value);
                if (!value.IsNull() && (!name || *name != member.declared.typeName)) {
                    Fail(member, "declared as " + member.declared.typeName);
                }
                return {BinaryType::Class, PrimitiveType::Null, member.declared.typeName};
            }
            case Declared::Form::FromValue: break;
        }
        switch (value.GetKind()) {
            case Kind::Null: return Sig(BinaryType::Object);
            case Kind::Boolean: return Primitive(PrimitiveType::Boolean);
            case Kind::Int32: return Primitive(PrimitiveType::Int32);
            case Kind::Single: return Primitive(PrimitiveType::Single);
            case Kind::DateTime: return Primitive(PrimitiveType::DateTime);
            case Kind::String: return Sig(BinaryType::String);
            case Kind::Enum:
            case Kind::Class: return {BinaryType::Class, PrimitiveType::Null, *UserTypeName(value)};
            case Kind::List: return {BinaryType::SystemClass, PrimitiveType::Null, ListName(*value.AsList())};
            case Kind::Dictionary:
                return {BinaryType::SystemClass, PrimitiveType::Null, std::string(SystemNames::StringObjectDictionary)};
        }
        return Sig(BinaryType::Object);
    }

    [[noreturn]] static void Fail(const Member& member, const std::string& what) {
        throw WriteFailure{"member " + member.name + " is " + std::string(KindName(member.value.GetKind())) +
                           " but " + what};
    }

    std::string ListName(const List& list) const {
        return std::string(SystemNames::ListPrefix) + list.elementType + ", " + libraryName + "]]";
    }

    void WritePrimitive(PrimitiveType type, const Value& value) {
        switch (type) {
            case PrimitiveType::Boolean: out.U8(*value.AsBoolean() ? 1 : 0); break;
            case PrimitiveType::Int32: out.I32(*value.AsInt32()); break;
            case PrimitiveType::Single: out.F32(*value.AsSingle()); break;
            case PrimitiveType::DateTime: {
                const DateTime& date = *value.AsDateTime();
                if (date.ticks < 0 || date.ticks > DateTime::MaxTicks) {
                    throw WriteFailure{"a date-time has ticks outside the calendar"};
                }
                out.U64(date.DateData());
                break;
            }
            default: throw WriteFailure{"unsupported primitive"};
        }
    }

    static PrimitiveType PrimitiveOf(const Value& value) {
        switch (value.GetKind()) {
            case Kind::Boolean: return PrimitiveType::Boolean;
            case Kind::Int32: return PrimitiveType::Int32;
            case Kind::Single: return PrimitiveType::Single;
            case Kind::DateTime: return PrimitiveType::DateTime;
            default: return PrimitiveType::Null;
        }
    }

    void WriteString(const std::string& text) {
        const std::string* interned = &*strings.insert(text).first;
        bool isNew = false;
        const std::int32_t id = GetId({interned, Tag::String}, isNew);
        if (isNew) {
            out.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            out.I32(id);
            out.Text(text);
        } else {
            WriteReference(id);
        }
    }

    void WriteReference(std::int32_t id) {
        out.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        out.I32(id);
    }

    void WriteMemberValue(const TypeSig& sig, const Value& value) {
        if (sig.binary == BinaryType::Primitive) {
            WritePrimitive(sig.primitive, value);
            return;
        }
        switch (value.GetKind()) {
            case Kind::Null: out.U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); return;
            case Kind::String: WriteString(*value.AsString()); return;
            case Kind::Boolean:
            case Kind::Int32:
            case Kind::Single:
            case Kind::DateTime: {
                // Only an object-typed slot holds a primitive outside the member layout.
                const PrimitiveType type = PrimitiveOf(value);
                out.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
                out.U8(static_cast<std::uint8_t>(type));
                WritePrimitive(type, value);
                return;
            }
            case Kind::Enum:
                if (sig.binary == BinaryType::Class) {
                    WriteEnum(NestedId(), *value.AsEnum());
                } else {
                    // A boxed enumeration in an object slot is an object of its own.
                    const Enum* e = value.AsEnum();
                    WriteReference(Schedule({e, Tag::BoxedEnum}, Pending::What::BoxedEnum, e));
                }
                return;
            case Kind::Class: {
                const Class* c = value.AsClass();
                WriteReference(Schedule({c, Tag::Object}, Pending::What::Class, c));
                return;
            }
            case Kind::List: {
                const List* l = value.AsList();
                WriteReference(Schedule({l, Tag::Object}, Pending::What::List, l));
                return;
            }
            case Kind::Dictionary: {
                const Dictionary* d = value.AsDictionary();
                WriteReference(Schedule({d, Tag::Object}, Pending::What::Dictionary, d));
                return;
            }
        }
    }

    void WriteEnum(std::int32_t id, const Enum& e) {
        if (e.typeName.empty()) throw WriteFailure{"an enumeration has no type name"};
        static const Layout layout{{"value__"}, {Primitive(PrimitiveType::Int32)}, {}};
        WriteHeader(id, e.typeName, false, layout);
        out.I32(e.value);
    }

    void WriteClass(std::int32_t id, const Class& c) {
        if (c.typeName.empty()) throw WriteFailure{"a class has no type name"};
        EnsureLibrary();
        Layout layout;
        for (const Member& member : c.members) {
            layout.names.push_back(member.name);
            layout.types.push_back(SigOf(member));
            layout.written.push_back(layout.types.back().binary == BinaryType::Object ? WrittenInObjectSlot(member.value)
                                                                                      : layout.types.back());
        }
        WriteHeader(id, c.typeName, false, layout);
        for (std::size_t i = 0; i < c.members.size(); ++i) WriteMemberValue(layout.types[i], c.members[i].value);
    }

    void WriteDictionary(std::int32_t id, const Dictionary& d) {
        if (!d.entries.empty() && d.hashSize <= 0) {
            throw WriteFailure{"a dictionary with entries has no hash size"};
        }
        std::unordered_set<std::string_view> keys;
        for (const Dictionary::Entry& entry : d.entries) {
            if (!keys.insert(entry.key).second) throw WriteFailure{"a dictionary repeats the key " + entry.key};
        }
        const bool withPairs = d.hashSize != 0;
        Layout layout{{"Version", "Comparer", "HashSize"},
                      {Primitive(PrimitiveType::Int32),
                       {BinaryType::SystemClass, PrimitiveType::Null, std::string(SystemNames::StringComparer)},
                       Primitive(PrimitiveType::Int32)},
                      {}};
        if (withPairs) {
            layout.names.push_back("KeyValuePairs");
            layout.types.push_back(
                {BinaryType::SystemClass, PrimitiveType::Null, std::string(SystemNames::StringObjectPair) + "[]"});
        }
        WriteHeader(id, SystemNames::StringObjectDictionary, true, layout);
        out.I32(d.version);
        WriteReference(Schedule({nullptr, Tag::Comparer}, Pending::What::Comparer, nullptr));
        out.I32(d.hashSize);
        if (withPairs) WriteReference(Schedule({&d, Tag::PairArray}, Pending::What::PairArray, &d));
    }

    void WritePairArray(std::int32_t id, const Dictionary& d) {
        WriteArrayHeader(id, static_cast<std::int32_t>(d.entries.size()), BinaryType::SystemClass,
                         SystemNames::StringObjectPair);
        Layout layout{{"key", "value"}, {Sig(BinaryType::String), Sig(BinaryType::Object)}, {}};
        for (const Dictionary::Entry& entry : d.entries) {
            const std::int32_t pairId = NestedId();
            if (UserTypeName(entry.value)) EnsureLibrary();
            layout.written = {Sig(BinaryType::String), WrittenInObjectSlot(entry.value)};
            WriteHeader(pairId, SystemNames::StringObjectPair, true, layout);
            WriteString(entry.key);
            WriteMemberValue(layout.types[1], entry.value);
        }
    }

    void WriteList(std::int32_t id, const List& l) {
        if (l.elementType.empty()) throw WriteFailure{"a list has no element type"};
        EnsureLibrary();
        const Layout layout{{"_items", "_size", "_version"},
                            {{BinaryType::Class, PrimitiveType::Null, l.elementType + "[]"},
                             Primitive(PrimitiveType::Int32),
                             Primitive(PrimitiveType::Int32)},
                            {}};
        WriteHeader(id, ListName(l), true, layout);
        // Every empty list of one element type shares the platform's one empty array.
        const Identity items = Capacity(l) == 0 ? Identity{&*strings.insert(l.elementType).first, Tag::EmptyItems}
                                                : Identity{&l, Tag::ItemsArray};
        WriteReference(Schedule(items, Pending::What::ItemsArray, &l));
        out.I32(static_cast<std::int32_t>(l.items.size()));
        out.I32(l.version);
    }

    static std::int32_t Capacity(const List& l) {
        return std::max(l.capacity, static_cast<std::int32_t>(l.items.size()));
    }

    // Always written after its list, which already wrote the library record.
    void WriteItemsArray(std::int32_t id, const List& l) {
        const std::int32_t capacity = Capacity(l);
        WriteArrayHeader(id, capacity, BinaryType::Class, l.elementType);
        std::int32_t nulls = 0;
        for (std::int32_t i = 0; i < capacity; ++i) {
            if (i >= static_cast<std::int32_t>(l.items.size()) || l.items[i].IsNull()) {
                ++nulls;
                continue;
            }
            const Class* item = l.items[i].AsClass();
            if (!item || item->typeName != l.elementType) {
                throw WriteFailure{"a list of " + l.elementType + " holds another kind of value"};
            }
            FlushNulls(nulls);
            WriteReference(Schedule({item, Tag::Object}, Pending::What::Class, item));
        }
        FlushNulls(nulls);
    }

    void WriteArrayHeader(std::int32_t id, std::int32_t length, BinaryType elementType, std::string_view elementName) {
        out.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        out.I32(id);
        out.U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
        out.I32(1);
        out.I32(length);
        out.U8(static_cast<std::uint8_t>(elementType));
        out.Text(elementName);
        if (elementType == BinaryType::Class) out.I32(libraryId);
    }

    void FlushNulls(std::int32_t& nulls) {
        if (nulls == 1) {
            out.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (nulls > 1 && nulls < 256) {
            out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            out.U8(static_cast<std::uint8_t>(nulls));
        } else if (nulls >= 256) {
            out.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            out.I32(nulls);
        }
        nulls = 0;
    }

    struct KnownLayout {
        std::int32_t id;
        Layout layout;
    };

    const std::string& libraryName;
    ByteSink out;
    std::int32_t currentId = 1;
    std::int32_t libraryId = 0;
    std::unordered_map<Identity, std::int32_t, IdentityHash> ids;
    Identity previous{nullptr, Tag::Object};
    std::int32_t previousId = 0;
    bool hasPrevious = false;
    std::unordered_set<std::string> strings;
    std::unordered_map<std::string, KnownLayout> layouts;
    std::queue<Pending> queue;
};

}  // namespace

Writer::Writer(std::string libraryName) : libraryName(std::move(libraryName)) {}

Result<std::vector<std::uint8_t>> Writer::Write(const Value& root) const {
    try {
        return GraphWriter(libraryName).Run(root);
    } catch (const WriteFailure& failure) {
        return Error{failure.message};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while writing"};
    }
}

}  // namespace Engine::Nrbf

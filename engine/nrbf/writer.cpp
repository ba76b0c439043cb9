/*
 * Turns a graph of Values into a byte stream by handing the root to the stream writer as a
 * callback plus an untyped node pointer. Each callback casts the pointer back and writes one
 * record, and children that are objects of their own are passed on through ReferenceToNew with the
 * callback matching their kind. For a class, the types of its members are worked out first, then
 * the header is written, then the values in the same order. A value that does not fit throws
 * WriteFailure from any depth, and Writer::Write turns that into an Error, so a failed graph
 * yields no bytes.
 */
#include "engine/nrbf/writer.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <unordered_set>

#include "engine/nrbf/stream_writer.h"

namespace Engine::Nrbf {
namespace {

// Null for every kind but enumerations and classes, so callers also use it to test for a user
// type. The pointer refers into the value and lives only as long as it.
const std::string* UserTypeName(const Value& value) {
    if (const Enum* e = value.AsEnum()) return &e->typeName;
    if (const Class* c = value.AsClass()) return &c->typeName;
    return nullptr;
}

// What the formatter writes in an object slot's type: the value's own type when the value
// serializes itself (a dictionary, a date-time), else Object.
MemberType WrittenInObjectSlot(const Value& value) {
    if (value.AsDictionary()) return StreamWriter::DictionaryInObjectSlot();
    if (value.AsDateTime()) return StreamWriter::DateTimeInObjectSlot();
    return MemberType::Of(BinaryType::Object);
}

// Writes a graph of Values. The layout of each class object is gathered into buffers kept across
// objects, so that a repeat of a known class costs no allocation.
class GraphWriter : public StreamWriter {
public:
    GraphWriter(std::string_view libraryName) : StreamWriter(libraryName, 4096) {}

    // The callbacks are static because they are passed as plain function pointers, and they get
    // the base type back. The unchecked cast holds because Writer::Write starts them only on a
    // GraphWriter.
    static GraphWriter& Of(StreamWriter& out) { return static_cast<GraphWriter&>(out); }

    static void WriteClass(StreamWriter& out, const void* node, std::int32_t id) {
        Of(out).Class(id, *static_cast<const Engine::Nrbf::Class*>(node));
    }
    static void WriteList(StreamWriter& out, const void* node, std::int32_t id) {
        const auto& list = *static_cast<const Engine::Nrbf::List*>(node);
        // The list record carries the item count and the capacity separately. WriteItems later
        // gets the same node and computes the capacity again, so both must go through Capacity to
        // agree.
        out.List(id, list.elementType, static_cast<std::int32_t>(list.items.size()), list.version, Capacity(list),
                 &WriteItems, &list);
    }
    static void WriteDictionary(StreamWriter& out, const void* node, std::int32_t id) {
        const auto& dictionary = *static_cast<const Engine::Nrbf::Dictionary*>(node);
        // A hash size of zero is accepted only while there are no entries.
        if (!dictionary.entries.empty() && dictionary.hashSize <= 0) {
            throw WriteFailure{"a dictionary with entries has no hash size"};
        }
        // Views into the entries' own keys, which outlive this set. The check runs before the
        // dictionary's record, so a duplicate stops the write first.
        std::unordered_set<std::string_view> keys;
        for (const Engine::Nrbf::Dictionary::Entry& entry : dictionary.entries) {
            if (!keys.insert(entry.key).second) throw WriteFailure{"a dictionary repeats the key " + entry.key};
        }
        out.Dictionary(id, dictionary.version, dictionary.hashSize, &WritePairs, &dictionary);
    }
    static void WriteBoxedEnum(StreamWriter& out, const void* node, std::int32_t id) {
        const auto& e = *static_cast<const Engine::Nrbf::Enum*>(node);
        // A boxed enumeration can be reached without any class having gone through Class, for
        // instance as a value in a root dictionary, so it asks for the library itself.
        out.EnsureLibrary();
        out.Enum(id, e.typeName, e.value);
    }

private:
    // Never below the item count: 3 items with a capacity of 2 give 3, while a capacity of 4 stays
    // 4 and leaves one unused slot for WriteItems to fill with a null.
    static std::int32_t Capacity(const Engine::Nrbf::List& list) {
        return std::max(list.capacity, static_cast<std::int32_t>(list.items.size()));
    }

    static void WritePairs(StreamWriter& out, const void* node, std::int32_t id) {
        const auto& dictionary = *static_cast<const Engine::Nrbf::Dictionary*>(node);
        out.PairArrayHeader(id, static_cast<std::int32_t>(dictionary.entries.size()));
        for (const Engine::Nrbf::Dictionary::Entry& entry : dictionary.entries) {
            // The pair's header gets the type as written, but the value goes out as an Object
            // slot, so primitives are boxed and an enumeration becomes a separate object.
            out.Pair(entry.key, WrittenInObjectSlot(entry.value), UserTypeName(entry.value) != nullptr);
            Of(out).MemberValue(MemberType::Of(BinaryType::Object), entry.value);
        }
    }

    // Always written after its list, which already wrote the library record.
    static void WriteItems(StreamWriter& out, const void* node, std::int32_t id) {
        const auto& list = *static_cast<const Engine::Nrbf::List*>(node);
        const std::int32_t capacity = Capacity(list);
        out.ItemsArrayHeader(id, capacity, list.elementType);
        // Length of the current run of nulls, held back until an item or the end of the array.
        // With capacity 4 and items A, null, B, the calls are Nulls(0), A, Nulls(1), B, Nulls(1),
        // the last covering the unused slot.
        std::int32_t nulls = 0;
        for (std::int32_t i = 0; i < capacity; ++i) {
            if (i >= static_cast<std::int32_t>(list.items.size()) || list.items[i].IsNull()) {
                ++nulls;
                continue;
            }
            const Engine::Nrbf::Class* item = list.items[i].AsClass();
            // The type name must match exactly; a string, a number or a class of another name
            // fails the whole write.
            if (!item || item->typeName != list.elementType) {
                throw WriteFailure{"a list of " + list.elementType + " holds another kind of value"};
            }
            out.Nulls(nulls);
            nulls = 0;
            out.ReferenceToNew(&WriteClass, item);
        }
        out.Nulls(nulls);
    }

    void Class(std::int32_t id, const Engine::Nrbf::Class& c) {
        if (c.typeName.empty()) throw WriteFailure{"a class has no type name"};
        EnsureLibrary();
        names.clear();
        types.clear();
        written.clear();
        for (const Member& member : c.members) {
            names.push_back(member.name);
            types.push_back(TypeOf(member));
            // The two lists differ only for Object slots. A date-time in a member declared Object
            // has Object in types, which makes MemberValue box it, while the header shows the
            // date-time's own slot type.
            written.push_back(types.back().binary == BinaryType::Object ? WrittenInObjectSlot(member.value)
                                                                        : types.back());
        }
        // The header describes all members before any value, so the values must follow in the
        // order of names and types.
        ClassHeader(id, c.typeName, false, MemberLayout{names, types}, written);
        // Member values only schedule other objects, so nothing below refills the buffers.
        for (std::size_t i = 0; i < c.members.size(); ++i) MemberValue(types[i], c.members[i].value);
    }

    // An explicit declaration decides the type and the value is only checked against it; FromValue
    // derives the type from the value. Null fits a String or Class declaration, which keeps its
    // declared type.
    MemberType TypeOf(const Member& member) {
        const Value& value = member.value;
        switch (member.declared.form) {
            case Declared::Form::Object: return MemberType::Of(BinaryType::Object);
            case Declared::Form::String:
                if (!value.IsNull() && !value.AsString()) Fail(member, "declared as string");
                return MemberType::Of(BinaryType::String);
            case Declared::Form::Class: {
                // Enumerations pass here as well as classes, since both have a user type name. For
                // null there is no name, hence the IsNull test before the comparison.
                const std::string* name = UserTypeName(value);
                if (!value.IsNull() && (!name || *name != member.declared.typeName)) {
                    Fail(member, "declared as " + member.declared.typeName);
                }
                return MemberType::Of(BinaryType::Class, member.declared.typeName);
            }
            case Declared::Form::FromValue: break;
        }
        switch (value.GetKind()) {
            // A null has no type to derive, so the slot falls back to Object.
            case Kind::Null: return MemberType::Of(BinaryType::Object);
            case Kind::Boolean: return MemberType::Primitive(PrimitiveType::Boolean);
            case Kind::Int32: return MemberType::Primitive(PrimitiveType::Int32);
            case Kind::Single: return MemberType::Primitive(PrimitiveType::Single);
            case Kind::DateTime: return MemberType::Primitive(PrimitiveType::DateTime);
            case Kind::String: return MemberType::Of(BinaryType::String);
            case Kind::Enum:
            case Kind::Class: return MemberType::Of(BinaryType::Class, *UserTypeName(value));
            case Kind::List: return MemberType::Of(BinaryType::SystemClass, ListTypeName(value.AsList()->elementType));
            case Kind::Dictionary: return StreamWriter::DictionaryInObjectSlot();
        }
        return MemberType::Of(BinaryType::Object);
    }

    [[noreturn]] static void Fail(const Member& member, const std::string& what) {
        throw WriteFailure{"member " + member.name + " is " + std::string(KindName(member.value.GetKind())) +
                           " but " + what};
    }

    // The accessors are dereferenced unchecked: TypeOf picks a primitive type only from the kind
    // of the same value.
    void Primitive(PrimitiveType type, const Value& value) {
        switch (type) {
            case PrimitiveType::Boolean: Boolean(*value.AsBoolean()); break;
            case PrimitiveType::Int32: Int32(*value.AsInt32()); break;
            case PrimitiveType::Single: Single(*value.AsSingle()); break;
            case PrimitiveType::DateTime: DateTimeValue(*value.AsDateTime()); break;
            default: throw WriteFailure{"unsupported primitive"};
        }
    }

    // The slot's type decides the form as much as the value does: an Int32 is written bare in a
    // primitive slot but boxed in an Object slot.
    void MemberValue(const MemberType& type, const Value& value) {
        if (type.binary == BinaryType::Primitive) {
            Primitive(type.primitive, value);
            return;
        }
        switch (value.GetKind()) {
            case Kind::Null: Null(); return;
            case Kind::String: String(*value.AsString()); return;
            // Only an object-typed slot holds a primitive outside the member layout.
            case Kind::Boolean: BoxedBoolean(*value.AsBoolean()); return;
            case Kind::Int32: BoxedInt32(*value.AsInt32()); return;
            case Kind::Single: BoxedSingle(*value.AsSingle()); return;
            case Kind::DateTime: BoxedDateTime(*value.AsDateTime()); return;
            case Kind::Enum:
                // A slot typed as the enumeration holds it in place, under an id from NestedId,
                // instead of a reference to a later object.
                if (type.binary == BinaryType::Class) {
                    Enum(NestedId(), value.AsEnum()->typeName, value.AsEnum()->value);
                } else {
                    // A boxed enumeration in an object slot is an object of its own.
                    ReferenceToNew(&WriteBoxedEnum, value.AsEnum());
                }
                return;
            case Kind::Class: ReferenceToNew(&WriteClass, value.AsClass()); return;
            case Kind::List: ReferenceToNew(&WriteList, value.AsList()); return;
            case Kind::Dictionary: ReferenceToNew(&WriteDictionary, value.AsDictionary()); return;
        }
    }

    // Parallel to the members of the class being written. The names are views into that class, so
    // they are good only until the next call of Class.
    std::vector<std::string_view> names;
    std::vector<MemberType> types;
    std::vector<MemberType> written;
};

}  // namespace

Writer::Writer(std::string libraryName) : libraryName(std::move(libraryName)) {}

// Each call builds its own GraphWriter, so ids and buffers never carry over between graphs.
Result<std::vector<std::uint8_t>> Writer::Write(const Value& root) const {
    try {
        GraphWriter out(libraryName);
        // The callback and the node's type must match, because the pointer loses its type on the
        // way.
        if (const Class* c = root.AsClass()) return out.Write(&GraphWriter::WriteClass, c);
        if (const List* l = root.AsList()) return out.Write(&GraphWriter::WriteList, l);
        if (const Dictionary* d = root.AsDictionary()) return out.Write(&GraphWriter::WriteDictionary, d);
        return Error{"the root must be a class, a list or a dictionary"};
    } catch (const WriteFailure& failure) {
        return Error{failure.message};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while writing"};
    }
}

}  // namespace Engine::Nrbf

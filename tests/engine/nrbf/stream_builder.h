/*
 * Builds serialized streams one record at a time, in the order of the calls, by appending to a
 * single byte sink. Calls can be chained, and nothing checks that ids exist, counts agree or an
 * end record follows, which lets a test write contradictions. After a class or array record the
 * caller must add the member values or elements itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf/byte_sink.h"
#include "engine/nrbf/wire_format.h"

namespace Testing {

// Writes raw records by hand, for streams that no formatter would write.
class StreamBuilder {
public:
    using RecordType = Engine::Nrbf::RecordType;
    using BinaryType = Engine::Nrbf::BinaryType;
    using PrimitiveType = Engine::Nrbf::PrimitiveType;

    struct MemberDef {
        std::string name;
        BinaryType binary;
        PrimitiveType primitive = PrimitiveType::Int32;
        std::string typeName;
    };

    StreamBuilder& Header(std::int32_t rootId) {
        Record(RecordType::SerializedStreamHeader);
        // After the root id come the header id, the major version 1 and the minor version 0.
        sink.I32(rootId);
        sink.I32(-1);
        sink.I32(1);
        sink.I32(0);
        return *this;
    }
    StreamBuilder& Library(std::int32_t id, const std::string& name = "Lib") {
        Record(RecordType::BinaryLibrary);
        sink.I32(id);
        sink.Text(name);
        return *this;
    }
    // A class record of library `libraryId` with its member layout; member values follow.
    StreamBuilder& Class(std::int32_t id, const std::string& name, const std::vector<MemberDef>& members,
                         std::int32_t libraryId = 2) {
        Record(RecordType::ClassWithMembersAndTypes);
        Layout(id, name, members, libraryId);
        // The class's own library id comes after the whole layout, which may already hold the same
        // id for members of the Class kind.
        sink.I32(libraryId);
        return *this;
    }
    StreamBuilder& SystemClass(std::int32_t id, const std::string& name, const std::vector<MemberDef>& members,
                               std::int32_t libraryId = 2) {
        Record(RecordType::SystemClassWithMembersAndTypes);
        // No library id ends this record; libraryId only serves members of the Class kind.
        Layout(id, name, members, libraryId);
        return *this;
    }
    StreamBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId) {
        Record(RecordType::ClassWithId);
        sink.I32(id);
        sink.I32(metadataId);
        return *this;
    }
    StreamBuilder& Reference(std::int32_t id) {
        Record(RecordType::MemberReference);
        sink.I32(id);
        return *this;
    }
    StreamBuilder& String(std::int32_t id, const std::string& text) {
        Record(RecordType::BinaryObjectString);
        sink.I32(id);
        sink.Text(text);
        return *this;
    }
    StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
    StreamBuilder& NullRun(std::int32_t count) {
        Record(RecordType::ObjectNullMultiple);
        sink.I32(count);
        return *this;
    }
    StreamBuilder& ClassArray(std::int32_t id, std::int32_t length, const std::string& elementType,
                              std::int32_t libraryId = 2) {
        Record(RecordType::BinaryArray);
        sink.I32(id);
        // The zero marks a single-dimension array and the 1 is its rank. The length is only a
        // claim: nothing compares it with the elements that follow.
        sink.U8(0);
        sink.I32(1);
        sink.I32(length);
        sink.U8(static_cast<std::uint8_t>(BinaryType::Class));
        sink.Text(elementType);
        sink.I32(libraryId);
        return *this;
    }
    // Writes a bare value, as primitive members have it, or one piece of a hand-made record.
    StreamBuilder& I32(std::int32_t v) {
        sink.I32(v);
        return *this;
    }
    StreamBuilder& U8(std::uint8_t v) {
        sink.U8(v);
        return *this;
    }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }

    // The reference points into this builder, so a chain that starts from a temporary must copy
    // the bytes within the same statement.
    const std::vector<std::uint8_t>& Bytes() const { return sink.bytes; }

private:
    void Layout(std::int32_t id, const std::string& name, const std::vector<MemberDef>& members, std::int32_t libraryId) {
        sink.I32(id);
        sink.Text(name);
        sink.I32(static_cast<std::int32_t>(members.size()));
        // Names, kinds and type details form three separate runs. For a list's _items, _size and
        // _version that is three names, then Class, Primitive, Primitive, then "Item[]" with its
        // library id and two Int32 tags.
        for (const MemberDef& m : members) sink.Text(m.name);
        for (const MemberDef& m : members) sink.U8(static_cast<std::uint8_t>(m.binary));
        for (const MemberDef& m : members) {
            if (m.binary == BinaryType::Primitive) sink.U8(static_cast<std::uint8_t>(m.primitive));
            if (m.binary == BinaryType::SystemClass) sink.Text(m.typeName);
            if (m.binary == BinaryType::Class) {
                sink.Text(m.typeName);
                sink.I32(libraryId);
            }
        }
    }
    StreamBuilder& Record(RecordType type) {
        sink.U8(static_cast<std::uint8_t>(type));
        return *this;
    }
    Engine::Nrbf::ByteSink sink;
};

}  // namespace Testing

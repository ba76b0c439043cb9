/*
 * Feeds the reader damaged and contradictory streams and expects an error value in return, not a
 * crash. Two tests start from good files, cutting them at every length or changing one byte at a
 * time. The others build records with StreamBuilder and match a fragment of the error message, so
 * a stream refused for an unrelated reason still fails the test. Rewording a reader message
 * therefore means changing the fragment here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/stream_builder.h"

namespace {

using namespace Engine::Nrbf;
using Testing::StreamBuilder;
using BT = StreamBuilder::BinaryType;
using PT = StreamBuilder::PrimitiveType;

std::vector<std::uint8_t> Fixture(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    // A file that cannot be opened gives an empty vector, not an error; the truncation test
    // notices because it first requires the whole file to be read.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> WrittenSample() {
    Class item{"Item", {}};
    item.Add("n", std::int32_t{1}).Add("kind", Enum{"Kind", 1}).Add("name", "x");
    Dictionary root;
    root.Set("list", List::Filled("Item", {item, item, Null{}}));
    root.Set("item", item);
    return *Writer("Lib").Write(root);
}

TEST(HostileInput, EveryTruncationIsAnErrorNotACrash) {
    for (const auto& bytes : {Fixture("nested.bin"), Fixture("boxed_values.bin"), WrittenSample()}) {
        ASSERT_TRUE(Reader::Read(bytes));
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            auto read = Reader::Read(std::span(bytes.data(), length));
            ASSERT_FALSE(read) << "a file cut at " << length << " bytes was accepted";
        }
    }
}

TEST(HostileInput, EveryFlippedByteIsReadOrRefusedCleanly) {
    const auto original = WrittenSample();
    for (std::size_t i = 0; i < original.size(); ++i) {
        // The masks change the lowest bit, the highest bit and all bits: a byte of 3 becomes 2,
        // 0x83 and 0xFC.
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            auto bytes = original;
            bytes[i] ^= flip;
            auto read = Reader::Read(bytes);  // either outcome is fine; the sanitizers watch the rest
            if (!read) {
                EXPECT_FALSE(read.GetError().message.empty());
            }
        }
    }
}

// A class "Node" with one member `next` declared as Node, so that references can chain.
StreamBuilder NodeStream(std::int32_t rootId) {
    StreamBuilder s;
    s.Header(rootId).Library(2);
    return s;
}
// Int32 is only a filler here, since the builder writes a primitive type for members of the
// Primitive kind alone.
const std::vector<StreamBuilder::MemberDef> NodeMembers = {{"next", BT::Class, PT::Int32, "Node"}};


struct HostileCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

std::vector<HostileCase> Cases() {
    std::vector<HostileCase> cases;
    cases.push_back({"empty file", {}, "ends early"});
    cases.push_back({"garbage", {'P', 'K', 3, 4, 0, 0}, "no stream header"});
    cases.push_back({"self reference", NodeStream(1).Class(1, "Node", NodeMembers).Reference(1).End().Bytes(), "cyclic"});
    // Node 1 points to 3 and 3 back to 1; ClassWithId(3, 1) reuses the layout that object 1 set
    // down.
    cases.push_back({"two-node cycle",
                     NodeStream(1).Class(1, "Node", NodeMembers).Reference(3).ClassWithId(3, 1).Reference(1).End().Bytes(),
                     "cyclic"});
    cases.push_back({"dangling reference", NodeStream(1).Class(1, "Node", NodeMembers).Reference(99).End().Bytes(),
                     "missing object 99"});
    cases.push_back({"missing root", NodeStream(7).Class(1, "Node", NodeMembers).Null().End().Bytes(), "root"});
    cases.push_back({"unknown metadata", NodeStream(1).ClassWithId(1, 42).End().Bytes(), "unknown metadata"});
    cases.push_back({"unknown library",
                     StreamBuilder().Header(1).Class(1, "Node", NodeMembers, 5).Null().End().Bytes(), "unknown library"});
    cases.push_back({"duplicate id",
                     NodeStream(1).Class(1, "Node", NodeMembers).Null().ClassWithId(1, 1).Null().End().Bytes(),
                     "appears twice"});
    // Spelled out in raw bytes because Class takes the count from its member vector and could not
    // claim 0x7FFFFFFF members.
    cases.push_back({"huge member count",
                     NodeStream(1).U8(5).I32(1).U8(1).U8('N').I32(0x7FFFFFFF).End().Bytes(), "member count"});
    // Each length byte carries seven bits, so FF FF FF 7F announces 2^28 - 1 = 268435455 bytes of
    // text, with only the end record behind it.
    cases.push_back({"huge string", NodeStream(1).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).End().Bytes(),
                     "ends early"});
    cases.push_back({"no end record", NodeStream(1).Class(1, "Node", NodeMembers).Null().Bytes(), "ends early"});
    cases.push_back({"unknown record", NodeStream(1).U8(0x42).End().Bytes(), "unexpected record type 66"});
    // The same fields as Header writes, with 2 in place of 1 as the major version.
    cases.push_back({"wrong version", StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Bytes(), "version"});

    // A chain of references deeper than any save file.
    StreamBuilder deep = NodeStream(1);
    deep.Class(1, "Node", NodeMembers).Reference(2);
    // The nodes lie side by side in the file, so the depth appears only when the references are
    // followed from 1 to 200.
    for (int id = 2; id < 200; ++id) deep.ClassWithId(id, 1).Reference(id + 1);
    deep.ClassWithId(200, 1).Null().End();
    cases.push_back({"deep reference chain", deep.Bytes(), "nests too deeply"});

    // Value types written in place, nested far deeper than any save file.
    StreamBuilder inlineDeep = NodeStream(1);
    inlineDeep.Class(1, "Node", NodeMembers);
    // With no references, each record is the "next" member of the one before it, so depth grows
    // during parsing itself. The expected text says "nest", not "nests", which tells this refusal
    // from the one above.
    for (int id = 2; id < 200; ++id) inlineDeep.ClassWithId(-id, 1);
    inlineDeep.Null().End();
    cases.push_back({"deep inline records", inlineDeep.Bytes(), "nest too deeply"});

    // Each node refers twice to the next: 2^40 values from a few hundred bytes.
    const std::vector<StreamBuilder::MemberDef> pair = {{"a", BT::Class, PT::Int32, "Pair"},
                                                        {"b", BT::Class, PT::Int32, "Pair"}};
    StreamBuilder bomb = NodeStream(1);
    bomb.Class(1, "Pair", pair).Reference(2).Reference(2);
    // Node k is reached along 2^(k-1) paths, so node 40 is reached 2^39 times and its two nulls
    // make 2^40 values. Forty levels must not count as too deep, or the size check would go
    // untested.
    for (int id = 2; id < 40; ++id) bomb.ClassWithId(id, 1).Reference(id + 1).Reference(id + 1);
    bomb.ClassWithId(40, 1).Null().Null().End();
    cases.push_back({"shared reference bomb", bomb.Bytes(), "larger than the file"});

    return cases;
}

TEST(HostileInput, RefusesMalformedStreamsWithAClearMessage) {
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto read = Reader::Read(c.bytes);
        ASSERT_FALSE(read);
        EXPECT_NE(read.GetError().message.find(c.message), std::string::npos) << read.GetError().Describe();
    }
}

TEST(HostileInput, AHugeNullRunInAListIsBoundedByTheFile) {
    // The list's backing array holds 2^31-1 slots in one null run, and its size claims them all.
    const std::vector<StreamBuilder::MemberDef> members = {{"_items", BT::Class, PT::Int32, "Item[]"},
                                                           {"_size", BT::Primitive, PT::Int32, ""},
                                                           {"_version", BT::Primitive, PT::Int32, ""}};
    StreamBuilder s;
    s.Header(1).Library(2).SystemClass(1, "System.Collections.Generic.List`1[[Item, Lib]]", members);
    // _size and _version are primitive members, so their values follow bare, without a record
    // type. The array comes after the list as a record of its own, and one short null run fills
    // its slots; a reader that made a value for every slot first could exhaust memory.
    s.Reference(2).I32(0x7FFFFFFF).I32(0).ClassArray(2, 0x7FFFFFFF, "Item").NullRun(0x7FFFFFFF).End();
    auto read = Reader::Read(s.Bytes());
    ASSERT_FALSE(read);
    EXPECT_NE(read.GetError().message.find("larger than the file"), std::string::npos) << read.GetError().Describe();
}

}  // namespace

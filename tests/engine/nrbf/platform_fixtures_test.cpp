/*
 * Holds the reader and the writer to files produced by the platform's own formatter. One table
 * pairs each file with the graph it should contain: the reader test compares what it read with
 * that graph, and the writer test compares the bytes it made with the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace {

using namespace Engine::Nrbf;

std::vector<std::uint8_t> Fixture(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Going through Set, not filling entries directly, gives the dictionary the hash size that the
// writer insists on.
Dictionary Dict(std::vector<Dictionary::Entry> entries) {
    Dictionary d;
    for (auto& entry : entries) d.Set(entry.key, entry.value);
    return d;
}

struct FixtureCase {
    const char* file;
    Value expected;
    // False for the two files whose root is a bare number or date.
    bool writerReproduces;
};

std::vector<FixtureCase> Cases() {
    Dictionary cleared;
    cleared.Set("gone", std::int32_t{1});
    // Emptying the entries directly leaves the other state that Set built up, so the result
    // differs from a fresh Dictionary; the clear itself counts as one more version.
    cleared.entries.clear();
    ++cleared.version;

    Dictionary nested = Dict({{"outer", Dict({{"inner", Dict({{"x", std::int32_t{-1}}})}, {"same", "shared"}})},
                              {"also", "shared"}});
    // These bring the total to 2 + 5 = 7 entries, which exactly fill a table of size 7.
    for (int i = 0; i < 5; ++i) nested.Set("k" + std::to_string(i), std::int32_t{i});

    return {
        {"empty_dictionary.bin", Dictionary{}, true},
        {"cleared_dictionary.bin", cleared, true},
        {"boxed_values.bin",
         Dict({{"int", std::int32_t{3}},
               {"float", 12.5f},
               {"local", DateTime{639000000000000000LL, DateTimeKind::Local}},
               {"text", "текст"},
               {"nothing", Null{}},
               {"utc", DateTime{1, DateTimeKind::Utc}},
               {"flag", true}}),
         true},
        {"date_first.bin", Dict({{"when", DateTime{5000, DateTimeKind::Unspecified}}, {"count", std::int32_t{5}}}),
         true},
        {"nested.bin", nested, true},
        {"root_int.bin", std::int32_t{42}, false},
        {"root_date.bin", DateTime{639000000000000000LL, DateTimeKind::Utc}, false},
    };
}

// Files written by mono's BinaryFormatter (see data/MakeFixtures.cs).
TEST(PlatformFixtures, ReaderTakesWhatThePlatformWrote) {
    for (const FixtureCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        auto read = Reader::Read(Fixture(c.file));
        ASSERT_TRUE(read) << read.GetError().Describe();
        EXPECT_TRUE(*read == c.expected);
    }
}

TEST(PlatformFixtures, WriterReproducesThePlatformByteForByte) {
    // The expected graphs hold no class or list, so this library name must not show up in the
    // output.
    Writer writer("Unused, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    for (const FixtureCase& c : Cases()) {
        if (!c.writerReproduces) continue;
        SCOPED_TRACE(c.file);
        auto written = writer.Write(c.expected);
        ASSERT_TRUE(written) << written.GetError().Describe();
        EXPECT_TRUE(*written == Fixture(c.file));
    }
}

}  // namespace

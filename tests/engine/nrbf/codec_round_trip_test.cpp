/*
 * Checks the Engine::Nrbf writer and reader against each other, and the growth rules the written
 * sizes depend on. One sample graph goes through Write, Read and Write again; its values are
 * probed after the read, and both byte sequences must match. Other tests look inside the bytes for
 * repeated layouts and null runs, or hand the writer graphs it must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/nrbf/dotnet_growth.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "engine/nrbf/wire_format.h"

namespace {

using namespace Engine::Nrbf;

const std::string Library = "Sample, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

// The remainders spread the cases: Item(3) gets kind 0 and label "odd", Item(4) gets kind 1 and no
// label. The label names its declared type because an absent value cannot show that the member
// holds a string.
Class Item(std::int32_t n) {
    Class item{"Item", {}};
    item.Add("n", n).Add("kind", Enum{"Kind", n % 3}).Add("label", n % 2 ? Value("odd") : Value(), Declared::String());
    return item;
}

Value SampleGraph() {
    std::vector<Value> items;
    for (int i = 0; i < 5; ++i) items.push_back(Item(i));
    items.push_back(Null{});  // a null item inside the list, not only past its end
    List list = List::Filled("Item", std::move(items));

    Class holder{"Holder", {}};
    // The values sit at the edges of their types: the smallest 32-bit integer, negative zero, NaN
    // and the largest tick count. "missing" declares its class because a null has none to show.
    holder.Add("flag", true)
        .Add("count", std::numeric_limits<std::int32_t>::min())
        .Add("ratio", -0.0f)
        .Add("nan", std::numeric_limits<float>::quiet_NaN())
        .Add("when", DateTime{DateTime::MaxTicks, DateTimeKind::Utc})
        .Add("items", list)
        .Add("first", Item(7), Declared::ClassNamed("Item"))
        .Add("missing", Null{}, Declared::ClassNamed("Item"))
        .Add("anything", std::int32_t{9}, Declared::Object());

    Dictionary inner;
    inner.Set("holder", holder);
    inner.Set("kind", Enum{"Kind", 2});  // a boxed enumeration is an object of its own
    Dictionary root;
    root.Set("inner", inner);
    root.Set("empty", Dictionary{});
    root.Set("text", "Ünïcödé и кириллица");
    return root;
}

TEST(CodecRoundTrip, EveryValueKindSurvivesWriteThenRead) {
    const Value graph = SampleGraph();
    auto bytes = Writer(Library).Write(graph);
    ASSERT_TRUE(bytes) << bytes.GetError().Describe();
    auto read = Reader::Read(*bytes);
    ASSERT_TRUE(read) << read.GetError().Describe();
    // Declarations are only compared where the file carries them; the graph itself must match.
    const Dictionary* inner = read->AsDictionary()->Find("inner")->AsDictionary();
    const Class* holder = inner->Find("holder")->AsClass();
    ASSERT_NE(holder, nullptr);
    // NaN is unequal to itself and -0.0f equals 0.0f, so plain comparison could not check these
    // two members.
    EXPECT_TRUE(std::isnan(*holder->Find("nan")->AsSingle()));
    EXPECT_TRUE(std::signbit(*holder->Find("ratio")->AsSingle()));
    const List* items = holder->Find("items")->AsList();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->items.size(), 6u);
    // Capacity starts at 4 and doubles, so five items and a null need 8.
    EXPECT_EQ(items->capacity, 8);
    EXPECT_TRUE(items->items[5].IsNull());
    EXPECT_EQ(*items->items[3].AsClass()->Find("kind"), Value(Enum{"Kind", 0}));

    auto again = Writer(Library).Write(*read);
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *bytes) << "a read graph must write back to the same bytes";
}

std::size_t Count(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    std::size_t count = 0;
    // Adding on the left, not subtracting on the right, keeps the unsigned sizes from wrapping
    // when the text is longer than the bytes.
    for (std::size_t i = 0; i + text.size() <= bytes.size(); ++i) {
        count += std::memcmp(bytes.data() + i, text.data(), text.size()) == 0 ? 1 : 0;
    }
    return count;
}

TEST(CodecWriter, WritesEachClassLayoutAndEachEqualStringOnce) {
    auto bytes = Writer(Library).Write(SampleGraph());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Count(*bytes, "Holder"), 1u);
    // Items 1, 3 and 7 all carry this label, so a single occurrence means the later ones refer
    // back to the first.
    EXPECT_EQ(Count(*bytes, "odd"), 1u);
    EXPECT_EQ(Count(*bytes, "value__"), 1u);
    // The library record, the list's own type name and the holder's declaration of it.
    EXPECT_EQ(Count(*bytes, Library), 3u);
    // One comparer object; its type is declared in the layout with pairs and in the one without.
    EXPECT_EQ(Count(*bytes, "GenericEqualityComparer"), 3u);
}

TEST(CodecWriter, EncodesNullRunsAsThePlatformDoes) {
    struct Case {
        std::int32_t items;
        std::int32_t capacity;
        std::vector<std::uint8_t> tail;  // what follows the last item reference in the array
    };
    // The unused slots are capacity minus items: 4 - 3 = 1 takes the single null record, 4 - 1 = 3
    // fits a one-byte count, and 512 - 1 = 511 = 0x1FF needs the four-byte count, low byte first.
    const std::vector<Case> cases = {
        {3, 4, {static_cast<std::uint8_t>(RecordType::ObjectNull)}},
        {1, 4, {static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256), 3}},
        {1, 512, {static_cast<std::uint8_t>(RecordType::ObjectNullMultiple), 0xFF, 0x01, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        std::vector<Value> items;
        for (int i = 0; i < c.items; ++i) items.push_back(Item(i));
        List list{"Item", std::move(items), c.items, c.capacity};
        Class holder{"Holder", {}};
        holder.Add("items", list);
        auto bytes = Writer(Library).Write(holder);
        ASSERT_TRUE(bytes);
        // The array header ends with its element type (Class, "Item") and the library id; then come
        // one 5-byte reference per item, then the null run.
        const std::vector<std::uint8_t> elementType = {4, 4, 'I', 't', 'e', 'm'};
        auto at = std::search(bytes->begin(), bytes->end(), elementType.begin(), elementType.end());
        ASSERT_NE(at, bytes->end());
        const std::size_t arrayElements = static_cast<std::size_t>(at - bytes->begin()) + elementType.size() + 4;
        const std::size_t tailStart = arrayElements + 5 * static_cast<std::size_t>(c.items);
        // std::equal takes its length from the expected tail and would read past a shorter output,
        // so the room is checked first.
        ASSERT_LE(tailStart + c.tail.size(), bytes->size());
        EXPECT_TRUE(std::equal(c.tail.begin(), c.tail.end(), bytes->begin() + static_cast<long>(tailStart)));
    }
}

TEST(CodecWriter, RefusesGraphsThePlatformCouldNotHaveWritten) {
    // Entries pushed straight into the vector bypass Set; that is how a dictionary comes to hold
    // an entry with no hash size for it, or the same key twice.
    Dictionary noBuckets;
    noBuckets.entries.push_back({"a", std::int32_t{1}});
    Dictionary repeated;
    repeated.Set("a", std::int32_t{1});
    repeated.entries.push_back({"a", std::int32_t{2}});
    Class mismatched{"Holder", {}};
    mismatched.Add("text", std::int32_t{1}, Declared::String());
    Class badDate{"Holder", {}};
    badDate.Add("when", DateTime{DateTime::MaxTicks + 1, DateTimeKind::Local});

    const std::vector<std::pair<const char*, Value>> cases = {
        {"root", std::int32_t{5}}, {"hash size", noBuckets}, {"repeats", repeated},
        {"declared", mismatched},  {"calendar", badDate},
    };
    for (const auto& [expected, graph] : cases) {
        auto bytes = Writer(Library).Write(graph);
        ASSERT_FALSE(bytes) << expected;
        EXPECT_NE(bytes.GetError().message.find(expected), std::string::npos) << bytes.GetError().message;
    }
}

TEST(DotNetGrowth, FollowsThePlatformTables) {
    // A table that is outgrown moves to the next listed prime at or above double its size: 3, 7,
    // 17, 37, 89, 197, 431. So 18 entries outgrow 17 slots, 2 * 17 = 34 leads to 37, and 200
    // entries outgrow 197.
    const std::vector<std::pair<std::int32_t, std::int32_t>> hashSizes = {
        {0, 0}, {1, 3}, {3, 3}, {4, 7}, {8, 17}, {18, 37}, {38, 89}, {80, 89}, {200, 431}};
    for (const auto& [count, size] : hashSizes) EXPECT_EQ(DictionaryHashSizeAfterAdds(count), size) << count;
    const std::vector<std::pair<std::int32_t, std::int32_t>> capacities = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {200, 256}};
    for (const auto& [count, capacity] : capacities) EXPECT_EQ(ListCapacityAfterAdds(count), capacity) << count;
    EXPECT_EQ(HashPrimeAtLeast(7199370), 7199371);  // past the table: the next suitable odd prime
}

}  // namespace

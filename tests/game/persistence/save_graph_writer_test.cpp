/*
 * Holds WriteSaveGraph to the exact bytes that the general codec gives for the same graph. Cases
 * supplies the graphs; for each one the direct result is compared with ThroughValues, which
 * converts the graph to a value tree and writes that. A second test covers graphs that cannot be
 * written and expects an error with a fixed text instead of bytes.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/writer.h"
#include "game/persistence/save_graph.h"
#include "tests/game/persistence/reference_village.h"

namespace {

// The general codec's bytes for the graph as values: the reference the direct writer must match.
std::vector<std::uint8_t> ThroughValues(const SaveGraph& graph) {
    auto root = SaveGraphToValue(graph);
    EXPECT_TRUE(root);
    auto bytes = Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(*root);
    EXPECT_TRUE(bytes) << bytes.GetError().Describe();
    // A failed write yields no bytes, so the size comparison in the caller fails too.
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Makes a list of exactly count units, dropping the one that a fresh record starts with. Odd units
// have a layer name and even ones a null, so strings and nulls alternate.
AllUnitsSave Units(int count) {
    AllUnitsSave all;
    all.units.clear();
    for (int i = 0; i < count; ++i) {
        UnitSave unit;
        unit.serialNumber = i;
        unit.layerName = i % 2 ? std::optional<std::string>("Units") : std::nullopt;
        all.units.push_back(unit);
    }
    return all;
}

// Graphs whose bytes hang on the formatter's finer rules: shared empty arrays, null runs of each
// length, ids skipped by repeated lookups (empty dictionaries in a row, a key equal to a string
// before it), layouts redeclared when a dictionary gains pairs, repeated identifiers and keys.
std::vector<std::pair<const char*, SaveGraph>> Cases() {
    std::vector<std::pair<const char*, SaveGraph>> cases;
    cases.emplace_back("reference village", Testing::ReferenceVillage());
    cases.emplace_back("nothing", SaveGraph{});

    SaveGraph empties;
    // Two empty entities in a row, then one with a component, then another empty one, so empty
    // dictionaries come both next to each other and after a filled one.
    empties.Set("a");
    empties.Set("b");
    empties.Set("c").Set("Units", std::int32_t{1});
    empties.Set("d");
    cases.emplace_back("empty entities", empties);

    SaveGraph lists;
    // The counts lie below, at and just above four, the capacity that a list of two units is
    // given, and 260 is more than one byte can count.
    for (int count : {0, 1, 4, 5, 0, 260, 3}) lists.Set("units" + std::to_string(count)).Set("Holder", Units(count));
    cases.emplace_back("unit lists", lists);

    SaveGraph strings;
    // The same text serves as entity identifier, component key and string member, so a writer that
    // shares strings has to recognise it in each of these places.
    PlayerSave hero;
    hero.skinName = "Units";
    strings.Set("Units").Set("Units", hero);
    strings.Set("skins").Set("Units", WarriorsSkinNamesSave{"Units", "Units"});
    strings.Set("when").Set("Units", Engine::Nrbf::DateTime{0, Engine::Nrbf::DateTimeKind::Utc});
    cases.emplace_back("equal strings", strings);

    SaveGraph repeated;
    // Pushed directly because Set would merge the equal identifiers and keys into one entry, and
    // here both must reach the writer.
    repeated.entities.push_back({"wallet", true, {}, {{"Wallet", WalletSave{1, 2, 3, 4}, {}}}});
    // The second key holds a bare float after a record, so the repeated key also changes the kind
    // of its state.
    repeated.entities.push_back({"wallet", true, {}, {{"Wallet", WalletSave{5, 6, 7, 8}, {}}, {"Wallet", 2.5f, {}}}});
    cases.emplace_back("repeated names", repeated);
    return cases;
}

TEST(SaveGraphWriter, GivesTheGeneralCodecsBytesForEveryGraph) {
    for (const auto& [name, graph] : Cases()) {
        SCOPED_TRACE(name);
        auto direct = WriteSaveGraph(graph);
        ASSERT_TRUE(direct) << direct.GetError().Describe();
        const std::vector<std::uint8_t> expected = ThroughValues(graph);
        // Sizes first, so that the loop below cannot run past the end of the direct result.
        ASSERT_EQ(direct->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ((*direct)[i], expected[i]) << "at byte " << i;
    }
}

TEST(SaveGraphWriter, RefusesWhatTheFileCannotHold) {
    SaveGraph stateless;
    // A component without a state is what a read leaves behind for an unknown record, and there is
    // nothing to write for it.
    stateless.entities.push_back({"hero", true, {}, {{"Player", std::nullopt, {}}}});
    SaveGraph badDate;
    // One tick past the largest allowed value, the first one that has to be refused.
    badDate.Set("offline").Set("Clock", Engine::Nrbf::DateTime{Engine::Nrbf::DateTime::MaxTicks + 1, {}});
    const std::vector<std::pair<SaveGraph, std::string>> cases = {
        {stateless, "component Player of hero has no state"},
        {badDate, "a date-time has ticks outside the calendar"},
    };
    for (const auto& [graph, message] : cases) {
        auto bytes = WriteSaveGraph(graph);
        ASSERT_FALSE(bytes) << message;
        EXPECT_EQ(bytes.GetError().message, message);
    }
}

}  // namespace

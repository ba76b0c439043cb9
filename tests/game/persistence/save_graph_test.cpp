/*
 * Checks what a caller of WriteSaveGraph and ReadSaveGraph can rely on. A graph survives the round
 * trip; a file that is no save gives a single error for the whole read; a bad entity or component
 * inside a valid file is reported on that entity or component while its neighbours stay readable.
 * Inputs that the typed graph would not produce are assembled as values and written with WriteRaw.
 * The last test needs no file and covers how Set treats names that are already present.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/writer.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/save_record_codec.h"
#include "tests/game/persistence/reference_village.h"

namespace {

using Engine::Nrbf::Dictionary;
using Engine::Nrbf::Value;

// Writes any value as the root, even one that is no dictionary, and expects the write itself to
// succeed.
std::vector<std::uint8_t> WriteRaw(const Value& root) {
    return *Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(root);
}

TEST(SaveGraph, TheReferenceVillageSurvivesWriteThenRead) {
    const SaveGraph village = Testing::ReferenceVillage();
    auto bytes = WriteSaveGraph(village);
    ASSERT_TRUE(bytes);
    auto read = ReadSaveGraph(*bytes);
    ASSERT_TRUE(read) << read.GetError().Describe();
    // After the count, single spots are checked that are easily lost on the way: a list's length,
    // a null string, Cyrillic text and an entity without components.
    ASSERT_EQ(read->entities.size(), village.entities.size());
    const SavedComponent* units = read->Find("units")->Find("AllUnitsSaveHolder");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(std::get<AllUnitsSave>(*units->state).units.size(), 9u);
    EXPECT_FALSE(std::get<WarriorsSkinNamesSave>(*read->Find("skins")->Find("WarriorsSkinNameHolder")->state).knightSkin);
    EXPECT_EQ(std::get<PlayerSave>(*read->Find("hero")->Find("Player")->state).skinName, "рыцарь-герой");
    EXPECT_TRUE(read->Find("empty")->components.empty());
    // Finding the entity at all shows that a Cyrillic identifier comes back unchanged.
    EXPECT_TRUE(read->Find("деревня")->isDictionary);
}

TEST(SaveGraph, AnEmptyRootIsAValidSaveWithNothingInIt) {
    auto bytes = WriteSaveGraph(SaveGraph{});
    ASSERT_TRUE(bytes);
    auto read = ReadSaveGraph(*bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->entities.empty());
}

TEST(SaveGraph, AFileThatIsNotASaveIsOneError) {
    // A sound record, but it stands where the dictionary of entities belongs.
    Engine::Nrbf::Class record = *SaveRecordCodec::ToValue(WalletSave{}).AsClass();
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {{}, "ends early"},
        {{'h', 'e', 'l', 'l', 'o'}, "no stream header"},
        {WriteRaw(record), "the root is a class, not a dictionary"},
    };
    for (const auto& [bytes, message] : cases) {
        auto read = ReadSaveGraph(bytes);
        ASSERT_FALSE(read) << message;
        // Looks for the text inside the message, so the reader may add details round it.
        EXPECT_NE(read.GetError().message.find(message), std::string::npos) << read.GetError().message;
    }
}

TEST(SaveGraph, ProblemsStayWithTheirEntityOrComponent) {
    // A class name that no save record has, without members, so the name alone must cause the
    // error.
    Engine::Nrbf::Class stranger{"DragonSave", {}};
    Dictionary hero;
    hero.Set("Player", SaveRecordCodec::ToValue(PlayerSave{}));
    hero.Set("Dragon", stranger);
    // A shop record under the key of a wallet, to show that the record's class decides how it is
    // read.
    hero.Set("Wallet", SaveRecordCodec::ToValue(ShopSave{}));
    Dictionary root;
    root.Set("hero", hero);
    root.Set("broken", std::int32_t{5});
    root.Set("gone", Value());

    auto read = ReadSaveGraph(WriteRaw(root));
    // The read as a whole succeeds although two entities and one component in it are unusable.
    ASSERT_TRUE(read) << read.GetError().Describe();
    const SavedEntity* saved = read->Find("hero");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Find("Player")->state.has_value());
    EXPECT_FALSE(saved->Find("Dragon")->state.has_value());
    // The component is kept with its key and an error in place of a state, so a caller can tell it
    // from one that was absent.
    EXPECT_EQ(saved->Find("Dragon")->error, "unknown record class DragonSave");
    // The key decides nothing about the record; which component takes which record is the game's.
    EXPECT_TRUE(std::holds_alternative<ShopSave>(*saved->Find("Wallet")->state));
    EXPECT_FALSE(read->Find("broken")->isDictionary);
    EXPECT_EQ(read->Find("broken")->error, "the entity holds a Int32, not a dictionary");
    EXPECT_FALSE(read->Find("gone")->isDictionary);
}

TEST(SaveGraph, ARepeatedIdentifierOrKeyKeepsTheLaterState) {
    SaveGraph graph;
    graph.Set("wallet").Set("Wallet", WalletSave{1, 0, 0, 0});
    // Set hands back the entity that already has this identifier, so no second wallet is added.
    graph.Set("wallet").Set("Wallet", WalletSave{2, 0, 0, 0});
    // Replaces the state once more, now through the entity itself: the gold goes from 1 to 2 to 3
    // and the count of components stays at one.
    graph.entities.back().Set("Wallet", WalletSave{3, 0, 0, 0});
    ASSERT_EQ(graph.entities.size(), 1u);
    ASSERT_EQ(graph.entities[0].components.size(), 1u);
    EXPECT_EQ(std::get<WalletSave>(*graph.entities[0].components[0].state).gold, 3);
}

}  // namespace

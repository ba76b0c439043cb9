/*
 * Pins down the contract between the save records in memory and the classes in the file. The first
 * tests fix the values of freshly made records and the numbers of the enumerations. The next ones
 * turn a record into a value, check or damage that value and read it back with
 * SaveRecordCodec::FromValue, which matches members by name, checks their types and describes a
 * failure as a path to the member. The final test covers SaveStateFromValue, which has to find out
 * by itself which kind of state it was given.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/persistence/record_schema.h"
#include "game/persistence/save_record_codec.h"
#include "game/persistence/save_state.h"

namespace {

TEST(SaveRecords, FreshRecordsHoldTheNewGameValues) {
    // The expected values are spelled out rather than taken from the code, so a changed default
    // fails here before it alters what a new game starts with.
    const UnitSave unit;
    EXPECT_EQ(unit.currentRole, UnitRole::Unemployed);
    EXPECT_EQ(unit.currentActivity, ActivityName::Job);
    EXPECT_EQ(unit.lastActivity, ActivityName::Undefined);
    EXPECT_EQ(unit.layerName, "Units");
    EXPECT_EQ(unit.faceDirection, -1);
    EXPECT_EQ(unit.lastRowCoord, 1.7f);
    EXPECT_EQ(unit.placeInSquadIndex, -1);
    EXPECT_EQ(unit.roleProviderBuildingID, -1);
    EXPECT_EQ(unit.builderJobTargetID, -1);

    // The list starts with one unit whose values differ from a plain UnitSave: it is a knight, not
    // unemployed, and has already reached the campfire.
    const AllUnitsSave all;
    ASSERT_EQ(all.units.size(), 1u);
    EXPECT_EQ(all.units[0].currentRole, UnitRole::Knight);
    EXPECT_EQ(all.units[0].level, 1);
    EXPECT_EQ(all.units[0].serialNumber, 1);
    EXPECT_TRUE(all.units[0].reachedCampfire);
    EXPECT_EQ(all.units[0].unitPosition, SerializableVector(0.5f, 1.7f, 0.0f));
    EXPECT_EQ(SerialNumbersSave{}.knightNumber, 2);  // the next knight after the first

    const PlayerSave player;
    EXPECT_EQ(player.position, SerializableVector(-30.0f, 1.0f, 0.0f));
    EXPECT_EQ(player.faceDirection, 1);
    EXPECT_EQ(player.skinName, "main");
    EXPECT_EQ(CampfireSave{}._state, BuildState::MaxLevel);
    EXPECT_EQ(BuildingSave{}._state, BuildState::NotAvailable);
    EXPECT_EQ(OfferSave{}.currentSlot, -1);
    EXPECT_EQ(KitchenSave{}.nextMealIndex, 1);
    EXPECT_TRUE(KitchenSave{}.canCookNewFood);
    EXPECT_FALSE(WarriorsSkinNamesSave{}.knightSkin.has_value());
}

TEST(SaveRecords, SharedEnumerationsKeepTheirNumbers) {
    // The file holds an enumeration as its type name and a number, so inserting or moving a member
    // would give old saves another meaning.
    EXPECT_EQ(static_cast<int>(BuildState::MaxLevel), 4);
    EXPECT_EQ(static_cast<int>(ActivityName::ReturnFromBattle), 7);
    EXPECT_EQ(static_cast<int>(UnitRole::Wizard), 9);
    EXPECT_EQ(EnumMemberName(UnitRole::RockCrasher), "RockCrasher");
    EXPECT_EQ(EnumFromName<BuildState>("Finished"), BuildState::Finished);
    // A number without a member gives no name instead of a wrong one.
    EXPECT_FALSE(EnumMemberName(static_cast<BuildState>(17)).has_value());
}

// Requires a value that holds a class; the pointer is not checked.
Engine::Nrbf::Class& AsClass(Engine::Nrbf::Value& value) { return *value.AsClass(); }

TEST(SaveRecords, RecordsMapToClassesWithTheFileNamesInOrder) {
    Engine::Nrbf::Value value = SaveRecordCodec::ToValue(PlayerSave{});
    const Engine::Nrbf::Class& player = AsClass(value);
    EXPECT_EQ(player.typeName, "PlayerSave");
    std::vector<std::string> names;
    for (const auto& member : player.members) names.push_back(member.name);
    // The spelling retreratPosition is the name in the file. Correcting it in the record would
    // make existing saves unreadable, as the test of renamed fields shows.
    EXPECT_EQ(names, (std::vector<std::string>{"position", "hasFood", "retreratPosition", "isInEnemyArea",
                                               "faceDirection", "skinName"}));
    EXPECT_EQ(player.Find("position")->AsClass()->typeName, "SerializableVector");
}

TEST(SaveRecords, ReadingMatchesMembersByNameAndIgnoresExtraOnes) {
    Engine::Nrbf::Value value = SaveRecordCodec::ToValue(WalletSave{1, 2, 3, 4});
    auto& members = AsClass(value).members;
    // With the first and last members exchanged, reading by position would give 4, 2, 3, 1.
    std::swap(members[0], members[3]);
    AsClass(value).Add("addedLater", true);
    WalletSave wallet;
    std::string error;
    ASSERT_TRUE(SaveRecordCodec::FromValue(value, wallet, error)) << error;
    EXPECT_EQ(wallet, (WalletSave{1, 2, 3, 4}));
}

TEST(SaveRecords, ARenamedOrRetypedFieldMakesTheRecordUnreadable) {
    struct Case {
        const char* field;
        std::function<void(Engine::Nrbf::Class&)> change;
        const char* message;
    };
    // The changes pick members by index in the file order fixed above: 0 is position, 2
    // retreratPosition, 4 faceDirection and 5 skinName.
    const std::vector<Case> cases = {
        {"retreratPosition", [](auto& c) { c.members[2].name = "retreatPosition"; },
         "PlayerSave.retreratPosition: missing"},
        {"faceDirection", [](auto& c) { c.members[4].value = 1.0f; },
         "PlayerSave.faceDirection: expected Int32, found Single"},
        {"position.y", [](auto& c) { c.members[0].value.AsClass()->members[1].value = true; },
         "PlayerSave.position.y: expected Single, found Boolean"},
        {"skinName", [](auto& c) { c.members[5].value = std::int32_t{3}; },
         "PlayerSave.skinName: expected String, found Int32"},
        {"position", [](auto& c) { c.members[0].value = Engine::Nrbf::Value(); },
         "PlayerSave.position: expected SerializableVector, found null"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so exactly one thing is wrong with it and the message can
        // be matched whole.
        Engine::Nrbf::Value value = SaveRecordCodec::ToValue(PlayerSave{});
        c.change(AsClass(value));
        PlayerSave player;
        std::string error;
        EXPECT_FALSE(SaveRecordCodec::FromValue(value, player, error)) << c.field;
        EXPECT_EQ(error, c.message);
    }
}

TEST(SaveRecords, EnumerationsAndUnitListsAreCheckedByTypeName) {
    AllUnitsSave all;
    // The record starts with one unit, so this is the second, at index 1, and the expected path
    // names units[1].
    all.units.push_back(UnitSave{});
    Engine::Nrbf::Value value = SaveRecordCodec::ToValue(all);
    auto* list = AsClass(value).members[1].value.AsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->elementType, "UnitSave");
    // The capacity is saved apart from the number of items: two units sit in a list with room for
    // four.
    EXPECT_EQ(list->capacity, 4);
    // Only the type name is foreign here. The number 3 also exists in UnitRole, so a check of the
    // number alone would let it through.
    list->items[1].AsClass()->members[12].value = Engine::Nrbf::Enum{"ActivityName", 3};  // currentRole
    AllUnitsSave read;
    std::string error;
    EXPECT_FALSE(SaveRecordCodec::FromValue(value, read, error));
    EXPECT_EQ(error, "AllUnitsSave.units[1].currentRole: expected UnitRole, found ActivityName");
}

// A value that is no known state must give an error that names what was found, whether it is a
// class, a string, a null or an enumeration.
TEST(SaveStates, UnknownClassesAndOtherKindsAreErrorsNotCrashes) {
    Engine::Nrbf::Class stranger{"DragonSave", {}};
    stranger.Add("wings", std::int32_t{2});
    const std::vector<std::pair<Engine::Nrbf::Value, std::string>> cases = {
        {stranger, "unknown record class DragonSave"},
        {Engine::Nrbf::Value("text"), "unexpected String"},
        {Engine::Nrbf::Value(), "unexpected null"},
        {Engine::Nrbf::Enum{"BuildState", 1}, "unexpected enumeration BuildState"},
    };
    for (const auto& [value, message] : cases) {
        auto state = SaveStateFromValue(value);
        ASSERT_FALSE(state) << message;
        EXPECT_EQ(state.GetError().message, message);
    }
    // A bare integer is a valid state on its own, with no record class round it.
    auto boxed = SaveStateFromValue(std::int32_t{3});
    ASSERT_TRUE(boxed);
    EXPECT_EQ(std::get<std::int32_t>(*boxed), 3);
    EXPECT_EQ(SaveStateTypeName(*boxed), "Int32");
}

}  // namespace

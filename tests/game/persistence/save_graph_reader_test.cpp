/*
 * Holds ReadSaveGraph to the outcome of the general codec, which first decodes the bytes into a
 * tree of values and then turns that tree into a SaveGraph. Each test produces bytes and passes
 * them to ExpectSameOutcome, which runs both routes and compares success, entities, components,
 * errors and states. The bytes come from a village altered in its value tree, from a valid file
 * with flipped bytes or a cut end, and from a stored file. Failing on bad input is fine here as
 * long as both routes fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/save_record_codec.h"
#include "tests/game/persistence/reference_village.h"

namespace {

using Engine::Nrbf::Class;
using Engine::Nrbf::Dictionary;
using Engine::Nrbf::Value;

// What the general codec makes of the file: the outcome the reader of records in place must match.
SaveResult<SaveGraph> ThroughValues(std::span<const std::uint8_t> bytes) {
    // Either stage can fail, on the byte stream or on the shape of the root, and both kinds of
    // failure come back as the one error of the result.
    auto root = Engine::Nrbf::Reader::Read(bytes);
    if (!root) return root.GetError();
    return SaveGraphFromValue(*root);
}

// The ASSERT macros leave only this function when they fail, so a caller that loops has to ask
// HasFatalFailure if it wants to stop.
void ExpectSameOutcome(std::span<const std::uint8_t> bytes) {
    const auto expected = ThroughValues(bytes);
    const auto actual = ReadSaveGraph(bytes);
    // The message is built only on a mismatch. If the general codec succeeded, the direct reader
    // must have failed and its error is shown; otherwise the general codec's error is.
    ASSERT_EQ(expected.Ok(), actual.Ok()) << (expected ? actual.GetError().Describe() : expected.GetError().Describe());
    // Both routes failed, which counts as agreement; the two error texts are not compared.
    if (!expected) return;
    // Sizes are asserted before the loops because entities and components are then paired by
    // index, so their order has to match as well.
    ASSERT_EQ(expected->entities.size(), actual->entities.size());
    for (std::size_t i = 0; i < expected->entities.size(); ++i) {
        const SavedEntity& e = expected->entities[i];
        const SavedEntity& a = actual->entities[i];
        EXPECT_EQ(e.identifier, a.identifier);
        EXPECT_EQ(e.isDictionary, a.isDictionary);
        EXPECT_EQ(e.error, a.error);
        ASSERT_EQ(e.components.size(), a.components.size()) << e.identifier;
        for (std::size_t k = 0; k < e.components.size(); ++k) {
            EXPECT_EQ(e.components[k].key, a.components[k].key);
            EXPECT_EQ(e.components[k].error, a.components[k].error) << e.identifier;
            // Must hold before the states are dereferenced below, since one side could otherwise
            // be empty.
            ASSERT_EQ(e.components[k].state.has_value(), a.components[k].state.has_value());
            // Compared as values, whose floats compare by bits: a damaged float may be a NaN.
            if (e.components[k].state) {
                EXPECT_TRUE(SaveStateToValue(*e.components[k].state) == SaveStateToValue(*a.components[k].state))
                    << e.identifier << " " << e.components[k].key;
            }
        }
    }
}

std::vector<std::uint8_t> Written(const Value& root) {
    return *Engine::Nrbf::Writer(std::string(SaveLibraryName)).Write(root);
}

// The village as a value tree, whose members can be changed in ways that the typed records do not
// allow.
Value Village() { return *SaveGraphToValue(Testing::ReferenceVillage()); }

// Records whose shape differs from the schema in each way the general codec tells apart: members
// reordered, extra or missing, of another type or boxed, classes renamed, lists of nulls or of
// another class, enumerations of another type, non-dictionary entities and roots.
std::vector<std::pair<const char*, Value>> OddGraphs() {
    // Each change edits the root dictionary in place. In it entries[0] is the wallet entity, whose
    // own entries[0] is the Wallet record.
    std::vector<std::pair<const char*, std::function<void(Dictionary&)>>> changes = {
        {"reordered", [](Dictionary& root) {
             auto& wallet = root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->members;
             // Swaps the first and last of four members, so a reader that goes by position would
             // mix up two amounts.
             std::swap(wallet[0], wallet[3]);
         }},
        {"extra member", [](Dictionary& root) {
             root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->Add("addedLater", true);
         }},
        {"missing member", [](Dictionary& root) {
             root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->members.pop_back();
         }},
        {"retyped member", [](Dictionary& root) {
             root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->members[1].value = 2.0f;
         }},
        {"boxed member", [](Dictionary& root) {
             auto& member = root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->members[1];
             // The integer itself stays the same; only its declared type becomes object, which
             // makes the file carry it boxed.
             member.declared = Engine::Nrbf::Declared::Object();
         }},
        {"renamed class", [](Dictionary& root) {
             root.entries[0].value.AsDictionary()->entries[0].value.AsClass()->typeName = "PurseSave";
         }},
        {"unit list of nulls", [](Dictionary& root) {
             for (auto& entity : root.entries) {
                 for (auto& component : entity.value.AsDictionary()->entries) {
                     // Null for components that are not records, such as the bare float of the
                     // spawner, so it is tested before use.
                     auto* all = component.value.AsClass();
                     // Member 1 is the unit list. The list without units is passed over because it
                     // has no first item to replace.
                     if (all && all->typeName == "AllUnitsSave" && !all->members[1].value.AsList()->items.empty()) {
                         all->members[1].value.AsList()->items[0] = Value();
                     }
                 }
             }
         }},
        {"list of other class", [](Dictionary& root) {
             // Built by hand because AllUnitsSave can hold nothing but units: the class and member
             // names fit, the element type does not.
             Class holder{"AllUnitsSave", {}};
             holder.Add("squadQuantity", std::int32_t{1});
             holder.Add("units", Engine::Nrbf::List::Filled("WalletSave", {SaveRecordCodec::ToValue(WalletSave{})}));
             root.entries[0].value.AsDictionary()->Set("Units", holder);
         }},
        {"enumeration of other type", [](Dictionary& root) {
             auto& castle = root.entries[1].value.AsDictionary()->entries[0].value;  // a BuildingSave
             castle.AsClass()->members[0].value = Engine::Nrbf::Enum{"UnitRole", 1};
         }},
        {"entity of other kind", [](Dictionary& root) {
             // Three entities that are not dictionaries: a number, a null and a list.
             root.Set("broken", std::int32_t{5});
             root.Set("gone", Value());
             root.Set("listed", Engine::Nrbf::List::Filled("WalletSave", {}));
         }},
    };
    std::vector<std::pair<const char*, Value>> graphs;
    for (auto& [name, change] : changes) {
        // Every change starts from its own village, so the alterations do not add up.
        Value village = Village();
        change(*village.AsDictionary());
        graphs.emplace_back(name, std::move(village));
    }
    // These two roots are not dictionaries, so they cannot be made by a change that takes one and
    // are added directly.
    graphs.emplace_back("root of a record", SaveRecordCodec::ToValue(WalletSave{}));
    graphs.emplace_back("root of a list", Engine::Nrbf::List::Filled("WalletSave", {}));
    return graphs;
}

TEST(SaveGraphReader, MatchesTheGeneralCodecOnRecordsOfEveryShape) {
    for (const auto& [name, graph] : OddGraphs()) {
        SCOPED_TRACE(name);
        ExpectSameOutcome(Written(graph));
    }
}

TEST(SaveGraphReader, MatchesTheGeneralCodecOnDamagedFiles) {
    const auto original = *WriteSaveGraph(Testing::ReferenceVillage());
    const std::uint8_t flips[] = {0x01, 0x80, 0xFF};
    // Samples every 17th byte and cycles through the masks: byte 0 has its lowest bit flipped,
    // byte 17 its highest, byte 34 all eight, and byte 51 starts the cycle again.
    for (std::size_t i = 0; i < original.size(); i += 17) {
        auto bytes = original;
        bytes[i] ^= flips[(i / 17) % 3];
        SCOPED_TRACE(i);
        ExpectSameOutcome(bytes);
        // Stops at the first damaged file on which the outcomes part, rather than reporting the
        // same cause for many offsets.
        if (HasFatalFailure()) return;
    }
    // Cuts the file to 0, 97, 194 and so on bytes, so the end falls at many different places
    // within the records.
    for (std::size_t length = 0; length < original.size(); length += 97) {
        ExpectSameOutcome(std::span(original.data(), length));
    }
}

TEST(SaveGraphReader, MatchesTheGeneralCodecOnThePlatformsFile) {
    // Found relative to this source file, so the test does not depend on the working directory but
    // needs the source tree at run time.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "mono_village.sav";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened gives no bytes, and both readers would then agree on an error
    // and the test would pass without checking anything.
    ASSERT_FALSE(bytes.empty());
    ExpectSameOutcome(bytes);
}

}  // namespace

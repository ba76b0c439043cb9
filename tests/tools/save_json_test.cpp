/*
 * Checks the conversion between save graphs and JSON at two levels: first the library calls
 * directly, then the command line tool as a separate process. Round trips are compared by bits or
 * by encoded bytes, because equal-looking values could still change a save. The refusal cases
 * check the message as well as the failure, since it has to lead a person to the faulty field.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "tests/game/persistence/reference_village.h"
#include "game/persistence/save_json.h"

namespace {

using SaveJson::Json;

// Float comparison would not do here: 0.0 equals -0.0, and a NaN is unequal even to itself. The
// bit patterns tell the zeros apart and let a NaN match.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(SaveJson, FloatsReadBackToTheSameBits) {
    std::vector<float> values = {0.0f, -0.0f, 1.7f, 0.1f, 12.5f, 3.4e38f, 1e-45f, -1e-7f,
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    // The fixed seed gives the same patterns on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Any 32-bit pattern is a float. About one in 256 has all exponent bits set, so some 78 of
        // the 20000 are NaNs or infinities, and the NaNs must keep their payload bits.
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (float value : values) {
        // Through text, as the tool prints and parses it.
        const Json parsed = Json::parse(SaveJson::FloatToJson(value).dump());
        float back = 0;
        ASSERT_TRUE(SaveJson::FloatFromJson(parsed, back)) << parsed.dump();
        ASSERT_EQ(Bits(back), Bits(value)) << parsed.dump();
    }
    // Reading back exactly is not enough: widened to double, 1.7f is about 1.7000000477, but the
    // text has to stay the short form that a person would type.
    EXPECT_EQ(SaveJson::FloatToJson(1.7f).dump(), "1.7");
}

TEST(SaveJson, TheReferenceVillageSurvivesJsonBothWays) {
    const SaveGraph village = Testing::ReferenceVillage();
    auto json = SaveJson::FromGraph(village);
    ASSERT_TRUE(json) << json.GetError().message;
    // Going through text also covers what printing and parsing do to the values, which handing
    // over the JSON object would skip.
    auto graph = SaveJson::ToGraph(Json::parse((*json).dump()));
    ASSERT_TRUE(graph) << graph.GetError().message;
    // Both graphs are encoded again and the bytes compared, so a difference that would reach the
    // save file counts.
    EXPECT_EQ(*WriteSaveGraph(*graph), *WriteSaveGraph(village));
}

TEST(SaveJson, UsesTheDocumentedForms) {
    auto json = SaveJson::FromGraph(Testing::ReferenceVillage());
    ASSERT_TRUE(json);
    // A component that is a single value carries its type beside it, as a bare JSON number would
    // not tell Int32 from Single.
    EXPECT_EQ((*json)["tutorial"]["Vastholm.Tutorial.TutorialController"], Json::parse(R"({"$type":"Int32","value":3})"));
    EXPECT_EQ((*json)["spawner"]["UnitSpawner"], Json::parse(R"({"$type":"Single","value":12.5})"));
    EXPECT_EQ((*json)["offline"]["OfflineTimeAccomplisher"],
              Json::parse(R"({"$type":"DateTime","ticks":639000000000000000,"kind":"Local"})"));
    EXPECT_EQ((*json)["castle"]["Castle"]["_state"], "Finished");
    EXPECT_TRUE((*json)["units"]["AllUnitsSaveHolder"]["units"].is_array());
    EXPECT_EQ((*json)["skins"]["WarriorsSkinNameHolder"]["knightSkin"], nullptr);
    // The class name comes first, ahead of the fields it explains.
    EXPECT_EQ((*json)["castle"]["Castle"].begin().key(), "$class");
}

TEST(SaveJson, RefusesAnythingElseNamingWhere) {
    // Each pair is an input and a part of the message it must produce. All the inputs are valid
    // JSON, so the parse succeeds and the refusal comes from ToGraph. The numbers sit just outside
    // their ranges: 2147483648 is one more than the largest 32-bit integer, and 1e39 is above the
    // largest float, about 3.4e38.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([])", "must be an object"},
        {R"({"e": 3})", "entity e: expected an object"},
        {R"({"e": {"c": {"$class": "DragonSave"}}})", "entity e, component c: unknown record class DragonSave"},
        {R"({"e": {"c": {"$class": "BattlesSave", "battleIndex": 1}}})", "c.roundIndex: missing"},
        {R"({"e": {"c": {"$class": "BattlesSave", "battleIndex": 1, "roundIndex": 2, "extra": 0}}})",
         "extra: BattlesSave has no such field"},
        {R"({"e": {"c": {"$class": "BattlesSave", "battleIndex": 2147483648, "roundIndex": 2}}})",
         "does not fit a 32-bit integer"},
        {R"({"e": {"c": {"$class": "CampfireSave", "_state": "Burning", "hasFood": true, "isCounting": false}}})",
         "\"Burning\" is not a BuildState"},
        {R"({"e": {"c": {"$type": "Single", "value": 1e39}}})", "expected a float"},
        {R"({"e": {"c": {"$type": "DateTime", "ticks": -1, "kind": "Local"}}})", "ticks: expected 0 to"},
        {R"({"e": {"c": {"$type": "Int64", "value": 1}}})", "unknown $type Int64"},
    };
    for (const auto& [text, message] : cases) {
        auto graph = SaveJson::ToGraph(Json::parse(text));
        ASSERT_FALSE(graph) << text;
        EXPECT_NE(graph.GetError().message.find(message), std::string::npos) << graph.GetError().message;
    }
}

// Runs the save tool in a folder of its own, with its standard output and error sent to the files
// "out" and "err" there. Each Run overwrites both, so a test must read them with Text before the
// next call.
class SaveTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vastholm_tool_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(const std::string& arguments) {
        const std::string command = std::string(VASTHOLM_SAVE_TOOL) + " " + arguments + " > " +
                                    (folder / "out").string() + " 2> " + (folder / "err").string();
        const int status = std::system(command.c_str());
        // std::system returns a wait status, from which the exit code has to be extracted; -1
        // stands for a tool that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Text(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Put(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::string Path(const std::string& name) { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(SaveTool, DumpThenWriteGivesBackTheSameFile) {
    // Two steps up from this source file's folder leads to the tests folder, so the sample is
    // found whatever the working directory, as long as __FILE__ is an absolute path.
    const std::string platformFile =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "game/persistence/data/mono_village.sav").string();
    ASSERT_EQ(Run("dump " + platformFile), 0) << Text("err");
    // Saved under another name because the next Run truncates "out".
    Put("village.json", Text("out"));
    ASSERT_EQ(Run("write " + Path("village.json") + " " + Path("save.sav")), 0) << Text("err");
    std::ifstream a(platformFile, std::ios::binary), b(folder / "save.sav", std::ios::binary);
    // Given both end iterators, std::equal also fails when one file is merely longer than the
    // other.
    EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b), {}));
}

TEST_F(SaveTool, InvalidInputIsExitCodeOneWithAMessage) {
    Put("bad.json", "{ not json");
    Put("notsave.sav", "plain text");
    Put("wrong.json", R"({"e": {"c": {"$class": "DragonSave"}}})");
    // Serves as the output file of the two failing writes below; its content is checked at the end
    // to prove that a refused input leaves an existing save alone.
    Put("keep.sav", "old");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"write " + Path("bad.json") + " " + Path("keep.sav"), "is not valid JSON"},
        {"write " + Path("wrong.json") + " " + Path("keep.sav"), "unknown record class DragonSave"},
        {"dump " + Path("notsave.sav"), "is not a save file"},
        {"dump " + Path("absent.sav"), "cannot read"},
        {"frobnicate", "usage"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), 1) << arguments;
        EXPECT_NE(Text("err").find(message), std::string::npos) << Text("err");
    }
    EXPECT_EQ(Text("keep.sav"), "old");
}

}  // namespace

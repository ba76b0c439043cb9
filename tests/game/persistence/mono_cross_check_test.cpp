/*
 * Checks the save reader and writer against mono's BinaryFormatter, using one reference village.
 * The first tests compare with a stored file and need no mono. The later ones compile a small C#
 * program once, then exchange files with it both ways: it checks what our writer made, and our
 * reader takes what it wrote. Both ways end in comparing values, and where mono wrote the file,
 * also the bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/persistence/save_graph.h"
#include "tests/game/persistence/reference_village.h"

namespace {

namespace fs = std::filesystem;

// Taken from the source path known at compile time, so the data and C# files must still be there
// when the tests run.
const fs::path Here = fs::path(__FILE__).parent_path();

// An unreadable file gives an empty vector, which is why the stored file is asserted not to be
// empty before it is parsed.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Compares in order, so entities and components must come back in the sequence they were written.
// Sizes are asserted before indexing and a state before it is dereferenced; the expected graph
// must hold a state for every component. A failed ASSERT leaves this helper only, and the calling
// test goes on.
void ExpectSameGraph(const SaveGraph& expected, const SaveGraph& actual) {
    ASSERT_EQ(expected.entities.size(), actual.entities.size());
    for (std::size_t i = 0; i < expected.entities.size(); ++i) {
        const SavedEntity& e = expected.entities[i];
        const SavedEntity& a = actual.entities[i];
        EXPECT_EQ(e.identifier, a.identifier);
        EXPECT_TRUE(a.isDictionary) << a.error;
        ASSERT_EQ(e.components.size(), a.components.size()) << e.identifier;
        for (std::size_t k = 0; k < e.components.size(); ++k) {
            EXPECT_EQ(e.components[k].key, a.components[k].key);
            ASSERT_TRUE(a.components[k].state.has_value()) << e.identifier << " " << a.components[k].error;
            EXPECT_TRUE(*e.components[k].state == *a.components[k].state) << e.identifier << " " << e.components[k].key;
        }
    }
}

// The file mono's BinaryFormatter wrote for the reference village, kept beside the test so the
// reader and writer are checked against the platform even where mono is not installed.
TEST(SaveFileFromPlatform, ReaderTakesEveryValueOfTheStoredMonoFile) {
    const auto bytes = ReadBytes(Here / "data" / "mono_village.sav");
    ASSERT_FALSE(bytes.empty());
    auto graph = ReadSaveGraph(bytes);
    ASSERT_TRUE(graph) << graph.GetError().Describe();
    ExpectSameGraph(Testing::ReferenceVillage(), *graph);
}

TEST(SaveFileFromPlatform, WriterProducesTheStoredMonoFileByteForByte) {
    const auto expected = ReadBytes(Here / "data" / "mono_village.sav");
    auto written = WriteSaveGraph(Testing::ReferenceVillage());
    ASSERT_TRUE(written) << written.GetError().Describe();
    // Equal sizes come first, so the loop can index both; stopping at the first difference names
    // the byte where the formats part.
    ASSERT_EQ(expected.size(), written->size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i], (*written)[i]) << "first difference at byte " << i;
    }
}

// Asks the shell whether the command exists; the exit status is the answer and the output is
// thrown away.
bool HasCommand(const char* name) {
    return std::system(("command -v " + std::string(name) + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs the C# program against the platform's live BinaryFormatter, both ways.
class MonoCrossCheck : public ::testing::Test {
protected:
    // Runs once for the suite, so the compiler starts a single time. Without the tools it returns
    // early and leaves the folder empty, which SetUp then turns into a failure.
    static void SetUpTestSuite() {
        if (!HasCommand("mcs") || !HasCommand("mono")) return;
        folder = fs::temp_directory_path() / ("vastholm_mono_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const std::string command = "mcs -nologo -out:" + (folder / "VastholmSave.exe").string() + " " +
                                    (Here / "mono" / "CrossCheck.cs").string() + " " +
                                    (Here / "mono" / "Records.cs").string() + " > " +
                                    (folder / "mcs.log").string() + " 2>&1";
        // A failed compile is only noted here and reported by SetUp, which points to the log.
        compiled = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        // An empty path means that no folder was made.
        if (!folder.empty()) fs::remove_all(folder);
    }
    void SetUp() override {
        // The test dependencies (tools/deps.sh test, run by ./test) bring mono; without it the check
        // against the real platform formatter cannot be made, and that is a failure, not a pass.
        ASSERT_FALSE(folder.empty()) << "mcs and mono are needed: run tools/deps.sh test";
        ASSERT_TRUE(compiled) << "mcs failed; see " << (folder / "mcs.log");
    }
    // Runs the compiled program in the given mode on the file, with its output and errors sent to
    // the log. Zero means success; the tests print the log for other values.
    static int Run(const std::string& mode, const fs::path& file, const fs::path& log) {
        const std::string command = "mono " + (folder / "VastholmSave.exe").string() + " " + mode + " " +
                                    file.string() + " > " + log.string() + " 2>&1";
        return std::system(command.c_str());
    }
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Static because the suite's set-up fills them before any test object exists; the tests then
    // share them.
    static inline fs::path folder;
    static inline bool compiled = false;
};

TEST_F(MonoCrossCheck, PlatformReadsEveryValueWeWrite) {
    auto written = WriteSaveGraph(Testing::ReferenceVillage());
    ASSERT_TRUE(written) << written.GetError().Describe();
    WriteBytes(folder / "ours.sav", *written);
    const int status = Run("check", folder / "ours.sav", folder / "check.log");
    EXPECT_EQ(status, 0) << ReadText(folder / "check.log");
    // The success line is required besides the zero status, so a program that ended quietly
    // without checking would not pass.
    EXPECT_NE(ReadText(folder / "check.log").find("OK "), std::string::npos);
}

TEST_F(MonoCrossCheck, WeReadEveryValueThePlatformWrites) {
    // Asserted, not just expected, since without the program's file there is nothing to read.
    ASSERT_EQ(Run("write", folder / "theirs.sav", folder / "write.log"), 0) << ReadText(folder / "write.log");
    const auto bytes = ReadBytes(folder / "theirs.sav");
    auto graph = ReadSaveGraph(bytes);
    ASSERT_TRUE(graph) << graph.GetError().Describe();
    ExpectSameGraph(Testing::ReferenceVillage(), *graph);

    // Writes back the graph just read, not the reference, so a detail lost in reading would show
    // up as a difference in the bytes.
    auto ours = WriteSaveGraph(*graph);
    ASSERT_TRUE(ours);
    EXPECT_TRUE(*ours == bytes) << "our writer differs from the platform for the same graph";
}

}  // namespace

/*
 * Checks that a save is replaced as a whole or not at all: after a success the new bytes are
 * there, after a failure the old content stays, the call returns false and the reason is logged.
 * Each test works in its own temporary folder, where the writer puts a ".tmp" file beside the
 * target.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/persistence/atomic_file_writer.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("vastholm_atomic_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps the bytes as they are; a file that cannot be opened reads as empty.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    fs::path folder;
};

TEST_F(AtomicFileWriterTest, CreatesThenReplacesTheFileWithoutLeavingTheTemporary) {
    const fs::path save = folder / "save.sav";
    ASSERT_TRUE(AtomicWriteFile(save, Bytes("first")));
    EXPECT_EQ(Read(save), "first");
    // Longer, then empty content shows that no old bytes survive a replacement and that zero bytes
    // are a valid save.
    ASSERT_TRUE(AtomicWriteFile(save, Bytes("second, longer")));
    EXPECT_EQ(Read(save), "second, longer");
    ASSERT_TRUE(AtomicWriteFile(save, Bytes("")));
    EXPECT_EQ(Read(save), "");
    EXPECT_FALSE(fs::exists(folder / "save.sav.tmp"));
}

TEST_F(AtomicFileWriterTest, AFailedReplaceKeepsTheOldContentAndIsLogged) {
    // A non-empty folder in the file's place cannot be renamed over, whoever runs the test.
    const fs::path save = folder / "save.sav";
    fs::create_directories(save / "keep");
    Testing::LogCapture log;
    EXPECT_FALSE(AtomicWriteFile(save, Bytes("new")));
    EXPECT_TRUE(fs::is_directory(save / "keep"));
    // The temporary must go after a failure too.
    EXPECT_FALSE(fs::exists(folder / "save.sav.tmp"));
    EXPECT_TRUE(log.Contains("Cannot save"));
}

TEST_F(AtomicFileWriterTest, AMissingFolderIsLoggedAndNothingIsCreated) {
    Testing::LogCapture log;
    // The writer does not create the parent folder, and one failure gives one log line.
    EXPECT_FALSE(AtomicWriteFile(folder / "absent" / "save.sav", Bytes("x")));
    EXPECT_FALSE(fs::exists(folder / "absent"));
    EXPECT_EQ(log.Count("Cannot save"), 1);
}

TEST_F(AtomicFileWriterTest, AFullDiskKeepsTheOldFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Writing to /dev/full fails with ENOSPC; a symlink as the temporary name routes the write there.
    const fs::path save = folder / "save.sav";
    ASSERT_TRUE(AtomicWriteFile(save, Bytes("old")));
    // The link is made after the first save, because that save uses the same temporary name
    // itself.
    fs::create_symlink("/dev/full", folder / "save.sav.tmp");
    Testing::LogCapture log;
    EXPECT_FALSE(AtomicWriteFile(save, Bytes("new")));
    EXPECT_EQ(Read(save), "old");
    EXPECT_TRUE(log.Contains("No space left"));
}

}  // namespace

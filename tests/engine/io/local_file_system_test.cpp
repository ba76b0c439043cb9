/*
 * Each test works on a real folder inside a temporary one and checks both the result of a
 * LocalFileSystem call and what it left on disk and in the log. Relative paths are taken from the
 * persistent folder, which the first write creates. Much of the code is about AtomicReplace: the
 * target must hold either all of the old content or all of the new, and no temporary may stay
 * behind. The failures are provoked in ways that also work when the tests run as root.
 */
#include "engine/io/local_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Engine::LocalFileSystem;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads through the standard library instead of LocalFileSystem, so a write is checked
// independently of the class's own reading. A file that can't be opened gives an empty string,
// like an empty file.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no set order, so the names are sorted to make listings comparable. A
// folder that doesn't exist makes the iterator throw.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Members are built in the order they are declared, and each needs the one before it: files is
// given dataDir, which is made from temp. The data folder itself is only named here, not created.
class LocalFileSystemTest : public ::testing::Test {
protected:
    Testing::TempDir temp;
    fs::path dataDir = temp.Path() / "data";
    LocalFileSystem files{dataDir};
    Testing::LogCapture log;
};

TEST_F(LocalFileSystemTest, RelativePathsLiveInThePersistentFolderCreatedOnFirstWrite) {
    EXPECT_EQ(files.PersistentDataPath(), dataDir);
    EXPECT_FALSE(fs::exists(dataDir));
    EXPECT_FALSE(files.Exists("save.sav"));

    // The explicit length 3 is needed because the text starts with a zero byte, where a plain
    // string literal would be cut off. Together with 0xff it shows that bytes pass through
    // unchanged.
    ASSERT_TRUE(files.WriteBytes("save.sav", Bytes(std::string_view("\x00\x01\xff", 3))));
    EXPECT_TRUE(files.Exists("save.sav"));
    EXPECT_TRUE(fs::exists(dataDir / "save.sav"));
    EXPECT_EQ(files.ReadBytes("save.sav"), Bytes(std::string_view("\x00\x01\xff", 3)));
    EXPECT_EQ(files.ReadBytes(dataDir / "save.sav"), files.ReadBytes("save.sav"));

    ASSERT_TRUE(files.WriteText("notes.txt", "first"));
    // The second text is shorter than the first, so leftovers of "first" would show if the file
    // weren't truncated.
    ASSERT_TRUE(files.WriteText("notes.txt", "2"));
    EXPECT_EQ(files.ReadText("notes.txt"), "2");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalFileSystemTest, TrailingSeparatorStillCreatesThePersistentFolder) {
    // To std::filesystem, a path ending in a separator has an empty last component and its parent
    // is the same folder without the separator, so it takes a route of its own when the folder is
    // created.
    LocalFileSystem slashed(dataDir.string() + "/");
    EXPECT_TRUE(slashed.WriteText("a.txt", "x"));
    EXPECT_EQ(Slurp(dataDir / "a.txt"), "x");
}

// A missing file is an ordinary answer, told apart from an empty one by nullopt and not logged.
// The next test covers a path that exists but can't be read, which is logged.
TEST_F(LocalFileSystemTest, MissingFileReadsAsNothingWithoutComplaint) {
    EXPECT_EQ(files.ReadBytes("absent.sav"), std::nullopt);
    EXPECT_EQ(files.ReadText("absent.sav"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalFileSystemTest, UnreadablePathReadsAsNothingAndIsLogged) {
    ASSERT_TRUE(files.CreateDirectories("folder"));
    EXPECT_EQ(files.ReadBytes("folder"), std::nullopt);
    EXPECT_TRUE(log.Contains("Cannot read"));
}

TEST_F(LocalFileSystemTest, RemoveRenameAndCreateDirectories) {
    ASSERT_TRUE(files.CreateDirectories("a/b"));
    EXPECT_TRUE(fs::is_directory(dataDir / "a" / "b"));

    ASSERT_TRUE(files.WriteText("a/b/one.txt", "1"));
    ASSERT_TRUE(files.WriteText("a/b/two.txt", "2"));
    // The target already exists, so this also checks that Rename replaces it: two.txt ends up with
    // the content of one.txt.
    ASSERT_TRUE(files.Rename("a/b/one.txt", "a/b/two.txt"));
    EXPECT_FALSE(files.Exists("a/b/one.txt"));
    EXPECT_EQ(files.ReadText("a/b/two.txt"), "1");

    EXPECT_TRUE(files.Remove("a/b/two.txt"));
    EXPECT_FALSE(files.Exists("a/b/two.txt"));
    // Removing something that is already gone counts as success and logs nothing.
    EXPECT_TRUE(files.Remove("a/b/two.txt"));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(files.Rename("a/b/none.txt", "a/b/other.txt"));
    EXPECT_TRUE(log.Contains("Cannot rename"));
}

// Writing creates the persistent folder but no folders below it. Those have to be made with
// CreateDirectories first.
TEST_F(LocalFileSystemTest, WriteIntoMissingFolderFailsAndIsLogged) {
    EXPECT_FALSE(files.WriteText("no/such/folder.txt", "x"));
    EXPECT_TRUE(log.Contains("Cannot open for writing"));
}

TEST_F(LocalFileSystemTest, AtomicReplaceCreatesAndReplacesLeavingNoTemporary) {
    ASSERT_TRUE(files.AtomicReplace("save.sav", Bytes("old")));
    EXPECT_EQ(Slurp(dataDir / "save.sav"), "old");
    // The new content arrives by way of a temporary file, which has a mode of its own, so the old
    // file's mode must be carried over. Group read is added here to make that visible after the
    // next replace.
    fs::permissions(dataDir / "save.sav", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(files.AtomicReplace("save.sav", Bytes("new and longer")));
    EXPECT_EQ(Slurp(dataDir / "save.sav"), "new and longer");
    EXPECT_EQ(Entries(dataDir), std::vector<std::string>{"save.sav"});
    EXPECT_EQ(fs::status(dataDir / "save.sav").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Empty content is valid and leaves an existing file of zero length.
    ASSERT_TRUE(files.AtomicReplace("save.sav", {}));
    EXPECT_EQ(Slurp(dataDir / "save.sav"), "");
    EXPECT_TRUE(log.lines.empty());
}

// Each case breaks the replace a different way; the old content and the folder must come out
// as they went in.
TEST_F(LocalFileSystemTest, FailedAtomicReplaceKeepsTheOldStateAndRemovesTheTemporary) {
    struct Case {
        std::string name;
        std::function<fs::path()> arrange;  // returns the target
        fs::path keptFile;                  // holds "kept" before and after
    };
    const fs::path folder = temp.Path() / "case";
    const std::vector<Case> cases = {
        {"target is a folder",
         [&] {
             fs::create_directories(folder / "save.sav");
             std::ofstream(folder / "save.sav" / "inside") << "kept";
             return folder / "save.sav";
         },
         folder / "save.sav" / "inside"},
        {"parent is a file",
         [&] {
             fs::create_directories(folder);
             std::ofstream(folder / "plain") << "kept";
             return folder / "plain" / "save.sav";
         },
         folder / "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        // The order matters: the folder is emptied, the case builds its state, and only then is
        // the listing taken for comparison. The log is cleared so that a message from the previous
        // case can't satisfy this one.
        const fs::path target = c.arrange();
        const std::vector<std::string> before = Entries(folder);
        log.lines.clear();

        EXPECT_FALSE(files.AtomicReplace(target, Bytes("new")));
        EXPECT_EQ(Entries(folder), before);
        EXPECT_EQ(Slurp(c.keptFile), "kept");
        // Either message will do, since the cases fail at different stages: a file can't be
        // renamed over a folder, while a temporary can't be created beside a target whose parent
        // is a plain file.
        EXPECT_TRUE(log.Contains("Cannot replace") || log.Contains("Cannot create a temporary file"));
    }
}

// Lowers the largest file the process may write, so a write fails partway with EFBIG; works
// for every user, unlike folder permissions, which root ignores.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process. Ignoring it makes the write fail with an error
        // instead, so this has to happen before the limit is lowered.
        previousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Only the soft limit changes. A process without privileges can't raise a lowered hard
        // limit again, so the destructor could not restore it.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // Undone in reverse order, so the signal stays ignored for as long as the low limit is in
        // force.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    sighandler_t previousHandler{};
};

TEST_F(LocalFileSystemTest, AtomicReplaceThatCannotWriteEverythingKeepsTheOldFile) {
    ASSERT_TRUE(files.AtomicReplace("save.sav", Bytes("old save")));
    const std::vector<std::uint8_t> large(64 * 1024, 'n');
    {
        // The limit applies to the whole process, so the block keeps it to this one call. 64 KiB
        // against 1024 bytes makes the write stop partway, while the 8 bytes of the old save were
        // written before it.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(files.AtomicReplace("save.sav", large));
    }
    EXPECT_EQ(Slurp(dataDir / "save.sav"), "old save");
    EXPECT_EQ(Entries(dataDir), std::vector<std::string>{"save.sav"});
    EXPECT_TRUE(log.Contains("cannot write"));
}

TEST_F(LocalFileSystemTest, AtomicReplaceThatCannotCreateItsTemporaryKeepsTheOldFile) {
    // A name that fits the file system but leaves no room for the temporary's longer name beside
    // it: creating the temporary fails for every user, root included.
    const std::string name(250, 's');
    // WriteBytes succeeds with this name, so the name itself is valid and the failure below comes
    // from the temporary alone. With the usual limit of 255 bytes, only 5 are left for a suffix.
    ASSERT_TRUE(files.WriteBytes(name, Bytes("old save")));
    EXPECT_FALSE(files.AtomicReplace(name, Bytes("new")));
    EXPECT_EQ(Slurp(dataDir / name), "old save");
    EXPECT_EQ(Entries(dataDir), std::vector<std::string>{name});
    EXPECT_TRUE(log.Contains("Cannot create a temporary file"));
}

}  // namespace

namespace {

// A relative folder (--data-dir t1) is taken from the working directory once: a path built from
// PersistentDataPath() names a file inside it, not inside t1/t1, and a later change of the working
// directory changes nothing.
TEST(LocalFileSystemFolder, ARelativeFolderIsResolvedOnceWhenMade) {
    Testing::TempDir temp;
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is changed just for the
    // constructor and put back before anything is checked.
    fs::current_path(temp.Path());
    LocalFileSystem files("t1");
    fs::current_path(before);

    EXPECT_TRUE(files.PersistentDataPath().is_absolute());
    EXPECT_EQ(files.PersistentDataPath(), temp.Path() / "t1");
    // An absolute path is used as it is, while the relative ones below are joined to the folder.
    // Both must land in the same t1.
    ASSERT_TRUE(files.AtomicReplace(files.PersistentDataPath() / "save.sav", Bytes("s")));
    ASSERT_TRUE(files.CreateDirectories("sheets"));
    ASSERT_TRUE(files.WriteText("sheets/page.csv", "p"));
    EXPECT_EQ(Slurp(temp.Path() / "t1" / "save.sav"), "s");
    EXPECT_EQ(Slurp(temp.Path() / "t1" / "sheets" / "page.csv"), "p");
    EXPECT_FALSE(fs::exists(temp.Path() / "t1" / "t1"));
}

}  // namespace

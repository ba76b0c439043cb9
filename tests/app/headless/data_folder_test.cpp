#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string output;
};

// Runs the game in `folder` with `arguments`, both output streams into one text.
GameRun Game(const fs::path& folder, const std::string& arguments) {
    const fs::path log = folder / "game.log";
    const std::string command = "cd '" + folder.string() + "' && " + VASTHOLM_GAME + " " + arguments + " >'" +
                                log.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    std::ifstream in(log);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// A data folder that is missing, or is not the game's, is one clear error with status 2, and the
// persistent folder is not even created.
TEST(DataFolder, AMissingOrWrongDataFolderIsOneErrorAndWritesNothing) {
    Testing::TempDir temp;
    fs::create_directories(temp.Path() / "empty");
    for (const std::string& data : {std::string("/no/such/folder"), (temp.Path() / "empty").string()}) {
        SCOPED_TRACE(data);
        const GameRun run = Game(temp.Path(), "--headless --frames 30 --data '" + data + "' --data-dir saves");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("vastholm: the data folder " + data), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line:\n" << run.output;
        EXPECT_FALSE(fs::exists(temp.Path() / "saves"));
    }
}

// --data-dir t1 from the working directory: the save goes to t1/save.sav, nothing to t1/t1.
TEST(DataFolder, ARelativePersistentFolderHoldsTheSaveItself) {
    Testing::TempDir temp;
    const GameRun run = Game(temp.Path(), "--headless --frames 30 --data '" + fs::absolute("data").string() + "' --data-dir t1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(temp.Path() / "t1" / "save.sav")) << run.output;
    EXPECT_FALSE(fs::exists(temp.Path() / "t1" / "t1"));
    EXPECT_NE(run.output.find("Play begins after"), std::string::npos);
}

}  // namespace

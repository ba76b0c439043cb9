/*
 * Drives the game as a child process and exchanges JSON with it through files in one temporary
 * folder. Play writes the script, runs the program and parses its dump; StartNewGame is a Play
 * that also asks for the balance. A test can then edit the returned state, with SetBuilt for
 * example, and pass it to WriteSave, which encodes it as the save in the data folder that later
 * runs share.
 */
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/persistence/save_graph.h"
#include "game/persistence/save_json.h"

namespace Testing {

ScriptedRun::Json ScriptedRun::Play(const std::string& script, const std::string& name, const std::string& extra) {
    const std::filesystem::path scriptPath = Folder() / (name + ".script");
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(scriptPath) << script;
    const std::filesystem::path dump = Folder() / (name + ".json");
    const std::filesystem::path log = Folder() / (name + ".log");
    // No time passes between runs unless a test says so with its own --away (the last one counts):
    // otherwise the seconds a busy machine takes between two runs would be replayed as time away
    // and move the villagers off the script's marks.
    const std::string command = std::string(VASTHOLM_GAME) + " --headless --seed 7 --dt 0.02 --away 0 --data-dir '" +
                                data.string() + "' --input '" + scriptPath.string() + "' --dump-state '" +
                                dump.string() + "' " + extra + " >'" + log.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    // A run ended by a signal has no exit code and is reported as -1. The program's own output
    // goes into the failure message.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << text.str();
    std::ifstream in(dump);
    EXPECT_TRUE(in) << "no state dump\n" << text.str();
    return in ? Json::parse(in) : Json::object();
}

ScriptedRun::NewGame ScriptedRun::StartNewGame() {
    const std::filesystem::path balancePath = Folder() / "balance.json";
    NewGame game;
    game.state = Play("at 0.1 quit\n", "new", "--dump-balance '" + balancePath.string() + "'");
    std::ifstream balanceIn(balancePath);
    EXPECT_TRUE(balanceIn) << "no balance dump";
    game.records = balanceIn ? Json::parse(balanceIn).at("records") : Json::object();
    // Without this entry, WriteSave fills in `tutorialOver`, so a state taken from here and saved
    // again starts past the tutorial.
    game.state.erase("tutorial");
    return game;
}

void ScriptedRun::WriteSave(const Json& given) {
    Json state = given;
    if (!state.contains("tutorial")) {
        state["tutorial"] = {{"Vastholm.Tutorial.TutorialController", {{"$type", "Int32"}, {"value", tutorialOver}}}};
    }
    const auto graph = SaveJson::ToGraph(state);
    // A failed ASSERT returns from this method, so a state that cannot be converted leaves the
    // existing save untouched.
    ASSERT_TRUE(graph) << graph.GetError().Describe();
    const auto bytes = WriteSaveGraph(*graph);
    ASSERT_TRUE(bytes) << bytes.GetError().Describe();
    std::ofstream(data / "save.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

void ScriptedRun::SetBuilt(Json& state, const std::string& entity, const std::string& kind, const std::string& buildState) {
    Json& record = state.at(entity).at(kind);
    // Both branches give a reference into `state`, so the writes below change the caller's JSON.
    Json& building = record.contains("building") ? record.at("building") : record;
    // `at` throws on a missing key, so a record without these fields stops the test instead of
    // gaining new ones. "Finished" sets level 1, "NotBuilt" level 0.
    building.at("_state") = buildState;
    building.at("level") = buildState == "NotBuilt" ? 0 : 1;
}

}  // namespace Testing

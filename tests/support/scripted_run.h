#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/temp_dir.h"

namespace Testing {

// The game program run headless with an input script on one persistent data folder, as a player
// would repeat it: each run leaves its script, log and state dump in a fresh temporary folder.
class ScriptedRun {
public:
    using Json = nlohmann::ordered_json;

    // A checkpoint past every step of the tutorial: the tutorial is over.
    static constexpr int tutorialOver = 10000;

    // A new game's state as it would be saved (without the tutorial's checkpoint), and the balance
    // records it was started with.
    struct NewGame {
        Json state;
        Json records;
    };

    const std::filesystem::path& Folder() const { return folder.Path(); }
    const std::filesystem::path& Data() const { return data; }

    // Plays `script` under `name` (the files' stem) with `extra` options, expects a clean exit and
    // returns the state dump (an empty object, with a failure, when there is none).
    Json Play(const std::string& script, const std::string& name, const std::string& extra = "");

    // Starts a new game, quits it at once and reads its state and its balance dump.
    NewGame StartNewGame();

    // Writes `state` as the data folder's save, for the next run to start from. A state that names no
    // tutorial checkpoint is a village past the tutorial, as the villages tests build from saves are.
    void WriteSave(const Json& state);

    // Sets the building record `kind` of `entity` in `state` to `buildState`, at level 1 (level 0
    // when not built); a record that keeps its building's part under "building" has it set there.
    static void SetBuilt(Json& state, const std::string& entity, const std::string& kind,
                         const std::string& buildState = "Finished");

private:
    TempDir folder;
    std::filesystem::path data = folder.Path() / "data";
};

}  // namespace Testing

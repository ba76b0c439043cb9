#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/persistence/save_graph.h"

class SaveableEntity;

// Reads the save file once at startup and writes it when the application is paused, loses focus or
// quits (while automatic saving is allowed), every `periodicSaveSeconds` of play (a desktop game
// that never loses focus would otherwise lose everything to a crash), and at tutorial checkpoints.
// Temporaries that a killed write left beside the file are removed when the system is created. The file is one MS-NRBF
// graph: a dictionary from entity identifier to that entity's dictionary of component states.
class SavingSystem : public Engine::Component {
public:
    // The single saving system of the scene; a second one destroys its own object.
    static SavingSystem* instance;

    bool _debug = false;
    // Every saved object, in capture and restore order. Scene configuration.
    std::vector<Engine::Handle<SaveableEntity>> entitiesQueue;
    std::string savingFileName = "save";
    // Automatic saving is allowed; set once the first restore has finished.
    bool readyToSaveData = false;
    // Automatic saving is suspended by the tutorial's early steps.
    bool blockDueTutorial = false;
    // Seconds of play (unscaled frame time while automatic saving is allowed) between two automatic
    // saves; 0 turns the periodic save off. Any save starts the count again. Scene configuration.
    float periodicSaveSeconds = 60.0f;

    // Restores every entity of the queue from the file, or initializes it when the file has nothing
    // for it. An unreadable file is moved aside as "<name>.sav.corrupt" and the game starts anew. A
    // write requested while this runs is done once, right after it.
    void RestoreStateOfGame_Binary();
    // Captures every entity of the queue and writes the file at once (atomically: the old file stays
    // when the write fails). Ignores readyToSaveData and blockDueTutorial, as a checkpoint must.
    void SaveGame_Binary();
    // Replaces the file with an empty root dictionary.
    void DeleteSavings();

    SaveGraph CaptureStateOfGame();
    std::filesystem::path SaveFilePath() const;
    bool IsRestoring() const { return restoring; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    // Counts play time towards the periodic save.
    void Update() override;

private:
    SaveGraph LoadRoot();
    void MoveAsideUnreadable(const std::filesystem::path& path);
    bool WriteRoot(const SaveGraph& root);
    void SaveAutomatically();
    void SetHeroSecondaryAnimationsBlocked(bool blocked);
    void RemoveStaleTemporaries();

    bool restoring = false;
    bool writeHeld = false;
    float sinceLastSave = 0.0f;
};

/*
 * Runs loading and saving for the whole game over entitiesQueue. Loading decodes the file into a
 * SaveGraph and hands each entity its part; saving captures the entities into a new graph, encodes
 * it and replaces the file in one step. The automatic triggers meet in SaveAutomatically, which
 * checks the two gates, while SaveGame_Binary ignores them. During a restore SaveGame_Binary only
 * notes the request, so it doesn't capture a half-restored game.
 */
#include "game/persistence/saving_system.h"

#include "engine/io/file_system.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/hero/player.h"
#include "game/persistence/saveable_entity.h"

using Engine::Log;

SavingSystem* SavingSystem::instance = nullptr;

void SavingSystem::OnCreate() {
    if (instance && instance != this) {
        GetScene().Destroy(GetObject());
    } else {
        instance = this;
    }
    const std::size_t entities = GetScene().FindObjectsOfType<SaveableEntity>().size();
    if (entitiesQueue.size() != entities) Log::Error("ENTITIES QUEUE IS MISSING SOMETHING", &GetObject());
    // Keeps automatic saves closed until the entities have been restored; a save before that would
    // replace the player's progress with the scene's starting state.
    readyToSaveData = false;
    // A duplicate also reaches this point after asking for its destruction, so the cleanup is left
    // to the registered instance.
    if (instance == this) RemoveStaleTemporaries();
}

void SavingSystem::RemoveStaleTemporaries() {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    if (files == nullptr) return;
    if (const int removed = files->RemoveStaleTemporaries(SaveFilePath()); removed > 0) {
        Log::Warning("Removed " + std::to_string(removed) + " temporary files that interrupted saves left behind",
                     &GetObject());
    }
}

void SavingSystem::Update() {
    // While a gate is closed the count stands still and keeps its value.
    if (periodicSaveSeconds <= 0.0f || !readyToSaveData || blockDueTutorial) return;
    sinceLastSave += Time().unscaledDeltaTime;
    if (sinceLastSave >= periodicSaveSeconds) SaveAutomatically();
}

void SavingSystem::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real system.
    if (instance == this) instance = nullptr;
}

std::filesystem::path SavingSystem::SaveFilePath() const {
    const Engine::IFileSystem* files = GetScene().GetServices().files;
    const std::filesystem::path name = savingFileName + ".sav";
    return files ? files->PersistentDataPath() / name : name;
}

void SavingSystem::RestoreStateOfGame_Binary() {
    if (_debug) Log::Info("NEW RESTORING STATE", &GetObject());
    // Set before any entity is touched, because restoring a component may itself ask for a save.
    restoring = true;
    const SaveGraph root = LoadRoot();

    SetHeroSecondaryAnimationsBlocked(true);
    for (const Engine::Handle<SaveableEntity>& handle : entitiesQueue) {
        SaveableEntity* entity = handle.Get();
        // The handle's object no longer exists.
        if (!entity) continue;
        const SavedEntity* state = root.Find(entity->GetUniqueIdentifier());
        // LoadRoot gives an empty graph for an absent or unreadable file, so in a new game each
        // entity takes the other branch.
        if (state) {
            if (_debug) Log::Info("restore state on " + entity->Name(), &GetObject());
            entity->RestoreState(*state);
        } else {
            if (_debug) Log::Info("initialize state on " + entity->Name(), &GetObject());
            entity->InitializeObject();
        }
    }
    SetHeroSecondaryAnimationsBlocked(false);

    // Cleared before the held write; otherwise SaveGame_Binary would only hold it again.
    restoring = false;
    if (writeHeld) {
        writeHeld = false;
        SaveGame_Binary();
    }
}

SaveGraph SavingSystem::LoadRoot() {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    const std::filesystem::path path = SaveFilePath();
    // No file is the normal first start, so nothing is logged.
    if (!files || !files->Exists(path)) return {};
    const auto bytes = files->ReadBytes(path);
    if (!bytes) {
        Log::Error("Can't read the save file " + path.string(), &GetObject());
        // Moved away now, because the next save would replace it.
        MoveAsideUnreadable(path);
        return {};
    }
    auto graph = ReadSaveGraph(*bytes);
    if (!graph) {
        if (graph.GetError().message == NullRootError) Log::Error("state is null", &GetObject());
        Log::Error("The save file is unreadable: " + graph.GetError().Describe() + "; starting a new game",
                   &GetObject());
        MoveAsideUnreadable(path);
        return {};
    }
    return std::move(graph).Value();
}

void SavingSystem::MoveAsideUnreadable(const std::filesystem::path& path) {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    // Keep every unreadable file a player might want recovered: never overwrite an older one.
    std::filesystem::path aside = path;
    aside += ".corrupt";
    // With "save.sav.corrupt" and "save.sav.corrupt.1" taken, the next name tried is
    // "save.sav.corrupt.2". Each name is built anew from the path, so the suffixes don't pile up.
    for (int n = 1; files->Exists(aside) && n < 1000; ++n) {
        aside = path;
        aside += ".corrupt." + std::to_string(n);
    }
    if (files->Rename(path, aside)) {
        Log::Warning("Moved the unreadable save file aside as " + aside.filename().string(), &GetObject());
    } else {
        Log::Error("Can't move the unreadable save file aside; it will be replaced at the next save", &GetObject());
    }
}

SaveGraph SavingSystem::CaptureStateOfGame() {
    if (_debug) Log::Info("CAPTURE STATE", &GetObject());
    SaveGraph root;
    for (const Engine::Handle<SaveableEntity>& handle : entitiesQueue) {
        SaveableEntity* entity = handle.Get();
        if (!entity) continue;
        if (_debug) Log::Info("capture state on " + entity->Name(), &GetObject());
        // Set gives back the entry inside the graph, and the entity fills it in place.
        entity->CaptureState(root.Set(entity->GetUniqueIdentifier()));
    }
    return root;
}

void SavingSystem::SaveGame_Binary() {
    if (restoring) {
        // A flag and not a counter: several requests during one restore end in a single write.
        writeHeld = true;
        return;
    }
    WriteRoot(CaptureStateOfGame());
}

void SavingSystem::DeleteSavings() { WriteRoot(SaveGraph{}); }

bool SavingSystem::WriteRoot(const SaveGraph& root) {
    Engine::IFileSystem* files = GetScene().GetServices().files;
    if (!files) {
        Log::Error("No file system: the game can't be saved", &GetObject());
        return false;
    }
    // Encoding is finished before the file is touched, so a failure here leaves the old save as it
    // was.
    auto bytes = WriteSaveGraph(root);
    if (!bytes) {
        Log::Error("Can't encode the save file: " + bytes.GetError().Describe(), &GetObject());
        return false;
    }
    const std::filesystem::path path = SaveFilePath();
    // Restarted before the write is tried, so after a failed write the periodic save waits a full
    // period instead of trying again every frame.
    sinceLastSave = 0.0f;
    if (!files->AtomicReplace(path, *bytes)) {
        Log::Error("Can't write the save file " + path.string() + "; the previous one is kept", &GetObject());
        return false;
    }
    return true;
}

void SavingSystem::SaveAutomatically() {
    if (readyToSaveData && !blockDueTutorial) SaveGame_Binary();
}

void SavingSystem::OnApplicationPause(bool paused) {
    // Only entering the pause saves; resuming does nothing.
    if (paused) SaveAutomatically();
}

void SavingSystem::OnApplicationFocus(bool focused) {
    if (!focused) SaveAutomatically();
}

void SavingSystem::OnApplicationQuit() { SaveAutomatically(); }

void SavingSystem::SetHeroSecondaryAnimationsBlocked(bool blocked) {
    if (Player* hero = GetScene().FindObjectOfType<Player>()) hero->blockSecondaryAnimations = blocked;
}

#include "tools/balance_sim/balance_sim.h"

#include <filesystem>
#include <random>

#include "app/options.h"
#include "app/platform.h"
#include "app/script_session.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/buildings/storage.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/player.h"
#include "game/persistence/saving_system.h"
#include "game/startup/game_loader.h"
#include "game/startup/sheet_settings.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/units/unit_spawner.h"
#include "scene/village_scene.h"
#include "tools/balance_sim/sim_player.h"

namespace {

// The log of a simulated game is not the designer's business.
class QuietLog : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

// A persistent folder of its own, removed with the run: the simulation never touches a player's save.
struct ScratchFolder {
    ScratchFolder() {
        std::random_device entropy;
        path = std::filesystem::temp_directory_path() / ("vastholm-sim-" + std::to_string(entropy()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The builder and the settler that the tutorial hands a new village.
void GiveTutorialsUnits(UnitSpawner& spawner, float campfireX) {
    UnitSave builder;
    builder.currentRole = UnitRole::Builder;
    builder.level = 1;
    builder.serialNumber = 1;
    builder.reachedCampfire = true;
    builder.indexInLayer = 1;
    builder.unitPosition = SerializableVector(campfireX + 1.5f, 1.7f, 0.0f);
    spawner.RestoreUnit(builder);
    UnitSave settler;
    settler.reachedCampfire = true;
    settler.unitPosition = SerializableVector(campfireX - 1.5f, 1.7f, 0.0f);
    spawner.RestoreUnit(settler);
}

}  // namespace

SimTimeline RunBalanceSimulation(const SimOptions& options) {
    QuietLog quiet;
    Engine::ILogSink* previous = Engine::Log::SetSink(&quiet);
    ScratchFolder folder;
    Options gameOptions;
    gameOptions.headless = true;
    gameOptions.dataDir = folder.path.string();
    gameOptions.seed = options.seed;
    Platform platform(gameOptions, Engine::WebRequestSettings{});
    SimTimeline timeline;
    {
        Engine::Scene scene(platform.Services());
        platform.GetInput().AttachTo(scene);
        VillageSceneOptions villageOptions;
        villageOptions.dataFolder = options.dataFolder;
        SheetSettings sheets = LoadSheetSettings(std::filesystem::path(options.dataFolder) / "sheet_settings.json");
        sheets.baseAddress.clear();  // the given pages, never a download
        villageOptions.sheetSettings = sheets;
        villageOptions.shippedSheetsFolder = options.sheetsFolder;
        VillageScene village = BuildVillageScene(scene, villageOptions);
        village.saving->periodicSaveSeconds = 0.0f;
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&] { ready = true; });
        for (int i = 0; i < 100000 && !ready; ++i) scene.Step(options.frameSeconds);
        // The simulated player plays on its own: the tutorial is over from the start, and what it would
        // have handed out is given now.
        if (village.tutorial) village.tutorial->Setup(static_cast<int>(village.tutorial->steps.size()));
        // What its first step had locked stays as the tutorial left it: unlocked as at its end.
        if (InputTouchReader* reader = scene.FindObjectOfType<InputTouchReader>()) {
            reader->canRecruitUnits = true;
            reader->canSelectUnitsInSquad = true;
        }
        if (Storage* storage = scene.FindObjectOfType<Storage>(true)) storage->tooEarlyToBuild = false;
        if (UnitSpawner* spawner = scene.FindObjectOfType<UnitSpawner>()) {
            GiveTutorialsUnits(*spawner, -1.5f);
        }
        ScriptSession session(scene, Engine::Handle<Engine::Object>(village.hero->GetObject()), nullptr);
        SimPlayer player(scene, village, session);
        const double start = scene.Time().time;
        const double end = options.hours * 3600.0;
        while (scene.Time().time - start < end) {
            player.BeforeFrame(scene.Time().time - start);
            scene.Step(options.frameSeconds);
        }
        player.BeforeFrame(scene.Time().time - start);
        timeline = player.Timeline();
        village.saving->readyToSaveData = false;
    }
    Engine::Log::SetSink(previous);
    return timeline;
}

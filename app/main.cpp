// The `vastholm` program: the game in a window, headless for tests and simulation, or rendered to a
// picture.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/platform.h"
#include "app/script_session.h"
#include "app/sdl/front_end.h"
#include "engine/figure/figure_library.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/hero/player.h"
#include "engine/io/read_file.h"
#include "game/persistence/save_json.h"
#include "game/persistence/offline_time_accomplisher.h"
#include "game/persistence/saving_system.h"
#include "game/startup/balance_dump.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/economy_settings.h"
#include "game/startup/game_loader.h"
#include "game/startup/sheet_settings.h"
#include "scene/gallery_scene.h"
#include "scene/scene_dump.h"
#include "scene/showcase_scene.h"
#include "scene/transition_gallery.h"
#include "scene/village_scene.h"

namespace {

Engine::WebRequestSettings WebSettings(const SheetSettings& sheets) {
    Engine::WebRequestSettings settings;
    // The settings give seconds and the web layer takes whole milliseconds; the cast cuts off
    // anything smaller.
    settings.connectTimeout = std::chrono::milliseconds(static_cast<long>(sheets.connectTimeoutSeconds * 1000));
    settings.totalTimeout = std::chrono::milliseconds(static_cast<long>(sheets.totalTimeoutSeconds * 1000));
    settings.maxBodyBytes = sheets.maxPageBytes;
    return settings;
}

// Reads and parses the input script; false, with the reason on stderr, when it cannot be used.
bool LoadInputScript(const std::string& path, ParsedInputScript& script) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "vastholm: can't read the input script %s\n", path.c_str());
        return false;
    }
    script = ParseInputScript(*text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "vastholm: %s: %s\n", path.c_str(), script.error.c_str());
        return false;
    }
    return true;
}

void WriteStateDump(const std::string& path, SavingSystem& saving) {
    // The conversion comes before the file is opened, so if it fails an earlier dump at this path
    // is left as it was. Failures here are logged and don't change the exit status.
    const SaveResult<SaveJson::Json> json = SaveJson::FromGraph(saving.CaptureStateOfGame());
    if (!json) {
        Engine::Log::Error("Can't turn the save graph into JSON: " + json.GetError().Describe());
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json->dump(2) << '\n';
    // One test after the writes also covers a file that could not be opened, since the stream then
    // stays in its failed state.
    if (!out) Engine::Log::Error("Can't write the state dump " + path);
}

// Needs a built village, as the parser and the balance are used without a check. Only the economy
// may be absent, and the dump then gets a null for its settings.
void WriteBalanceDump(const std::string& path, const VillageScene& village) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const EconomySettings* settings = village.economy != nullptr ? &village.economy->settings : nullptr;
    out << DumpBalance(*village.parser, village.balance->Records(), settings).dump(2) << '\n';
    if (!out) Engine::Log::Error("Can't write the balance dump " + path);
}

// Carries out one run and returns the exit status of the process. The script and the data folder
// are checked first and give status 2, then the platform, the scene and its contents are built,
// and one of three runners plays them. Each runner's status goes through `finish`.
int Run(const Options& options) {
    // The window has its own handling (closing on SIGINT/SIGTERM); a headless run must never be
    // killed halfway through building or saving.
    if (options.headless) CatchQuitSignals();
    ParsedInputScript script;
    if (!options.input.empty() && !LoadInputScript(options.input, script)) return 2;
    const std::filesystem::path data = FindDataFolder(options.data);
    // Before anything is made, so that a wrong folder writes nothing at all.
    if (const std::string problem = DataFolderProblem(data); !problem.empty()) {
        std::fprintf(stderr, "vastholm: %s\n", problem.c_str());
        return 2;
    }
    const SheetSettings sheets = LoadSheetSettings(data / "sheet_settings.json");
    // Declared before the scene, so it is destroyed after it: the scene works with the platform's
    // services, and the hook below keeps a reference to the platform.
    Platform platform(options, WebSettings(sheets));
    Engine::Scene scene(platform.Services());
    // Hung on the scene and not on a runner, so that windowed, screenshot and headless runs all
    // poll in the same way.
    scene.AddFrameStartHook([&platform] {
        platform.Web().Poll();
        platform.RewardedVideos().Poll();
        platform.Store().Poll();
    });
    platform.GetInput().AttachTo(scene);

    // Stays as constructed for the gallery and the showcase, which is why the hero and the saving
    // system are tested before use further down.
    VillageScene village;
    // The gallery and the showcase have no loading phase, so play begins with their first frame.
    // The village sets this to false until its loader reports that the game is ready.
    bool ready = true;
    if (options.gallery) {
        BuildGalleryScene(scene, (data / "figures").string());
        // Between the rows of figures, a settler walks through a test school and comes out a builder.
        Engine::FigureLibrary figures((data / "figures").string());
        BuildTransitionGallery(scene, figures);
    } else if (options.showcase) {
        LoadShowcaseScene(scene, ShowcaseOptions{data.string()});
    } else {
        VillageSceneOptions villageOptions;
        villageOptions.dataFolder = data.string();
        villageOptions.sheetSettings = sheets;
        if (!options.sheets.empty()) villageOptions.sheetsBaseAddress = options.sheets;
#ifdef VASTHOLM_DEVELOPER_PANEL
        villageOptions.developerPanel = true;
#endif
        village = BuildVillageScene(scene, villageOptions);
        if (village.offline) village.offline->pretendedAwaySeconds = options.away;
        village.loader->fastOfflineReplay = !options.replayByFrames;
        ready = false;
        village.loader->OnGameReadyToPlay.Add([&] {
            ready = true;
            // Written at this moment and not at the end, so a run that stops while still loading
            // leaves no balance dump.
            if (!options.dumpBalance.empty()) WriteBalanceDump(options.dumpBalance, village);
        });
    }

    // The script plays the same way in every kind of run; its times count from the moment of play.
    InputScriptPlayer player(script.commands);
    Engine::Handle<Engine::Object> hero;
    if (village.hero) hero = Engine::Handle<Engine::Object>(village.hero->GetObject());
    // The session gets the same outcome objects as the window below, so the script's choices for
    // videos and purchases and the window's act on one state.
    ScriptSession session(scene, hero, &platform.VideoOutcomes(), &platform.PurchaseOutcomes());
    const bool scripted = !options.input.empty();
    std::function<bool()> playing = [&ready] { return ready; };
    std::function<bool(double)> beforeFrame;
    if (scripted) {
        beforeFrame = [&](double secondsOfPlay) {
            // Negative seconds mean loading. Holding the script back until then keeps a command at
            // 0 from being delivered to a game that isn't ready.
            if (secondsOfPlay >= 0.0) player.Advance(secondsOfPlay, session);
            // Asked after Advance, so in the headless loop a scripted quit ends the run before
            // that frame is stepped.
            return !session.QuitRequested();
        };
    }
    // Writes the requested dumps while the scene still exists. A failed script command turns a
    // status of 0 into the session's failure status, but a runner's own failure is kept, as it
    // says more about what went wrong.
    auto finish = [&](int status) {
        if (!options.dumpState.empty() && village.saving) WriteStateDump(options.dumpState, *village.saving);
        if (!options.dumpScene.empty()) WriteSceneDump(options.dumpScene, scene);
        if (status == 0 && session.Failed()) return ScriptSession::failedStatus;
        return status;
    };

    // Tested before the headless flag, so giving both options still renders the picture.
    if (!options.screenshot.empty()) {
        App::ScreenshotOptions shot;
        shot.path = options.screenshot;
        shot.frames = options.frames ? static_cast<int>(*options.frames) : 1;
        shot.dataFolder = data.string();
        shot.frameSeconds = options.dt;
        if (scripted) {
            // Frames count from the moment of play, like the script; without --frames the script's
            // quit ends the run.
            shot.playing = playing;
            shot.beforeFrame = beforeFrame;
            shot.untilQuit = !options.frames;
        }
        return finish(App::RenderScreenshot(shot, scene));
    }
    // The frame duration from --dt is not handed to the window; it serves the headless and
    // screenshot runs.
    if (!options.headless) {
        App::WindowOptions window;
        window.dataFolder = data.string();
        if (options.frames) window.maxFrames = static_cast<int>(*options.frames);
        window.videoOutcomes = &platform.VideoOutcomes();
        window.purchaseOutcomes = &platform.PurchaseOutcomes();
        window.playing = playing;
        window.beforeFrame = beforeFrame;
        return finish(App::RunWindowed(window, scene));
    }

    HeadlessOptions headless;
    headless.dt = options.dt;
    headless.frames = options.frames;
    headless.playing = playing;
    headless.beforeFrame = beforeFrame;
    const HeadlessRun run = RunHeadless(scene, headless);
    // The loop has already sent the quit notification, so the dumps show the state after the scene
    // has reacted to quitting.
    const int status = finish(0);
    Engine::Log::Info("Headless run ended after " + std::to_string(run.framesRun) + " frames of play, " +
                      std::to_string(scene.Time().time) + " s of game time" +
                      (run.quitBySignal ? " (quit requested)" : ""));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Errors are looked at before the help flag, so "--help --frames x" reports the bad number and
    // returns 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vastholm: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    return Run(parsed.options);
}

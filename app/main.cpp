// The `vastholm` program: the game in a window, or headless for tests and simulation.
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/platform.h"
#include "engine/log/log.h"
#include "engine/net/web_requests.h"
#include "engine/scene/scene.h"
#include "scene/village_scene.h"

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vastholm: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }

    Platform platform(options);
    Engine::Scene scene(platform.Services());
    scene.AddFrameStartHook([&platform] { platform.Web().Poll(); });
    BuildVillageScene(scene);

    const HeadlessRun run = RunHeadless(scene, options.dt, options.frames);
    Engine::Log::Info("Headless run ended after " + std::to_string(run.framesRun) + " frames, " +
                      std::to_string(scene.Time().time) + " s of game time" +
                      (run.quitBySignal ? " (quit requested)" : ""));
    return 0;
}

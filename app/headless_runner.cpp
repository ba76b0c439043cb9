#include "app/headless_runner.h"

#include <atomic>
#include <csignal>

#include "engine/scene/scene.h"

namespace {

// Set from the signal handler; the loop reads it between frames.
std::atomic<bool> quitRequested{false};

extern "C" void RequestQuit(int) { quitRequested.store(true); }

}  // namespace

HeadlessRun RunHeadless(Engine::Scene& scene, const HeadlessOptions& options) {
    quitRequested.store(false);
    auto previousInt = std::signal(SIGINT, RequestQuit);
    auto previousTerm = std::signal(SIGTERM, RequestQuit);

    HeadlessRun run;
    double secondsOfPlay = 0.0;
    while (!options.frames || run.framesRun < *options.frames) {
        if (quitRequested.load()) {
            run.quitBySignal = true;
            break;
        }
        const bool playing = !options.playing || options.playing();
        if (options.beforeFrame && !options.beforeFrame(playing ? secondsOfPlay : -1.0)) break;
        scene.Step(options.dt);
        if (playing) {
            ++run.framesRun;
            secondsOfPlay += options.dt;
        }
    }
    scene.SendApplicationQuit();

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return run;
}

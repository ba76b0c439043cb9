/*
 * Steps a scene by a fixed duration with no window until the frames of play are done, a signal
 * sets the shared flag or the callback declines, then sends the quit notification on each of these
 * ways out.
 */
#include "app/headless_runner.h"

#include <atomic>
#include <csignal>

#include "engine/scene/scene.h"

namespace {

// Set from the signal handler; the loop reads it between frames.
std::atomic<bool> quitRequested{false};

extern "C" void RequestQuit(int) { quitRequested.store(true); }

}  // namespace

void CatchQuitSignals() {
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
}

HeadlessRun RunHeadless(Engine::Scene& scene, const HeadlessOptions& options) {
    CatchQuitSignals();

    HeadlessRun run;
    double secondsOfPlay = 0.0;
    while (!options.frames || run.framesRun < *options.frames) {
        if (quitRequested.load()) {
            run.quitBySignal = true;
            break;
        }
        const bool playing = !options.playing || options.playing();
        // Loading passes -1.0, so that a callback can tell it from play, which starts at 0.0.
        if (options.beforeFrame && !options.beforeFrame(playing ? secondsOfPlay : -1.0)) break;
        scene.Step(options.dt);
        if (playing) {
            ++run.framesRun;
            secondsOfPlay += options.dt;
        }
    }
    scene.SendApplicationQuit();
    return run;
}

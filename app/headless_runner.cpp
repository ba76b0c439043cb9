#include "app/headless_runner.h"

#include <atomic>
#include <csignal>

#include "engine/scene/scene.h"

namespace {

// Set from the signal handler; the loop reads it between frames.
std::atomic<bool> quitRequested{false};

extern "C" void RequestQuit(int) { quitRequested.store(true); }

}  // namespace

HeadlessRun RunHeadless(Engine::Scene& scene, float dt, std::optional<std::int64_t> frames) {
    quitRequested.store(false);
    auto previousInt = std::signal(SIGINT, RequestQuit);
    auto previousTerm = std::signal(SIGTERM, RequestQuit);

    HeadlessRun run;
    while (!frames || run.framesRun < *frames) {
        if (quitRequested.load()) {
            run.quitBySignal = true;
            break;
        }
        scene.Step(dt);
        ++run.framesRun;
    }
    scene.SendApplicationQuit();

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return run;
}

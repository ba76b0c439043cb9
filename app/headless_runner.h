#pragma once

#include <cstdint>
#include <optional>

namespace Engine {
class Scene;
}

struct HeadlessRun {
    std::int64_t framesRun = 0;
    bool quitBySignal = false;
};

// Steps `scene` with a fixed frame duration until `frames` have run (or forever), ending early, with
// the quit notification, when SIGINT or SIGTERM arrives. Without a window there is no pause or focus.
HeadlessRun RunHeadless(Engine::Scene& scene, float dt, std::optional<std::int64_t> frames);

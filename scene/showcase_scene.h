#pragma once

#include <string>

namespace Engine {
class Scene;
}

// Values of the showcase scene, which puts every kind of presentation object on screen once: a
// figure walking and attacking, a sorted stack of sprites, texts, a button, a fill bar.
struct ShowcaseOptions {
    std::string dataFolder = "data";
};

void LoadShowcaseScene(Engine::Scene& scene, const ShowcaseOptions& options = {});

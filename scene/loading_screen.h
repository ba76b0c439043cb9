#pragma once

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

class GameLoader;

// The loading screen: a full-screen group with the title, a progress bar and a line for page
// notices, wired into the loader.
void BuildLoadingScreen(Engine::Scene& scene, Engine::Object& canvasRoot, GameLoader& loader);

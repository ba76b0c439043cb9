#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Engine {
class Scene;
}

// Every object of the scene as JSON, for tools and tests that inspect a run by name, in creation
// order: its name, its path (names from the root joined by "/"), whether it is active in the
// hierarchy, its world x and y; interface elements add "ui" (screen rectangle in pixels with the
// origin at the lower left, as taps are given, whether it is visible and interactable, its text),
// and buildings add "building" (type, state, level, timer, duration).
nlohmann::ordered_json DumpScene(const Engine::Scene& scene);

// Writes DumpScene to `path`; false (logged) when it cannot be written.
bool WriteSceneDump(const std::filesystem::path& path, const Engine::Scene& scene);

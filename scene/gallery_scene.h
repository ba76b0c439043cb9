#pragma once

#include <string>

namespace Engine {
class Scene;
}

// A showcase of the figures for artists and for checking them by eye: the hero and one unit of each
// of the nine roles in a row, and below them the four enemy kinds, all playing their animations in
// turn. Built inside one creation batch from the figure files in `figuresFolder`.
void BuildGalleryScene(Engine::Scene& scene, const std::string& figuresFolder = "data/figures");

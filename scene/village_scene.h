#pragma once

namespace Engine {
class Scene;
}

// Builds the village scene into `scene`, inside one creation batch, so that every object exists and is
// wired before any creation hook runs. The game and the tests build the same scene through this.
void BuildVillageScene(Engine::Scene& scene);

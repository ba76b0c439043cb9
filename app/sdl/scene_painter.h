#pragma once

#include <SDL.h>

#include <string>

#include "app/sdl/texture_cache.h"
#include "engine/render/draw_list.h"

namespace Engine {
class Camera;
class Scene;
class SortingLayers;
struct UiDrawItem;
}  // namespace Engine

namespace App {

// Draws one frame of a scene through its main camera: the background colour, the world renderers
// by sorting layer, then the UI canvases.
class ScenePainter {
public:
    ScenePainter(SDL_Renderer* renderer, const std::string& dataFolder);

    // Gives every camera the output size and draws. Nothing but the background without a main camera.
    void Paint(Engine::Scene& scene);

private:
    void PaintWorld(Engine::Scene& scene, const Engine::Camera& camera, const Engine::SortingLayers& layers);
    void PaintUi(Engine::Scene& scene, const Engine::Camera& camera);
    void PaintImage(const Engine::UiDrawItem& item, const SDL_FRect& rect);
    void PaintText(const Engine::UiDrawItem& item, const SDL_FRect& rect);
    SDL_FRect ToWindow(float x, float y, float width, float height) const;

    SDL_Renderer* renderer;
    TextureCache textures;
    Engine::DrawList drawList;  // rebuilt every frame into the same buffers
    int outputWidth = 0;
    int outputHeight = 0;
};

}  // namespace App

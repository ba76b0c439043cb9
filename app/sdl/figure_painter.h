#pragma once

#include <SDL.h>

namespace Engine {
class Camera;
class Figure;
}  // namespace Engine

namespace App {

class TextureCache;

// Draws a figure as an articulated stand-in: legs, body, head and arms placed by its current
// pose, in its skin's colours, with the skin's hat and tool pictures, mirrored by its facing.
// A figure flattened by its transform is drawn as a shadow on the ground; the `Outlined` and
// `Highlighted` materials draw the selection and the within-reach outlines.
void PaintFigure(SDL_Renderer* renderer, TextureCache& textures, const Engine::Figure& figure, const Engine::Camera& camera,
                 int screenHeight);

}  // namespace App

#pragma once

#include <SDL.h>

namespace Engine {
class Camera;
class Figure;
}  // namespace Engine

namespace App {

// Draws a figure as an articulated stand-in: legs, body, head and arms placed by its current
// pose, in its skin's colours, mirrored by its facing.
void PaintFigure(SDL_Renderer* renderer, const Engine::Figure& figure, const Engine::Camera& camera, int screenHeight);

}  // namespace App

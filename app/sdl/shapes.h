#pragma once

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/render/color.h"

namespace App {

// Filled shapes in window pixels (origin top left), drawn with SDL's geometry call so that they
// can be rotated.
void FillQuad(SDL_Renderer* renderer, const Engine::Vector2 (&corners)[4], Engine::Color color);
// A bar of `width` from `from` to `to`.
void FillLimb(SDL_Renderer* renderer, Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color);
void FillEllipse(SDL_Renderer* renderer, Engine::Vector2 center, float radiusX, float radiusY, Engine::Color color);

SDL_Color ToSdl(Engine::Color color);

}  // namespace App

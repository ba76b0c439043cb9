/*
 * Turns quads, bars and ellipses into coloured triangles and hands them to SDL_RenderGeometry
 * without a texture. A bar is a rotated quad plus a disc at its far end, so FillLimb goes through
 * both other fills. Nothing is kept between calls.
 */
#include "app/sdl/shapes.h"

#include <cmath>
#include <vector>

namespace App {

SDL_Color ToSdl(Engine::Color color) {
    return {Engine::ToByte(color.r), Engine::ToByte(color.g), Engine::ToByte(color.b), Engine::ToByte(color.a)};
}

void FillQuad(SDL_Renderer* renderer, const Engine::Vector2 (&corners)[4], Engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {0.0f, 0.0f}};
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must go round
    // the outline in order.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
}

void FillLimb(SDL_Renderer* renderer, Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color) {
    const Engine::Vector2 along = to - from;
    const float length = along.Length();
    // A bar without length has no direction, and the next line would divide by zero.
    if (length <= 0.0f) return;
    // From (0, 0) to (10, 0) with width 4 the side is (0, 10) * 0.2 = (0, 2), half the width at a
    // right angle.
    const Engine::Vector2 side = Engine::Vector2{-along.y, along.x} * (0.5f * width / length);
    const Engine::Vector2 corners[4] = {from + side, to + side, to - side, from - side};
    FillQuad(renderer, corners, color);
    FillEllipse(renderer, to, width * 0.5f, width * 0.5f, color);  // a rounded joint
}

void FillEllipse(SDL_Renderer* renderer, Engine::Vector2 center, float radiusX, float radiusY, Engine::Color color) {
    constexpr int Segments = 20;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back({{center.x, center.y}, c, {0.0f, 0.0f}});
    // Runs one past the last segment: the 21st rim point repeats the first and closes the fan of
    // 20 triangles around vertex 0.
    for (int i = 0; i <= Segments; ++i) {
        const float angle = 2.0f * Engine::Mathf::Pi * static_cast<float>(i) / Segments;
        vertices.push_back({{center.x + radiusX * std::cos(angle), center.y + radiusY * std::sin(angle)}, c, {0.0f, 0.0f}});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace App

#include "app/sdl/figure_painter.h"

#include <cmath>

#include "app/sdl/shapes.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"

namespace App {

namespace {

using Engine::Joint;
using Engine::Vector2;

// Direction of a limb hanging `degrees` away from straight down, positive towards the facing side.
Vector2 Down(float degrees) {
    const float a = degrees * Engine::Mathf::Deg2Rad;
    return {std::sin(a), -std::cos(a)};
}

Vector2 Up(float degrees) {
    const float a = degrees * Engine::Mathf::Deg2Rad;
    return {std::sin(a), std::cos(a)};
}

Engine::Color Shade(Engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

}  // namespace

void PaintFigure(SDL_Renderer* renderer, const Engine::Figure& figure, const Engine::Camera& camera, int screenHeight) {
    const Engine::Pose pose = figure.CurrentPose();
    const Engine::FigureSkin& skin = figure.Skin();
    const Engine::Color tint = figure.Tint();
    const float h = figure.Height() / camera.WorldUnitsPerPixel();
    const Vector2 feetScreen = camera.WorldToScreen(figure.GetTransform().Position());
    // A figure faces by its own mirror flag and by its world rotation (units turn half a turn about
    // the vertical axis to face left).
    const float turnedX = (figure.GetTransform().Rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f}).x;
    const float facing = figure.ScaleX() * (turnedX < 0.0f ? -1.0f : 1.0f);
    const float fall = pose[Joint::Fall] * Engine::Mathf::Deg2Rad;

    // Figure space: x towards the facing side, y up, feet at the origin, in pixels.
    // A positive fall turns the figure about its feet so that its head goes backwards.
    auto toWindow = [&](Vector2 p) {
        const Vector2 turned{p.x * std::cos(fall) - p.y * std::sin(fall), p.x * std::sin(fall) + p.y * std::cos(fall)};
        return Vector2{feetScreen.x + facing * turned.x, static_cast<float>(screenHeight) - (feetScreen.y + turned.y)};
    };
    auto limb = [&](Vector2 from, Vector2 to, float width, Engine::Color color) {
        FillLimb(renderer, toWindow(from), toWindow(to), width, color * tint);
    };

    FillEllipse(renderer, toWindow({0.0f, 0.0f}), 0.28f * h, 0.05f * h, Engine::Color(0, 0, 0, 0.25f * tint.a));
    if (figure.GetMaterial() == Engine::Material::Outlined) {
        FillEllipse(renderer, toWindow({0.0f, 0.0f}), 0.34f * h, 0.07f * h, Engine::Color::Hex(0xFFE040, 0.8f));
    }

    const Vector2 hip{0.0f, 0.46f * h + pose[Joint::Bob] * h};
    const float legLength = 0.44f * h;
    const Vector2 bodyDir = Up(pose[Joint::Lean]);
    const Vector2 shoulder = hip + bodyDir * (0.32f * h);
    const Vector2 neck = hip + bodyDir * (0.36f * h);
    const Vector2 headCenter = neck + Up(pose[Joint::Lean] + pose[Joint::Head]) * (0.12f * h);
    const float armLength = 0.36f * h;

    limb(shoulder, shoulder + Down(pose[Joint::ArmBack]) * armLength, 0.08f * h, Shade(skin.limbs, 0.75f));
    limb(hip, hip + Down(pose[Joint::LegBack]) * legLength, 0.11f * h, Shade(skin.limbs, 0.8f));
    limb(hip, hip + Down(pose[Joint::LegFront]) * legLength, 0.11f * h, skin.limbs);
    limb(hip, neck, 0.26f * h, skin.body);
    limb(hip + bodyDir * (0.02f * h), hip + bodyDir * (0.06f * h), 0.27f * h, skin.accent);  // belt
    FillEllipse(renderer, toWindow(headCenter), 0.12f * h, 0.12f * h, skin.head * tint);
    const Vector2 hand = shoulder + Down(pose[Joint::ArmFront]) * armLength;
    limb(shoulder, hand, 0.08f * h, skin.limbs);
    FillEllipse(renderer, toWindow(hand), 0.05f * h, 0.05f * h, skin.accent * tint);
}

}  // namespace App

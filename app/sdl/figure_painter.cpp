#include "app/sdl/figure_painter.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/shapes.h"
#include "app/sdl/texture_cache.h"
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

// A figure flattened below this vertical scale is a shadow on the ground.
constexpr float ShadowScale = 0.5f;
// Shadows lean back and to the right, as from a low sun in front of the street, by this share
// of their height.
constexpr float ShadowShear = 0.2f;

// The two outline looks: a selected figure wears a thick gold line and a ring at its feet, one
// that can be interacted with a thin light line.
struct OutlineLook {
    Engine::Color color;
    float width;  // in figure heights
    bool ring;
};
constexpr OutlineLook SelectedLook{{1.0f, 0.82f, 0.25f, 1.0f}, 0.035f, true};
constexpr OutlineLook NearLook{{1.0f, 1.0f, 1.0f, 0.85f}, 0.02f, false};

// Skin pictures, in figure heights: a hat's canvas is 0.4 wide and 0.56 high with the head's
// centre 0.2 above its bottom; a tool's is 0.8 square with the hand 0.12 above its bottom.
constexpr float HatWidth = 0.4f;
constexpr float HatHeight = 0.56f;
constexpr float HatCentreFromTop = 0.36f;
constexpr float ToolSize = 0.8f;
constexpr float ToolGripFromTop = 0.85f;

// A picture figure (a projectile): its picture centred on the position, turned by the object's
// rotation about the depth axis and the lean, lifted by the bob, swollen and faded by its joints.
void PaintPictureFigure(SDL_Renderer* renderer, TextureCache& textures, const Engine::Figure& figure,
                        const Engine::Camera& camera, int screenHeight) {
    SDL_Texture* texture = textures.Picture(figure.Data()->picture);
    if (!texture) return;
    const Engine::Pose pose = figure.CurrentPose();
    const float fade = std::clamp(pose[Joint::Fade], 0.0f, 1.0f);
    const Engine::Color tint = figure.Tint();
    if (tint.a * (1.0f - fade) <= 0.0f) return;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float h = figure.Height() * std::max(0.0f, 1.0f + pose[Joint::Grow]) / camera.WorldUnitsPerPixel();
    const float w = textureHeight > 0 ? h * static_cast<float>(textureWidth) / static_cast<float>(textureHeight) : h;
    const Engine::Transform& transform = figure.GetTransform();
    const Engine::Vector3 along = transform.Rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f};
    const float degrees = std::atan2(along.y, along.x) * Engine::Mathf::Rad2Deg + pose[Joint::Lean];
    const Vector2 centre = camera.WorldToScreen(transform.Position());
    const float lift = pose[Joint::Bob] * h;
    const SDL_FRect dst{centre.x - w * 0.5f, static_cast<float>(screenHeight) - (centre.y + lift) - h * 0.5f, w, h};
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(static_cast<float>(c.a) * (1.0f - fade)));
    // SDL turns clockwise on screen; the world turns counter-clockwise with y up.
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -degrees, nullptr,
                      figure.ScaleX() < 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

void PaintFigure(SDL_Renderer* renderer, TextureCache& textures, const Engine::Figure& figure, const Engine::Camera& camera,
                 int screenHeight) {
    if (figure.Data() && !figure.Data()->picture.empty()) {
        PaintPictureFigure(renderer, textures, figure, camera, screenHeight);
        return;
    }
    const Engine::Pose pose = figure.CurrentPose();
    const Engine::FigureSkin& skin = figure.Skin();
    const Engine::Color tint = figure.Tint();
    const Vector2 feetScreen = camera.WorldToScreen(figure.GetTransform().Position());
    // A figure faces by its own mirror flag and by its world rotation (units turn half a turn about
    // the vertical axis to face left).
    const float turnedX = (figure.GetTransform().Rotation() * Engine::Vector3{1.0f, 0.0f, 0.0f}).x;
    const float facing = figure.ScaleX() * (turnedX < 0.0f ? -1.0f : 1.0f);
    const float flatten = std::clamp(figure.GetTransform().LossyScale().y, 0.0f, 1.0f);
    const bool shadow = flatten < ShadowScale;
    // A shadow keeps its body's size: only its flattening differs.
    const float h = figure.Height() / (shadow ? std::max(flatten, 0.01f) : 1.0f) / camera.WorldUnitsPerPixel();
    const float fall = pose[Joint::Fall] * Engine::Mathf::Deg2Rad;

    // Figure space: x towards the facing side, y up, feet at the origin, in pixels.
    // A positive fall turns the figure about its feet so that its head goes backwards.
    auto toWindow = [&](Vector2 p) {
        Vector2 turned{p.x * std::cos(fall) - p.y * std::sin(fall), p.x * std::sin(fall) + p.y * std::cos(fall)};
        float x = facing * turned.x;
        if (shadow) {
            x += ShadowShear * turned.y;
            turned.y *= flatten;
        }
        return Vector2{feetScreen.x + x, static_cast<float>(screenHeight) - (feetScreen.y + turned.y)};
    };

    const Vector2 hip{0.0f, 0.46f * h + pose[Joint::Bob] * h};
    const float legLength = 0.42f * h;
    const Vector2 bodyDir = Up(pose[Joint::Lean]);
    const Vector2 shoulder = hip + bodyDir * (0.31f * h);
    const Vector2 neck = hip + bodyDir * (0.36f * h);
    const float headAngle = pose[Joint::Lean] + pose[Joint::Head];
    const Vector2 headCenter = neck + Up(headAngle) * (0.12f * h);
    const float armLength = 0.34f * h;
    const Vector2 backHand = shoulder + Down(pose[Joint::ArmBack]) * armLength;
    const Vector2 backFoot = hip + Down(pose[Joint::LegBack]) * legLength;
    const Vector2 frontFoot = hip + Down(pose[Joint::LegFront]) * legLength;
    const Vector2 hand = shoulder + Down(pose[Joint::ArmFront]) * armLength;

    // Every shape of the body, drawn `grow` pixels wider (an outline pass) or as it is.
    auto body = [&](float grow, const Engine::Color* only) {
        auto colour = [&](Engine::Color c) { return only ? *only : c * tint; };
        // Limbs end in a rounded joint; a band (the belt) has square ends. The square shape is
        // laid out in figure space, so that a shadow flattens its width with everything else.
        auto limb = [&](Vector2 from, Vector2 to, float width, Engine::Color c, bool roundEnd = true) {
            const float w = width * h + 2.0f * grow;
            if (roundEnd) {
                FillLimb(renderer, toWindow(from), toWindow(to), w, colour(c));
                return;
            }
            const Vector2 along = to - from;
            const float length = along.Length();
            if (length <= 0.0f) return;
            const Vector2 side = Vector2{-along.y, along.x} * (0.5f * w / length);
            const Vector2 corners[4] = {toWindow(from + side), toWindow(to + side), toWindow(to - side), toWindow(from - side)};
            FillQuad(renderer, corners, colour(c));
        };
        auto blob = [&](Vector2 at, float rx, float ry, Engine::Color c) {
            FillEllipse(renderer, toWindow(at), rx * h + grow, (ry * h + grow) * (shadow ? flatten : 1.0f), colour(c));
        };
        if (shadow) {
            // Overlapping see-through parts would darken where they cross: a shadow keeps only the
            // few parts that make its outline, meeting end to end.
            limb(hip, backFoot, 0.1f, skin.limbs, false);
            limb(hip, frontFoot, 0.1f, skin.limbs, false);
            limb(hip, neck, 0.25f, skin.body, false);
            blob(headCenter, 0.11f, 0.11f, skin.head);
            return;
        }
        limb(shoulder, backHand, 0.075f, Shade(skin.body, 0.7f));
        limb(hip, backFoot, 0.1f, Shade(skin.limbs, 0.75f));
        blob(backFoot + Vector2{0.03f * h, 0.0f}, 0.06f, 0.03f, Shade(skin.limbs, 0.45f));
        limb(hip, frontFoot, 0.1f, skin.limbs);
        blob(frontFoot + Vector2{0.03f * h, 0.0f}, 0.06f, 0.03f, Shade(skin.limbs, 0.5f));
        limb(hip - bodyDir * (0.04f * h), neck - bodyDir * (0.03f * h), 0.25f, skin.body);
        limb(hip + bodyDir * (0.02f * h), hip + bodyDir * (0.05f * h), 0.26f, skin.accent, false);  // belt
        blob(headCenter, 0.12f, 0.12f, skin.head);
    };
    auto frontArm = [&](float grow, const Engine::Color* only) {
        auto colour = [&](Engine::Color c) { return only ? *only : c * tint; };
        const float w = 0.075f * h + 2.0f * grow;
        FillLimb(renderer, toWindow(shoulder), toWindow(hand), w, colour(skin.body));
        FillEllipse(renderer, toWindow(hand), 0.045f * h + grow, (0.045f * h + grow) * (shadow ? flatten : 1.0f),
                    colour(skin.head));
    };

    if (shadow) {
        body(0.0f, nullptr);
        return;
    }
    const Engine::Material material = figure.GetMaterial();
    const OutlineLook* look = material == Engine::Material::Outlined      ? &SelectedLook
                              : material == Engine::Material::Highlighted ? &NearLook
                                                                          : nullptr;
    if (look) {
        const Engine::Color outline = look->color.WithAlpha(look->color.a * tint.a);
        if (look->ring) FillEllipse(renderer, toWindow({0.0f, 0.0f}), 0.34f * h, 0.07f * h, outline.WithAlpha(0.8f * outline.a));
        body(look->width * h, &outline);
        frontArm(look->width * h, &outline);
    }
    body(0.0f, nullptr);
    // An eye towards the facing side gives the head a direction.
    const Vector2 eye = headCenter + Up(headAngle + 70.0f) * (0.06f * h);
    FillEllipse(renderer, toWindow(eye), 0.018f * h, 0.022f * h, Engine::Color::Hex(0x2A2118, tint.a));

    auto picture = [&](const std::string& name, Vector2 anchor, float width, float height, float anchorFromTop,
                       float degrees) {
        if (name.empty()) return;
        SDL_Texture* texture = textures.Picture(name);
        if (!texture) return;
        const Vector2 at = toWindow(anchor);
        const SDL_FRect dst{at.x - width * h * 0.5f, at.y - anchorFromTop * height * h, width * h, height * h};
        const SDL_FPoint centre{width * h * 0.5f, anchorFromTop * height * h};
        const SDL_Color c = ToSdl(tint);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // `degrees` turns the picture's up axis clockwise on screen; the fall turns it back.
        const double angle = facing * (degrees - pose[Joint::Fall]);
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, &centre,
                          facing < 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    };
    picture(skin.headwear, headCenter, HatWidth, HatHeight, HatCentreFromTop / HatHeight, headAngle);
    // The tool turns with the arm, at the skin's angle to it.
    picture(figure.HeldPicture(), hand, ToolSize, ToolSize, ToolGripFromTop,
            180.0f - pose[Joint::ArmFront] - figure.HeldAngle());
    frontArm(0.0f, nullptr);
}

}  // namespace App

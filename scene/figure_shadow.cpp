#include "scene/figure_shadow.h"

#include <utility>

#include "engine/figure/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr float shadowFlatten = 0.15f;
// The flattened body only hints at the legs' movement; the soft ellipse under the feet is what
// reads as the figure's shadow on the ground.
constexpr Engine::Color shadowTint{0.0f, 0.0f, 0.0f, 0.18f};
constexpr const char* softShadowPicture = "props/figure_shadow";
constexpr Engine::Vector2 softShadowSize{1.2f, 0.32f};

}  // namespace

Engine::Figure& AddFigureShadow(Engine::Scene& scene, Engine::Object& owner, std::shared_ptr<const Engine::FigureData> data) {
    Engine::Object& shadowObject = scene.CreateObject("Shadow", &owner);
    shadowObject.GetTransform().SetLocalScale({1.0f, shadowFlatten, 1.0f});
    auto& shadow = shadowObject.AddComponent<Engine::Figure>(std::move(data));
    shadow.SetTint(shadowTint);
    shadow.SetSortingLayerName(shadowsLayer);
    // On the shadow's object, so that it hides and shows with it; drawn first, under the body's.
    auto& soft = shadowObject.AddComponent<Engine::SpriteRenderer>(
        softShadowPicture, Engine::Vector2{softShadowSize.x, softShadowSize.y / shadowFlatten});
    soft.SetSortingLayerName(shadowsLayer);
    soft.SetSortingOrder(-1);
    return shadow;
}

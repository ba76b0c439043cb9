#include "scene/figure_shadow.h"

#include <utility>

#include "engine/figure/figure.h"
#include "engine/scene/scene.h"

namespace {

constexpr float shadowFlatten = 0.15f;
constexpr Engine::Color shadowTint{0.0f, 0.0f, 0.0f, 0.35f};

}  // namespace

Engine::Figure& AddFigureShadow(Engine::Scene& scene, Engine::Object& owner, std::shared_ptr<const Engine::FigureData> data) {
    Engine::Object& shadowObject = scene.CreateObject("Shadow", &owner);
    shadowObject.GetTransform().SetLocalScale({1.0f, shadowFlatten, 1.0f});
    auto& shadow = shadowObject.AddComponent<Engine::Figure>(std::move(data));
    shadow.SetTint(shadowTint);
    shadow.SetSortingLayerName(shadowsLayer);
    return shadow;
}

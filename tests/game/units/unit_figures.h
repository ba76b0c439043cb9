#pragma once

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/common/unit_role.h"
#include "game/units/role_figure_files.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/warriors_skin_name_holder.h"

namespace Testing {

// A unit's skin controller with its nine role figures, each with a shadow, built from the shipped
// figure files inside a scene batch.
inline UnitSkinController& BuildUnitFigures(Engine::Scene& scene, Engine::FigureLibrary& figures) {
    Engine::Object& unit = scene.CreateObject("Unit");
    auto& controller = unit.AddComponent<UnitSkinController>();
    for (const auto& [role, file] : roleFigureFiles) {
        Engine::Object& roleObject = scene.CreateObject(file, &unit);
        auto& body = roleObject.AddComponent<Engine::Figure>(figures.Get(file));
        body.SetSortingLayerName("Units");
        auto& skin = roleObject.AddComponent<UnitSkin>();
        Engine::Object& shadowObject = scene.CreateObject("Shadow", &roleObject);
        skin.shadowAnimator = shadowObject.AddComponent<Engine::Figure>(figures.Get(file));
        Engine::Handle<UnitSkin> handle(skin);
        controller.AssignSkin(role, handle);
    }
    return controller;
}

}  // namespace Testing

/*
 * Builds a unit's visible bodies from the role-to-file table: each entry becomes a child object
 * with a figure, a skin and a shadow, registered with one controller under its role.
 */
#include "scene/unit_figures.h"

#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/units/role_figure_files.h"
#include "game/units/unit.h"
#include "game/units/unit_skin.h"
#include "game/units/unit_skin_controller.h"
#include "scene/figure_shadow.h"

UnitSkinController& AddUnitFigures(Engine::Scene& scene, Engine::Object& unit, Engine::FigureLibrary& figures) {
    Engine::Object& skins = scene.CreateObject("Skins", &unit);
    auto& controller = skins.AddComponent<UnitSkinController>();
    for (const auto& [role, file] : roleFigureFiles) {
        Engine::Object& figureObject = scene.CreateObject(file, &skins);
        figureObject.AddComponent<Engine::Figure>(figures.Get(file)).SetSortingLayerName(Unit::layerUnits);
        auto& skin = figureObject.AddComponent<UnitSkin>();
        // The shadow comes from the same file as the body, so both offer the same animations.
        skin.shadowAnimator = AddFigureShadow(scene, figureObject, figures.Get(file));
        controller.AssignSkin(role, skin);
    }
    return controller;
}

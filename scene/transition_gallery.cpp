/*
 * Builds a tiny scene in which one settler is sent through a school's path. The objects are
 * created inside the scene's Load callback; after it the unit is set up from a save record made on
 * the spot and started on its transition. The caller gets handles to both.
 */
#include "scene/transition_gallery.h"

#include "engine/figure/figure_library.h"
#include "engine/scene/scene.h"
#include "game/buildings/scene_building_converter.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit.h"
#include "game/units/unit_skin_controller.h"
#include "game/units/units_quantity.h"
#include "game/units/warriors_skin_name_holder.h"
#include "scene/unit_behaviours.h"
#include "scene/unit_figures.h"
#include "scene/gallery_school.h"

namespace {

constexpr float farRow = 1.7f;
constexpr float insideRow = 2.3f;
constexpr float schoolX = 2.0f;
constexpr float unitStartX = -3.0f;

Unit& AddUnit(Engine::Scene& scene, Engine::FigureLibrary& figures) {
    Engine::Object& object = scene.CreateObject("Gallery settler");
    UnitSkinController& skins = AddUnitFigures(scene, object, figures);
    object.AddComponent<UnitUIPresentor>();
    AddUnitBehaviours(object);
    Unit& unit = object.AddComponent<Unit>();
    unit.skin = skins;
    unit.farRowCoord = farRow;
    unit.insideBuildingRowCoord = insideRow;
    return unit;
}

}  // namespace

TransitionGallery BuildTransitionGallery(Engine::Scene& scene, Engine::FigureLibrary& figures) {
    Unit* unit = nullptr;
    GallerySchool* school = nullptr;
    // The callback fills unit and school through captured references, and the code after Load
    // relies on it having run by then.
    scene.Load([&](Engine::Scene& s) {
        s.CreateObject("Skin names").AddComponent<WarriorsSkinNameHolder>();
        s.CreateObject("Units quantity").AddComponent<UnitsQuantity>();
        s.CreateObject("Serial numbers").AddComponent<SerialNumbersHolder>();
        Engine::Object& schoolObject = s.CreateObject("Gallery school");
        schoolObject.GetTransform().SetPosition({schoolX, farRow, 0.0f});
        school = &schoolObject.AddComponent<GallerySchool>();
        // Type and state are set directly, so the school counts as finished without any
        // construction being played.
        school->type = BuildingType::RoleDistributor;
        school->buildingState = BuildState::Finished;
        // Door and outside on the far row, the three inner points on the row inside the building.
        school->path = {{schoolX, farRow, 0.0f},
                        {schoolX + 0.8f, insideRow, 0.0f},
                        {schoolX + 1.6f, insideRow, 0.0f},
                        {schoolX + 0.8f, insideRow, 0.0f},
                        {schoolX, farRow, 0.0f}};
        unit = &AddUnit(s, figures);
    });

    SceneBuildingConverter converter;
    converter.allBuildings = {Engine::Handle<Building>(school)};
    UnitSave settler;
    // The settler starts at x -3 and the door is at x 2 on the same far row, so the way to the
    // first point is 5 units, purely horizontal.
    settler.unitPosition = {unitStartX, farRow, 0.0f};
    settler.reachedCampfire = true;
    // Setup hands over the record and the converter first; the transition then starts from that
    // state.
    unit->Setup(settler, converter);
    unit->StartTransition(school);
    return {Engine::Handle<Unit>(unit), Engine::Handle<GallerySchool>(school)};
}

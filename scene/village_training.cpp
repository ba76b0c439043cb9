// The warrior side of the street: the training ground's controls and the records the warrior
// schools and the ground price by.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/buildings/college_for_warriors.h"
#include "game/buildings/learning_canceler.h"
#include "game/buildings/training_place.h"
#include "game/hero/squad_controller.h"
#include "game/startup/balance_records.h"
#include "game/startup/localized_text.h"
#include "game/ui/training_place_presentor.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/units_quantity.h"
#include "scene/panel_widgets.h"
#include "scene/village_layout.h"
#include "scene/village_parts.h"

using namespace Engine;
using namespace PanelWidgets;
namespace Layout = VillageLayout;

namespace {

// "Тренировать" is wider than the plain button.
constexpr Vector2 trainButtonSize{260.0f, 64.0f};

// Creates an empty child of the parent that carries nothing but a position, and hands back a
// handle for the training ground to store.
Handle<Object> Marker(Scene& scene, Object& parent, const char* name, Vector3 position) {
    Object& marker = scene.CreateObject(name, &parent);
    marker.GetTransform().SetPosition(position);
    return Handle<Object>(marker);
}

}  // namespace

// Needs the "Buttons" child and the ground's presentor to be in place beforehand. If either is
// absent it returns before creating anything, so the three position markers at the end are not
// made either.
void BuildTrainingPanel(Scene& scene, Object& object, TrainingPlace& ground, const Layout::BuildingPlace& place) {
    Object* buttons = object.FindChild("Buttons");
    TrainingPlacePresentor* panel = ground.trainingPresentor.Get();
    if (!buttons || !panel) return;
    // The click callbacks outlive this function, so they copy this handle instead of capturing the
    // ground by reference. Each click resolves it afresh and does nothing when it yields null.
    const Handle<TrainingPlace> target(ground);
    Text* trainCaption = nullptr;
    Button& train = PanelButton(scene, *buttons, "Train button", {0.0f, 0.0f}, 0x5A9BD5, &trainCaption, trainButtonSize);
    train.onClick.AddSceneListener([target] {
        if (TrainingPlace* t = target.Get()) t->TryStartTraining();
    });
    trainCaption->GetObject().AddComponent<LocalizedText>().key = "button_train";
    panel->trainButton = Handle<Object>(train.GetObject());

    // Filled in by SkipButtons, so the price handle can be taken from it only after that call.
    Text* skipPrice = nullptr;
    Object& skips = SkipButtons(
        scene, *buttons, "Training skip buttons", "training ",
        [target] {
            if (TrainingPlace* t = target.Get()) t->SkipTrainingForGems();
        },
        [target] {
            if (TrainingPlace* t = target.Get()) t->SkipTrainingForAds();
        },
        skipPrice);
    panel->skipTrainingPriceNumber = Handle<Text>(skipPrice);
    panel->skipButtonsForTraining = Handle<Object>(skips);
    // Hiding comes after the presentor has received its train button, skip buttons and price text.
    panel->HideAll();

    // Offsets are fractions of the building's width measured from place.x: with x = 10 and width =
    // 6, a fromCentre of 0.25 gives 11.5. Height is added to the row inside the building.
    const auto at = [&](float fromCentre, float height) {
        return Vector3{place.x + fromCentre * place.width, Layout::insideBuildingRow + height, 0.0f};
    };
    ground.positionForTraining = Marker(scene, object, "Training position", at(Layout::trainingPositionFromCentre, 0.0f));
    // Both targets share the same horizontal spot; just their heights differ, one for arrows and
    // one for fireballs.
    ground.targetForArchers =
        Marker(scene, object, "Archers' target", at(Layout::trainingTargetFromCentre, Layout::trainingArrowHeight));
    ground.targetForWizards =
        Marker(scene, object, "Wizards' target", at(Layout::trainingTargetFromCentre, Layout::trainingFireballHeight));
}

// Expects the street's buildings to exist already, with each school's givenRole set, since that
// role picks its record.
void WireWarriorBuildings(Scene& scene, const VillageStreet& street, BalanceRecords& records) {
    const Handle<UnitsQuantity> quantity(scene.FindObjectOfType<UnitsQuantity>(true));
    const Handle<SerialNumbersHolder> numbers(scene.FindObjectOfType<SerialNumbersHolder>(true));
    for (Building* building : street.buildings) {
        // The casts yield null for other building types and for null entries, so those pass
        // through the loop untouched.
        if (auto* school = dynamic_cast<CollegeForWarriors*>(building)) {
            school->roleProgression = records.FindUnit(TradeProgressionId(school->givenRole));
            school->quantity = quantity;
            school->serialNumbersHolder = numbers;
        }
        if (auto* ground = dynamic_cast<TrainingPlace*>(building)) {
            // A school gets the one record of its own role, while the ground holds all three.
            ground->knightProgression = records.FindUnit(TradeProgressionId(UnitRole::Knight));
            ground->archerProgression = records.FindUnit(TradeProgressionId(UnitRole::Archer));
            ground->wizardProgression = records.FindUnit(TradeProgressionId(UnitRole::Wizard));
        }
    }
    // Nothing in the village chooses its candidate yet: it waits for a control to bind it.
    scene.CreateObject("Learning canceler").AddComponent<LearningCanceler>().squad = Handle<SquadController>(street.squad);
}

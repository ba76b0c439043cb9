/*
 * Checks the assembled village as a new game shows it and as play changes it. The fixture builds
 * the scene and steps it until the loader reports ready; each test then works on a fresh village
 * of its own. Expected values come largely from the VillageLayout tables, so the tests compare the
 * built objects with the data they are built from. Two orders are fixed by literal lists instead,
 * the save queue and the building ids, because saves depend on them. Other tests hold buttons,
 * finish battles or restore units, and look at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/battle/battle_controller.h"
#include "game/buildings/building.h"
#include "game/buildings/campfire.h"
#include "game/hero/camera_controller.h"
#include "game/hero/movement_button.h"
#include "game/hero/player_detector.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/saveable_entity.h"
#include "game/persistence/saving_system.h"
#include "game/startup/village_manager.h"
#include "game/ui/building_presentor.h"
#include "game/startup/game_loader.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"
#include "game/units/units_quantity.h"
#include "game/ui/ui_controller.h"
#include "game/ui/player_ui_presentor.h"
#include "game/startup/localization_manager.h"
#include "engine/ui/text.h"
#include "game/ui/unit_group_presentor.h"
#include "game/ui/resource_presentor.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scene/building_pictures.h"
#include "scene/village_layout.h"
#include "scene/village_scene.h"
#include "tests/support/persistent_scene.h"

namespace {

struct Village : ::testing::Test, Testing::PersistentScene {
    // The scene belongs to the PersistentScene base, so it is ready before this initializer runs.
    VillageScene village = BuildVillageScene(scene);
    bool ready = false;

    void SetUp() override {
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        // At most 40 s of scene time; a village that never gets ready fails at the assertion
        // below.
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
};

TEST_F(Village, ANewGameStartsWithTheHeroAtItsPlaceAndOneKnightByTheCampfire) {
    // Compared exactly: the frames spent on loading must not have moved the hero.
    EXPECT_EQ(village.hero->GetTransform().Position(), (Engine::Vector3{-30.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(village.hero->GetWalkSpeed(), VillageLayout::heroSpeed);
    const std::vector<Unit*> units = scene.FindObjectsOfType<Unit>();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->GetCurrentRole(), UnitRole::Knight);
    // It idles by the campfire from the start: within its wandering radius of it.
    const float campfireX = scene.FindObjectOfType<Campfire>()->GetTransform().Position().x;
    // The absolute value lets the knight stand on either side of the fire; only the distance along
    // the street counts.
    EXPECT_LE(std::abs(units[0]->GetTransform().Position().x - campfireX), VillageLayout::unitPatrolRadius);
    EXPECT_TRUE(village.squad->GetAllUnitsInSquad().empty());
    EXPECT_FLOAT_EQ(village.camera->GetTransform().Position().x, -30.0f) << "the rig was put on the hero";
    EXPECT_EQ(scene.FindObjectsOfType<Building>().size(), VillageLayout::buildingPlaces.size());
}

TEST_F(Village, TheSaveQueueRestoresWhatOthersReadFirst) {
    std::vector<std::string> order;
    // The identifiers are collected in queue order and compared as a whole, so an entity added,
    // removed or moved needs the same change in the list below.
    for (const auto& entity : village.saving->entitiesQueue) order.push_back(entity->GetUniqueIdentifier());
    // The wallet leads, then come the eighteen buildings, and the unit spawner stands after them
    // because saved units refer to buildings. The tutorial closes the list.
    EXPECT_EQ(order, (std::vector<std::string>{"wallet", "training_ground", "barrack", "castle", "campfire", "kitchen",
                                               "builders_school", "house", "storage", "toilet", "mine",
                                               "wood_cutters_school", "rock_crashers_school", "miners_school",
                                               "knights_school", "archers_school", "wizards_school", "second_house",
                                               "hospital", "hero", "warriors_skin_names", "unit_spawner", "all_units",
                                               "serial_numbers", "interface_controller", "shop", "battle_controller",
                                               "offer_superSkin", "offer_speedHero", "offer_autoharvest",
                                               "offer_speedHarvesters", "offer_doubleAmount", "offline_time",
                                               "tutorial"}));
}

// Every building of the street stands in its place with all its parts; a new game shows only the
// campfire, and each won battle brings its buildings as building sites.
TEST_F(Village, EveryBuildingHasItsPartsAndTheWonBattlesBringThemIntoTheStreet) {
    // The loop reads buildings and places by the same index, so unequal sizes must stop the test
    // first.
    ASSERT_EQ(village.buildings.size(), VillageLayout::buildingPlaces.size());
    for (std::size_t i = 0; i < village.buildings.size(); ++i) {
        const Building& building = *village.buildings[i];
        const auto& place = VillageLayout::buildingPlaces[i];
        SCOPED_TRACE(place.name);
        EXPECT_EQ(building.GetObject().Name(), place.name);
        EXPECT_EQ(building.GetBuildingType(), place.type);
        EXPECT_FLOAT_EQ(building.GetEntrancePoint().x, place.x);
        ASSERT_TRUE(building.detector);
        EXPECT_NE(building.GetObject().FindChild("Tap area"), nullptr);
        EXPECT_NE(building.GetObject().FindChild("Name plate"), nullptr);
        ASSERT_NE(building.buildingProgression, nullptr) << place.progressionId;
        // The campfire is finished from the start, so none of the checks for a hidden building
        // apply to it.
        if (place.type == BuildingType::Campfire) {
            EXPECT_EQ(building.GetBuildingState(), BuildState::MaxLevel);
            continue;
        }
        EXPECT_EQ(building.GetBuildingState(), BuildState::NotAvailable);
        // A building that is not available yet must neither notice the hero nor show anything:
        // detector, placeholder and finished picture are all off.
        EXPECT_FALSE(building.detector->GetObject().ActiveSelf());
        ASSERT_TRUE(building.presentor);
        EXPECT_FALSE(building.presentor->placeholder->GetObject().ActiveSelf());
        EXPECT_FALSE(building.presentor->visual->ActiveSelf());
        EXPECT_TRUE(building.smoke);
    }
    for (int battle = 0; battle < static_cast<int>(VillageLayout::villageProgression.size()); ++battle) {
        // Finishes the sections in order, without playing a battle. The checks follow with no
        // frame between, so the buildings must change state within the call.
        village.villageManager->FinishSectionOfTutorial(battle);
        for (const char* name : VillageLayout::villageProgression[static_cast<std::size_t>(battle)]) {
            // A row may have empty slots, which hold null instead of a name.
            if (!name) continue;
            const Engine::Object* object = scene.FindObject(name);
            ASSERT_NE(object, nullptr) << name;
            const Building& building = *object->GetComponent<Building>();
            EXPECT_EQ(building.GetBuildingState(), BuildState::NotBuilt) << name;
            EXPECT_TRUE(building.presentor->placeholder->GetObject().ActiveSelf()) << name;
            EXPECT_TRUE(building.detector->GetObject().ActiveSelf()) << name;
        }
    }
    // Catches a building that no row of the progression names: it would still be NotAvailable
    // after the last battle.
    for (const Building* building : village.buildings) {
        EXPECT_NE(building->GetBuildingState(), BuildState::NotAvailable) << building->GetObject().Name()
                                                                           << " never comes into the street";
    }
}

// Buildings that share a balance record (the schools, the houses) still wear their own pictures.
TEST_F(Village, EachBuildingWearsItsOwnPictureAtEveryLevel) {
    for (std::size_t i = 0; i < village.buildings.size(); ++i) {
        Building& building = *village.buildings[i];
        const auto& place = VillageLayout::buildingPlaces[i];
        SCOPED_TRACE(place.name);
        if (place.type == BuildingType::Campfire) continue;
        // Both levels are set on the same building, so the second pass also shows that an earlier
        // picture is replaced.
        for (int level = 1; level <= 2; ++level) {
            // A save record for a finished building gives the wanted level directly, without
            // paying for or waiting on construction.
            BuildingSave built(BuildState::Finished);
            built.level = level;
            building.Setup(built);
            const auto* sprite = building.presentor->visual->GetComponent<Engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            // The expected picture is chosen by the place's own kind and not by its balance
            // record, which is what keeps buildings with a shared record apart.
            EXPECT_EQ(sprite->Picture(), BuildingPictures::Picture(place.pictureKind, level));
        }
    }
}

TEST_F(Village, TheMovementButtonsWalkTheHero) {
    auto buttons = scene.FindObjectsOfType<MovementButton>();
    ASSERT_EQ(buttons.size(), 2u);
    // The direction is read from the sign of the influence, so the order in which the scene
    // returns the buttons does not matter.
    MovementButton* right = buttons[0]->movementInfluence > 0 ? buttons[0] : buttons[1];
    right->Press(0);
    // Fifty steps of 0.02 s make one second with the button held, so the hero must be heroSpeed
    // units further right. The tolerance takes up rounding.
    for (int i = 0; i < 50; ++i) scene.Step(0.02f);
    EXPECT_NEAR(village.hero->GetTransform().Position().x, -30.0f + VillageLayout::heroSpeed, 0.01f);
    EXPECT_GT(village.camera->GetTransform().Position().x, -30.0f) << "the camera follows";
}

TEST_F(Village, TheHeroPanelNamesTheBuildingInThePlayersLanguage) {
    auto* campfire = scene.FindObjectOfType<Campfire>();
    auto* panel = village.hero->GetComponent<PlayerUIPresentor>();
    ASSERT_NE(panel, nullptr);
    Engine::Text* description = panel->unitActionDescription.Get();
    ASSERT_NE(description, nullptr);
    LocalizationManager& languages = *LocalizationManager::instance;
    const int before = LocalizationManager::SelectedLanguage();
    // Makes the panel describe the campfire before the language changes, so the loop tests a label
    // that is already filled.
    village.hero->StartGoingToBuilding(*campfire);
    for (const int language : {0, 1}) {
        // No frame runs before the check: the label has to be rewritten by the language change
        // itself.
        languages.SetLanguage(language);
        EXPECT_EQ(description->text, LocalizationManager::GetTranslate("build_campfire_name", language));
        EXPECT_FALSE(description->text.empty());
    }
    // The selected language is read through a static function and not from this scene, so the
    // earlier choice is put back for whatever runs next.
    languages.SetLanguage(before);
}

}  // namespace

namespace {

// A saved unit names its building by its place in this list (the spawner's converter), so the
// order is part of the save format: a building added later goes at the end, never in between.
TEST_F(Village, TheBuildingsKeepTheOrderThatSavedBuildingIdsCountIn) {
    const std::vector<std::string> savedOrder = {
        "Training ground", "Barrack", "Castle", "Campfire", "Kitchen", "Builders' school", "House", "Storage",
        "Toilet", "Mine", "Wood cutters' school", "Rock crashers' school", "Miners' school", "Knights' school",
        "Archers' school", "Wizards' school", "Second house", "Hospital",
    };
    const UnitSpawner* spawner = scene.FindObjectOfType<UnitSpawner>();
    ASSERT_NE(spawner, nullptr);
    const auto& converted = spawner->converter.allBuildings;
    // At least as many, not exactly: buildings added at the end keep the old ids valid.
    ASSERT_GE(converted.size(), savedOrder.size());
    for (std::size_t id = 0; id < converted.size(); ++id) {
        ASSERT_TRUE(converted[id]) << id;
        // The id is the index in both lists, so id 3 must give the same object in the converter
        // and in the village.
        EXPECT_EQ(converted[id].Get(), village.buildings[id]) << id;
        // Ids past the saved list have no fixed name yet and are only checked against the village.
        if (id < savedOrder.size()) {
            EXPECT_EQ(converted[id]->GetObject().Name(), savedOrder[id]) << "building id " << id;
        }
    }
}

// Held long enough, either button brings the hero to the street's end and no further, and the
// camera stops where the view still shows street.
TEST_F(Village, TheHeroAndTheCameraStopAtTheStreetsEnds) {
    // One direction of the walk: the button to hold and the x at which the hero must come to rest.
    struct End {
        MovementButton* button;
        float heroLimit;
    };
    // The margin points inwards at both ends, so it is subtracted on the right and added on the
    // left.
    const End ends[] = {
        {village.hero->movementButton_right.Get(), VillageLayout::streetRightEnd - VillageLayout::heroEndMargin},
        {village.hero->movementButton_left.Get(), VillageLayout::streetLeftEnd + VillageLayout::heroEndMargin},
    };
    const Engine::Camera* camera = village.camera->_camera.Get();
    ASSERT_NE(camera, nullptr);
    // Half the view's height times width over height gives half its width: a size of 9 at 16:9
    // would show 16 units to each side of the camera.
    const float halfView = camera->OrthographicSize() * camera->Aspect();
    // The battle places stand before the ends and stop the hero with a round: taken away, the ends
    // alone hold it.
    Engine::Object* places = village.battle->GetObject().FindChild("Battle places");
    ASSERT_NE(places, nullptr);
    places->SetActive(false);
    // The right end comes first, so the second pass walks the whole street from the right limit to
    // the left one.
    for (const End& end : ends) {
        ASSERT_NE(end.button, nullptr);
        end.button->Press(0);
        for (int i = 0; i < 3000; ++i) scene.Step(0.02f);  // a minute: far more than the street is long
        // Without the release the right button would still be held while the left one is pressed
        // in the next pass.
        end.button->Release(0);
        EXPECT_FLOAT_EQ(village.hero->GetTransform().Position().x, end.heroLimit);
        const float cameraX = village.camera->GetTransform().Position().x;
        // The edges of the view are tested, not the camera's centre; the small slack allows for
        // rounding.
        EXPECT_GE(cameraX - halfView, VillageLayout::streetLeftEnd - 1e-3f);
        EXPECT_LE(cameraX + halfView, VillageLayout::streetRightEnd + 1e-3f);
        // The camera must also have gone as far as it may, not merely stayed inside. One formula
        // serves both ends because the absolute value assumes a street centred on x = 0.
        EXPECT_NEAR(std::abs(cameraX), VillageLayout::streetRightEnd - halfView, 1e-2f);
    }
}

}  // namespace

namespace {

// The interface controller holds the screen's six groups, so what the save says is showing is what
// shows; the population panel counts the new game's knight; the counters carry their fill bars.
TEST_F(Village, TheInterfaceGroupsArePartOfTheSaveAndThePopulationIsShown) {
    const UIController* controller = scene.FindObjectOfType<UIController>();
    ASSERT_NE(controller, nullptr);
    // Takes addresses, so the loop looks at the controller's own six references, and the check
    // below fails if any of them was left unset.
    for (const auto* group : {&controller->movementTutorial, &controller->quantityPanel, &controller->walletPresentors,
                              &controller->tutorialTask, &controller->settlersLimitation,
                              &controller->warriorsLimitation}) {
        EXPECT_TRUE(*group);
    }
    EXPECT_TRUE(controller->frame);
    UIController& live = *scene.FindObjectOfType<UIController>();
    const SaveState state = live.CaptureState();
    // The state is a variant, and get_if gives null if it holds another kind of save. The pointer
    // leads into the local above, which therefore has to stay alive.
    const auto* shown = std::get_if<UIControllerSave>(&state);
    ASSERT_NE(shown, nullptr);
    // The tutorial's first step shows the movement hint and its task line over the new game's groups.
    UIControllerSave expected = VillageLayout::newGameInterface;
    expected.movementTutorialIsShowing = true;
    expected.tutorialTaskIsShowing = true;
    // Compares the whole record, so a group showing that should be hidden fails as well as one
    // that is missing.
    EXPECT_EQ(*shown, expected);
    EXPECT_TRUE(controller->walletPresentors->ActiveInHierarchy());
    EXPECT_TRUE(controller->tutorialTask->ActiveInHierarchy());

    const UnitsQuantity* quantity = scene.FindObjectOfType<UnitsQuantity>();
    ASSERT_NE(quantity, nullptr);
    for (int i = 0; i < UnitsQuantity::roleCount; ++i) {
        const UnitGroupPresentor* cell = quantity->presentors[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(cell, nullptr);
        // Cell i belongs to the role numbered i + 1: cell 0 shows role 1, and role 0 has no cell.
        const bool knights = static_cast<UnitRole>(i + 1) == UnitRole::Knight;
        EXPECT_EQ(cell->icon->GetObject().ActiveSelf(), knights) << i;
        // A cell without units is hidden and also left out of the layout, so it leaves no gap
        // between the others.
        EXPECT_EQ(cell->element->ignoreLayout, !knights) << i;
        if (knights) {
            EXPECT_EQ(cell->count->text, "1");
        }
    }
    // The one knight is counted in both lines: it is a settler as well as a warrior, so each
    // starts with 1.
    EXPECT_EQ(quantity->settlersPresentor->text, "1/" + std::to_string(quantity->currentMaxSettlers));
    EXPECT_EQ(quantity->warriorsPresentor->text, "1/" + std::to_string(quantity->currentMaxWarriors));
    EXPECT_GT(quantity->currentMaxSettlers, 0) << "the limits come from the parsed page";

    for (const char* counter : {"Gold", "Wood", "Rocks", "Gems"}) {
        // The counters are found by object name, so renaming one in the scene breaks this lookup.
        const Engine::Object* object = controller->walletPresentors->FindChild(counter);
        ASSERT_NE(object, nullptr) << counter;
        const ResourcePresentor* presentor = object->GetComponent<ResourcePresentor>();
        ASSERT_NE(presentor, nullptr) << counter;
        ASSERT_TRUE(presentor->fillImage) << counter;
        EXPECT_EQ(presentor->fillImage->fillMethod, Engine::FillMethod::Horizontal);
    }
}

}  // namespace

namespace {

// Every unit made gets a drawing order of its own, so two units on the same row never flicker
// over each other; the saved order is not kept, the spawner hands out the next one.
TEST_F(Village, EveryUnitMadeDrawsInItsOwnOrder) {
    UnitSpawner* spawner = scene.FindObjectOfType<UnitSpawner>();
    ASSERT_NE(spawner, nullptr);
    std::vector<Unit*> units = scene.FindObjectsOfType<Unit>();
    ASSERT_EQ(units.size(), 1u);
    UnitSave record = units[0]->GetDataForSave(spawner->converter);
    // All the copies carry the same saved order on purpose: if restoring kept it, the three new
    // units would share 0 and the test would fail.
    record.indexInLayer = 0;
    for (int i = 0; i < 3; ++i) ASSERT_NE(spawner->RestoreUnit(record), nullptr);
    std::vector<int> orders;
    for (const Unit* unit : scene.FindObjectsOfType<Unit>()) {
        orders.push_back(unit->GetDataForSave(spawner->converter).indexInLayer);
    }
    // Sorting brings equal orders next to each other, which is what adjacent_find needs: 2, 1, 2
    // becomes 1, 2, 2 and the pair is found.
    std::sort(orders.begin(), orders.end());
    // The knight of the new game and the three restored copies.
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(std::adjacent_find(orders.begin(), orders.end()), orders.end()) << "two units share a drawing order";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/local_file_system.h"
#include "engine/scene/scene.h"
#include "game/buildings/building.h"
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
#include "scene/village_layout.h"
#include "scene/village_scene.h"
#include "tests/support/temp_dir.h"

namespace {

struct Village : ::testing::Test {
    Testing::TempDir persistent;
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::Scene scene{[this] {
        Engine::Services services;
        services.files = &files;
        return services;
    }()};
    VillageScene village = BuildVillageScene(scene);
    bool ready = false;

    void SetUp() override {
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
};

TEST_F(Village, ANewGameStartsWithTheHeroAtItsPlaceAndOneKnightByTheCampfire) {
    EXPECT_EQ(village.hero->GetTransform().Position(), (Engine::Vector3{-30.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(village.hero->GetWalkSpeed(), VillageLayout::heroSpeed);
    const std::vector<Unit*> units = scene.FindObjectsOfType<Unit>();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->GetCurrentRole(), UnitRole::Knight);
    EXPECT_FLOAT_EQ(units[0]->GetTransform().Position().x, 0.5f);
    EXPECT_TRUE(village.squad->GetAllUnitsInSquad().empty());
    EXPECT_FLOAT_EQ(village.camera->GetTransform().Position().x, -30.0f) << "the rig was put on the hero";
    EXPECT_EQ(scene.FindObjectsOfType<Building>().size(), VillageLayout::buildingPlaces.size());
}

TEST_F(Village, TheSaveQueueRestoresWhatOthersReadFirst) {
    std::vector<std::string> order;
    for (const auto& entity : village.saving->entitiesQueue) order.push_back(entity->GetUniqueIdentifier());
    EXPECT_EQ(order, (std::vector<std::string>{"wallet", "training_ground", "barrack", "castle", "campfire", "kitchen",
                                               "builders_school", "house", "storage", "toilet", "mine",
                                               "wood_cutters_school", "rock_crashers_school", "miners_school",
                                               "knights_school", "archers_school", "wizards_school", "second_house",
                                               "hospital", "hero", "warriors_skin_names", "unit_spawner", "all_units",
                                               "serial_numbers", "interface_controller", "battle_controller"}));
}

// Every building of the street stands in its place with all its parts; a new game shows only the
// campfire, and each won battle brings its buildings as building sites.
TEST_F(Village, EveryBuildingHasItsPartsAndTheWonBattlesBringThemIntoTheStreet) {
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
        if (place.type == BuildingType::Campfire) {
            EXPECT_EQ(building.GetBuildingState(), BuildState::MaxLevel);
            continue;
        }
        EXPECT_EQ(building.GetBuildingState(), BuildState::NotAvailable);
        EXPECT_FALSE(building.detector->GetObject().ActiveSelf());
        ASSERT_TRUE(building.presentor);
        EXPECT_FALSE(building.presentor->placeholder->GetObject().ActiveSelf());
        EXPECT_FALSE(building.presentor->visual->ActiveSelf());
        EXPECT_TRUE(building.smoke);
    }
    for (int battle = 0; battle < static_cast<int>(VillageLayout::villageProgression.size()); ++battle) {
        village.villageManager->FinishSectionOfTutorial(battle);
        for (const char* name : VillageLayout::villageProgression[static_cast<std::size_t>(battle)]) {
            if (!name) continue;
            const Engine::Object* object = scene.FindObject(name);
            ASSERT_NE(object, nullptr) << name;
            const Building& building = *object->GetComponent<Building>();
            EXPECT_EQ(building.GetBuildingState(), BuildState::NotBuilt) << name;
            EXPECT_TRUE(building.presentor->placeholder->GetObject().ActiveSelf()) << name;
            EXPECT_TRUE(building.detector->GetObject().ActiveSelf()) << name;
        }
    }
    for (const Building* building : village.buildings) {
        EXPECT_NE(building->GetBuildingState(), BuildState::NotAvailable) << building->GetObject().Name()
                                                                           << " never comes into the street";
    }
}

TEST_F(Village, TheMovementButtonsWalkTheHero) {
    auto buttons = scene.FindObjectsOfType<MovementButton>();
    ASSERT_EQ(buttons.size(), 2u);
    MovementButton* right = buttons[0]->movementInfluence > 0 ? buttons[0] : buttons[1];
    right->Press(0);
    for (int i = 0; i < 50; ++i) scene.Step(0.02f);
    EXPECT_NEAR(village.hero->GetTransform().Position().x, -30.0f + VillageLayout::heroSpeed, 0.01f);
    EXPECT_GT(village.camera->GetTransform().Position().x, -30.0f) << "the camera follows";
}

}  // namespace

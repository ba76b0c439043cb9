/*
 * Builds a small playable street for building tests: warrior records with computable prices, two
 * schools, a training ground, projectile pools and two units. The constructor first creates and
 * links the scene objects, then hands the buildings their records and shared village services,
 * then restores each as finished, and sets up the units last. Tests then re-set a unit with SetUp,
 * let the buildings react to it through SelectAndLook, and read the results from the panels,
 * controls and shot lists kept here. The buildings point into the street's own progression
 * members, so those must stay in place while the scene is in use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/figure/figure.h"
#include "game/battle/fake_ally_projectile.h"
#include "game/battle/projectiles_spawner.h"
#include "game/buildings/college_for_warriors.h"
#include "game/buildings/training_place.h"
#include "game/startup/unit_progression.h"
#include "game/ui/college_presentor.h"
#include "game/ui/training_place_presentor.h"
#include "game/units/upgrading_activity.h"
#include "tests/game/buildings/building_street.h"

namespace Testing {

// A warrior kind whose first, second and later units have distinct prices: level L costs L × 10 ×
// serial gold and L wood, and takes L × 4 × serial seconds; `levels` entries after level 0.
inline UnitProgression WarriorTrade(const std::string& id, int levels = 4) {
    UnitProgression trade;
    trade.id = id;
    // Three tables cover every serial number, the third standing for all later units: a fifth
    // archer is priced from the serial 3 table, so going from level 2 to 3 costs 3 × 10 × 3 = 90
    // gold and takes 36 seconds.
    for (int serial = 1; serial <= 3; ++serial) {
        std::vector<ResourcesAmount> costs;
        std::vector<float> durations;
        // The bound is inclusive, so the index into both lists is the level itself and `levels` is
        // the last one a unit can reach. With 6, the lists hold seven entries and a level-6 unit
        // has no next one.
        for (int level = 0; level <= levels; ++level) {
            costs.push_back({level * 10 * serial, level, 0, 0});
            durations.push_back(4.0f * static_cast<float>(level * serial));
        }
        // Costs go in through a call that takes the serial number, while durations have one field
        // per serial; the conditional below yields the field itself, so the assignment writes
        // straight into the chosen one.
        trade.SetCosts(costs, serial);
        (serial == 1 ? trade.upgradeDurationsFor1Unit
                     : serial == 2 ? trade.upgradeDurationsFor2Unit : trade.upgradeDurationsForNextUnits) = durations;
    }
    return trade;
}

// The controls a warrior school's or the training ground's panel adds to the building's.
struct ExtraControls {
    Engine::Object* action = nullptr;  // the teach or train button
    Engine::Object* skips = nullptr;
    // Sits on the `skips` object itself, so hiding the skip buttons hides the price with them.
    Engine::Text* skipPrice = nullptr;
};

// The building street with two built warrior schools (knights at x 0, archers at x 3) and a built
// training ground at x -3, all with full panels and the hero near; two units, the first a settler.
// The warrior limit is 3 and the barrack is not built.
struct WarriorStreet : BuildingStreet {
    // Schools and ground receive the addresses of these records, so a copied street would still
    // have its buildings reading the first one's prices. Knights get six levels, the other kinds
    // the default four.
    UnitProgression knights = WarriorTrade("char_knight", 6);
    UnitProgression archers = WarriorTrade("char_archer");
    UnitProgression wizards = WarriorTrade("char_wizard");
    BuildingProgression schoolProgression = Progression("build_warriorSchool", 3, 50, 20, 30.0f);
    BuildingProgression groundProgression = Progression("build_trainingPlace", 3, 60, 30, 40.0f);
    // Set while the scene loads; they refer to components attached to scene objects, so nothing
    // here deletes them.
    CollegeForWarriors* knightSchool = nullptr;
    CollegeForWarriors* archerSchool = nullptr;
    TrainingPlace* ground = nullptr;
    PanelParts knightPanel;
    PanelParts groundPanel;
    ExtraControls knightControls;
    ExtraControls archerControls;
    ExtraControls groundControls;
    // The training ground's harmless shots, as many as no training here fills.
    static constexpr int shotPoolSize = 24;
    // Slot i is the same shot as slot i of the spawner's pool, so a test can follow a single shot
    // by its index.
    std::vector<FakeAllyProjectile*> trainingArrows;
    std::vector<FakeAllyProjectile*> trainingFireballs;

    WarriorStreet() {
        // Local because no test reads the archer school's panel parts; its extra controls are kept
        // in a member.
        PanelParts archerPanel;
        village.scene.Load([&](Engine::Scene& s) {
            knightSchool = &School(s, "Knights' school", 0.0f, knightPanel, knightControls);
            archerSchool = &School(s, "Archers' school", 3.0f, archerPanel, archerControls);
            Engine::Object& groundObject = s.CreateObject("Training ground");
            groundObject.GetTransform().SetPosition({-3.0f, farRow, 0.0f});
            ground = &groundObject.AddComponent<TrainingPlace>();
            auto& panel = groundObject.AddComponent<TrainingPlacePresentor>();
            groundPanel = WirePanel(s, *ground, panel);
            ground->trainingPresentor = panel;
            // Must run before the three assignments below, since the control pointers are null
            // until it has created the objects.
            Controls(s, groundObject, groundControls);
            panel.trainButton = groundControls.action;
            panel.skipButtonsForTraining = groundControls.skips;
            panel.skipTrainingPriceNumber = groundControls.skipPrice;
            // The warrior trains at x -3 and both targets lie to its right at x 0. The wizards'
            // target is 0.2 higher than the archers', so a shot aimed at the wrong one can be told
            // apart.
            ground->positionForTraining = Point(s, groundObject, {-3.0f, insideRow, 0.0f});
            ground->targetForArchers = Point(s, groundObject, {0.0f, insideRow + 1.0f, 0.0f});
            ground->targetForWizards = Point(s, groundObject, {0.0f, insideRow + 1.2f, 0.0f});
            // Appended to the village's list, which makes it the unit at index 1 that the end of
            // this constructor sets up.
            village.units.push_back(&village.BuildUnit(s, "Unit 1"));
            auto& spawner = s.CreateObject("Projectiles").AddComponent<Vastholm::Battle::ProjectilesSpawner>();
            spawner.fakeArrowPool = ShotPool(s, spawner.GetObject(), "arrow", trainingArrows);
            spawner.fakeFireballPool = ShotPool(s, spawner.GetObject(), "fireball", trainingFireballs);
        });
        // Both schools and the ground share the village's one squad, so a warrior leaving it for
        // training is gone for all of them.
        for (CollegeForWarriors* school : {knightSchool, archerSchool}) {
            school->squad = village.squad;
            school->quantity = village.quantity;
            school->serialNumbersHolder = village.numbers;
            school->buildingProgression = &schoolProgression;
        }
        knightSchool->givenRole = UnitRole::Knight;
        knightSchool->roleProgression = &knights;
        archerSchool->givenRole = UnitRole::Archer;
        archerSchool->roleProgression = &archers;
        ground->type = BuildingType::TrainingPlace;
        ground->squad = village.squad;
        ground->buildingProgression = &groundProgression;
        ground->knightProgression = &knights;
        ground->archerProgression = &archers;
        ground->wizardProgression = &wizards;
        // The serial numbers and the warrior limit are in place before any building is restored
        // from its save.
        village.numbers->Initialize();
        village.quantity->currentMaxWarriors = 3;
        for (CollegeForWarriors* school : {knightSchool, archerSchool}) {
            // Just the building part of the save is filled in; the rest keeps its defaults, so no
            // lesson is under way at the start.
            SchoolSave data;
            data.building = Built();
            school->Setup(data);
            school->HandlePlayerClose();
        }
        TrainingFieldSave data;
        data.building = Built();
        ground->Setup(data);
        // Reports the hero as near by a direct call, without walking him there, and after Setup so
        // that the building is already finished.
        ground->HandlePlayerClose();
        // Units are set up after the ground exists: their training activity finds it then.
        SetUp(UnitRole::Unemployed);
        SetUp(UnitRole::Unemployed, -1, 0, 1);
    }

    std::vector<Engine::Handle<FakeAllyProjectile>> ShotPool(Engine::Scene& s, Engine::Object& parent,
                                                             const std::string& figure,
                                                             std::vector<FakeAllyProjectile*>& shots) {
        std::vector<Engine::Handle<FakeAllyProjectile>> pool;
        for (int i = 0; i < shotPoolSize; ++i) {
            Engine::Object& object = s.CreateObject(figure + " " + std::to_string(i), &parent);
            auto& body = object.AddComponent<Engine::Figure>(village.figures.Get(figure));
            auto& shot = object.AddComponent<FakeAllyProjectile>();
            shot.animator = body;
            // Shots start inactive, which lets a test take an active object as a shot that has
            // been released.
            object.SetActive(false);
            shots.push_back(&shot);
            pool.emplace_back(shot);
        }
        return pool;
    }

    static BuildingSave Built() {
        BuildingSave building(BuildState::Finished);
        building.level = 1;
        return building;
    }

    // Fills `parts` and `controls` for the caller. The school, its entrance and its path all take
    // the same x, so moving a school means changing one argument.
    CollegeForWarriors& School(Engine::Scene& s, const std::string& name, float x, PanelParts& parts,
                               ExtraControls& controls) {
        Engine::Object& object = s.CreateObject(name);
        object.GetTransform().SetPosition({x, farRow, 0.0f});
        auto& school = object.AddComponent<CollegeForWarriors>();
        school.type = BuildingType::RoleDistributor;
        auto& panel = object.AddComponent<CollegePresentor>();
        parts = WirePanel(s, school, panel);
        school.collegePresentor = panel;
        Controls(s, object, controls);
        panel.teachButton = controls.action;
        panel.skipButtonsForLearning = controls.skips;
        panel.skipLearningPriceNumber = controls.skipPrice;
        Engine::Object& entrance = s.CreateObject("Entrance", &object);
        entrance.GetTransform().SetPosition({x, farRow, 0.0f});
        school.entrancePoint = entrance;
        for (const Engine::Vector3& point : FullPath(x)) school.pointsSequence.emplace_back(Point(s, object, point));
        return school;
    }

    static void Controls(Engine::Scene& s, Engine::Object& root, ExtraControls& controls) {
        controls.action = &s.CreateObject("Action", &root);
        controls.skips = &s.CreateObject("Extra skips", &root);
        controls.skipPrice = &controls.skips->AddComponent<Engine::Text>();
    }

    static Engine::Handle<Engine::Object> Point(Engine::Scene& s, Engine::Object& parent, Engine::Vector3 position) {
        Engine::Object& point = s.CreateObject("Point", &parent);
        point.GetTransform().SetPosition(position);
        return Engine::Handle<Engine::Object>(point);
    }

    // Sets up unit `index` afresh as a unit of `role` on the far row.
    Unit& SetUp(UnitRole role, int level = -1, int serial = 0, int index = 0, float x = 0.0f) {
        UnitSave data = UnitVillage::Record(role, ActivityName::Job, x);
        // A negative level keeps the one from the default record, while 0 is written as a real
        // level. The serial number has no such marker and is always overwritten, with 0 unless
        // given.
        if (level >= 0) data.level = level;
        data.serialNumber = serial;
        return village.SetUp(data, index);
    }
    Unit& unit(int index = 0) { return village.unit(index); }
    // Selects the unit and lets the buildings see it for one frame.
    void SelectAndLook(Unit& selected) {
        Select(selected);
        // Without this frame the ground's cached cost and its panel would still reflect the
        // previous selection.
        village.scene.Step(frame);
    }
    // Counts in units of `role` that stand for other villagers, without touching the numbers.
    void Count(UnitRole role, int units) {
        // A copy by value, put back after the loop, so a unit set up later is numbered as if the
        // counted ones had never joined.
        const SerialNumbersSave numbers = village.numbers->numbers;
        for (int i = 0; i < units; ++i) village.quantity->AddUnit(role);
        village.numbers->numbers = numbers;
    }
    void Uncount(UnitRole role, int units) {
        for (int i = 0; i < units; ++i) village.quantity->RemoveUnit(role);
    }
    // The component is dereferenced unchecked, so the unit must carry one.
    UpgradingActivity& training(int index = 0) { return *unit(index).GetObject().GetComponent<UpgradingActivity>(); }
};

}  // namespace Testing

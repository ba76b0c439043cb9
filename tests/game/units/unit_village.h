/*
 * Builds a small test street in one scene and gives tests the means to drive units through it. The
 * UnitVillage constructor loads the hero, the counters, six buildings and the requested units,
 * then lists the buildings in the converter. A test then hands a UnitSave, which Record can make,
 * to SetUp and moves time on with Run or RunUntil, both of which step the scene in fixed frames.
 * The raw pointers in the struct lead to objects of its own scene, so they hold only while the
 * struct lives.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_library.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_activity.h"
#include "game/buildings/barrack.h"
#include "game/buildings/building.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"
#include "game/buildings/kitchen.h"
#include "game/buildings/scene_building_converter.h"
#include "game/hero/player.h"
#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/startup/worker_stats.h"
#include "game/ui/unit_ui_presentor.h"
#include "game/units/archer_job.h"
#include "game/units/builder_job.h"
#include "game/units/cook_job.h"
#include "game/units/following_activity.h"
#include "game/units/knight_job.h"
#include "game/units/miner_job.h"
#include "game/units/returning_from_battle_activity.h"
#include "game/units/rock_crasher_job.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/standing_activity.h"
#include "game/units/transition_activity.h"
#include "game/units/unemployed_job.h"
#include "game/units/unit.h"
#include "game/units/unit_role_provider.h"
#include "game/units/units_quantity.h"
#include "game/units/upgrading_activity.h"
#include "game/units/wizard_job.h"
#include "game/units/wood_cutter_job.h"
#include "game/units/warriors_skin_name_holder.h"
#include "tests/game/units/unit_figures.h"

namespace Testing {

// A building that teaches one role over a path, finishing after `duration` seconds of the learner's
// frames at the teaching point.
class TestSchool : public Building, public IUnitRoleProvider {
public:
    UnitRole givenRole = UnitRole::Builder;
    std::vector<Engine::Vector3> path;
    float duration = 1.0f;
    // Within this class only a finished lesson clears the timer, so a lesson broken off midway
    // leaves its seconds to the next one.
    float timer = 0.0f;
    // Counts the calls over all lessons and is not cleared with the timer, so it still shows that
    // teaching took place after a lesson has ended.
    int teachingFrames = 0;
    Engine::Event<> finishTeaching;

    IUnitRoleProvider* AsRoleProvider() override { return this; }
    Engine::Event<>& OnFinishTeaching() override { return finishTeaching; }
    UnitRole GetGivenRole() const override { return givenRole; }
    // Expects one call per frame, since each call adds that frame's deltaTime: at 0.02 seconds a
    // frame and a duration of 1, a lesson takes about 50 calls. Time beyond the duration is
    // dropped, not carried over.
    void PerformTeaching() override {
        ++teachingFrames;
        timer += Time().deltaTime;
        if (timer >= duration) {
            // Cleared before the event is raised, so a handler that asks for the progress reads 0,
            // and a lesson begun inside a handler is not wiped afterwards.
            timer = 0.0f;
            finishTeaching.Invoke();
        }
    }
    // A duration of zero reports 1 instead of dividing by zero; such a lesson ends on its first
    // call.
    float GetTransitionProgress() const override { return duration > 0.0f ? timer / duration : 1.0f; }
    std::vector<Engine::Vector3> GetTargetPointsSequence() const override { return path; }
    Building& ProviderBuilding() override { return *this; }
};

// The rows of the test street.
inline constexpr float closeRow = 1.0f;
inline constexpr float farRow = 1.7f;
inline constexpr float insideRow = 2.2f;
inline constexpr float unitSpeed = 2.0f;
inline constexpr float heroSpeed = 3.0f;
inline constexpr float frame = 0.02f;

// The five points of a full transition, on the rows a unit walks them on.
inline std::vector<Engine::Vector3> FullPath(float x) {
    // For x = 5 the points are (5, 1.7), (5.5, 2.2), (6, 2.2), (5.5, 2.2) and (5, 1.7), so the
    // walk turns round at the third point and ends where it began.
    return {{x, farRow, 0.0f}, {x + 0.5f, insideRow, 0.0f}, {x + 1.0f, insideRow, 0.0f},
            {x + 0.5f, insideRow, 0.0f}, {x, farRow, 0.0f}};
}

// What the unit's neighbours need of the street: the hero with its figure and squad, the unit
// counter and serial numbers, the campfire, castle, barrack and kitchen, two schools, and units built
// as the unit template is: nine role figures, an overhead panel, a proximity detector on its own
// object and every activity and job on the unit's object.
struct UnitVillage {
    // Declared before the scene so that it is destroyed after it, once the figures made from its
    // entries are gone.
    Engine::FigureLibrary figures{"data/figures"};
    Engine::Scene scene;
    Player* hero = nullptr;
    Engine::Figure* heroBody = nullptr;
    SquadController* squad = nullptr;
    UnitsQuantity* quantity = nullptr;
    SerialNumbersHolder* numbers = nullptr;
    Campfire* campfire = nullptr;
    Castle* castle = nullptr;
    Barrack* barrack = nullptr;
    Kitchen* kitchen = nullptr;
    TestSchool* school = nullptr;
    TestSchool* toilet = nullptr;
    SceneBuildingConverter converter;
    // Shared by pointer among the miner, rock crasher and wood cutter jobs of every unit built
    // here, so a change made by a test reaches them all. Those pointers also mean the struct must
    // stay where it was built.
    WorkerStats woodStats;

    explicit UnitVillage(int unitCount = 1) {
        woodStats.maxResourceCarry = {0, 10, 15};
        woodStats.harvestDuration = 2.0f;
        // The callback runs inside Load: the lines after it already use the pointers it fills.
        scene.Load([&](Engine::Scene& s) {
            s.CreateObject("SkinNames").AddComponent<WarriorsSkinNameHolder>();
            quantity = &s.CreateObject("Quantity").AddComponent<UnitsQuantity>();
            numbers = &s.CreateObject("Numbers").AddComponent<SerialNumbersHolder>();
            Engine::Object& heroObject = s.CreateObject("Hero");
            // Forty units to the left of x = 0, where Record puts a unit by default, and far
            // outside a detector box 2 wide, so the hero is not near such a unit until a test
            // moves it.
            heroObject.GetTransform().SetPosition({-40.0f, closeRow, 0.0f});
            hero = &heroObject.AddComponent<Player>();
            hero->defaultSpeed = heroSpeed;
            heroBody = &s.CreateObject("Body", &heroObject).AddComponent<Engine::Figure>(figures.Get("hero"));
            auto& motor = heroObject.AddComponent<SpineMotor>();
            motor.bodyAnimation = heroBody;
            hero->animator = motor;
            squad = &s.CreateObject("Squad", &heroObject).AddComponent<SquadController>();
            hero->squad = squad;

            campfire = &AddBuilding<Campfire>(s, "Campfire", BuildingType::Campfire, -10.0f);
            castle = &AddBuilding<Castle>(s, "Castle", BuildingType::Castle, 10.0f);
            barrack = &AddBuilding<Barrack>(s, "Barrack", BuildingType::Army, 20.0f);
            kitchen = &AddBuilding<Kitchen>(s, "Kitchen", BuildingType::Kitchen, 30.0f);
            school = &AddBuilding<TestSchool>(s, "School", BuildingType::RoleDistributor, 5.0f);
            school->path = FullPath(5.0f);
            toilet = &AddBuilding<TestSchool>(s, "Toilet", BuildingType::RolePurger, -5.0f);
            // Teaching Unemployed is what makes the same class take a role away. Its path is a
            // single point on the far row, so there is no walk inside.
            toilet->givenRole = UnitRole::Unemployed;
            toilet->path = {{-5.0f, farRow, 0.0f}};
            for (int i = 0; i < unitCount; ++i) units.push_back(&BuildUnit(s, "Unit " + std::to_string(i)));
        });
        // Comes after Load, when the motor already has its body figure and the hero its animator.
        hero->animator->Setup();
        // SetUp passes this converter to the unit, so a building added to the street needs an
        // entry here to be found through it.
        converter.allBuildings = {campfire, castle, barrack, kitchen, school, toilet};
    }

    // Puts every building on the far row, so x alone places it. The type is assigned after the
    // component is made, so the constructor of T cannot rely on it.
    template <class T>
    T& AddBuilding(Engine::Scene& s, const std::string& name, BuildingType type, float x) {
        Engine::Object& object = s.CreateObject(name);
        object.GetTransform().SetPosition({x, farRow, 0.0f});
        T& building = object.AddComponent<T>();
        building.type = type;
        return building;
    }

    // Leaves the new unit out of the units list; the constructor adds it there, and unit(index)
    // finds only what is in that list.
    Unit& BuildUnit(Engine::Scene& s, const std::string& name) {
        Engine::Object& object = s.CreateObject(name);
        UnitSkinController& skins = BuildUnitFigures(s, figures);
        // The figures are built on an object of their own and then hung under the unit, so that
        // they move with it.
        skins.GetObject().SetParent(&object);
        auto& panel = object.AddComponent<UnitUIPresentor>();
        // Each flag goes with objects assigned below: the first with title and level, the second
        // with the buttons, the third with the resource indicator. Keep flags and objects in step.
        panel.hasRoleTitleAndLevel = panel.hasActionButtons = panel.hasResourceIndicator = true;
        panel.roleTitle = s.CreateObject("Title", &object);
        panel.level = s.CreateObject("Level", &object);
        panel.levelNumber = panel.level->AddComponent<Engine::Text>();
        panel.actionButtons = s.CreateObject("Buttons", &object);
        panel.resourceIndicator = s.CreateObject("Load", &object);
        // With an object of its own, the detector can be switched off while the unit stays active;
        // DetectorOn reads that switch.
        Engine::Object& detectorObject = s.CreateObject("Detector", &object);
        detectorObject.AddComponent<Engine::BoxCollider2D>().size = {2.0f, 2.0f};
        auto& detector = detectorObject.AddComponent<PlayerDetector>();
        object.AddComponent<StandingActivity>();
        object.AddComponent<FollowingActivity>();
        object.AddComponent<TransitionActivity>();
        object.AddComponent<UpgradingActivity>();
        object.AddComponent<Vastholm::Battle::BattleActivity>();
        object.AddComponent<ReturningFromBattleActivity>().patrolingRadius = 0.5f;
        object.AddComponent<UnemployedJob>();
        object.AddComponent<BuilderJob>();
        object.AddComponent<CookJob>();
        object.AddComponent<MinerJob>().stats = &woodStats;
        object.AddComponent<RockCrasherJob>().stats = &woodStats;
        object.AddComponent<WoodCutterJob>().stats = &woodStats;
        object.AddComponent<ArcherJob>();
        object.AddComponent<WizardJob>();
        object.AddComponent<KnightJob>();
        // Added last, when the activities and jobs are already on the object.
        Unit& unit = object.AddComponent<Unit>();
        unit.skin = skins;
        unit.detector = detector;
        unit.defaultHorizontalSpeed = unitSpeed;
        unit.walkSpeedMultiplier = 0.5f;
        unit.verticalSpeed = 1.0f;
        // These are the same constants that FullPath uses, so the heights of a path and the unit's
        // own rows change together.
        unit.closeRowCoord = closeRow;
        unit.farRowCoord = farRow;
        unit.insideBuildingRowCoord = insideRow;
        return unit;
    }

    // The index must be below the unitCount given to the constructor, as it is not checked.
    Unit& unit(int index = 0) { return *units[static_cast<std::size_t>(index)]; }
    bool DetectorOn(int index = 0) { return unit(index).detector->GetObject().ActiveSelf(); }
    // The skin pointer is dereferenced unchecked, so this and the two helpers below need a unit
    // whose current skin is already chosen.
    UnitSkin& CurrentSkin(int index = 0) { return *unit(index).skin->GetCurrentUnitSkin(); }
    bool ShadowShown(int index = 0) { return CurrentSkin(index).shadowAnimator->GetObject().ActiveSelf(); }
    bool RoleSkinShown(int index = 0) { return CurrentSkin(index).GetObject().ActiveSelf(); }
    std::string Layer(int index = 0) { return unit(index).skin->GetCurrentLayer(); }
    Engine::Vector3 Position(int index = 0) { return unit(index).GetTransform().Position(); }
    // Reads track 1 of the hero's figure; the entry is null when nothing plays there, so test it
    // before asking for its name.
    Engine::AnimationState::EntryPtr Gesture() { return heroBody->State().GetCurrent(1); }

    // A record of a unit standing on the far row at `x`, already in the village.
    static UnitSave Record(UnitRole role, ActivityName activity, float x = 0.0f) {
        UnitSave data;
        data.unitPosition = {x, farRow, 0.0f};
        data.currentRole = role;
        data.currentActivity = activity;
        // An unemployed unit gets level 0 and a unit of another role level 1; for a higher level,
        // change the returned record before SetUp.
        data.level = role == UnitRole::Unemployed ? 0 : 1;
        data.reachedCampfire = true;
        return data;
    }
    // The constructor gives a unit no role or activity, so call this before stepping a unit whose
    // behaviour is under test.
    Unit& SetUp(const UnitSave& data, int index = 0) {
        unit(index).Setup(data, converter);
        return unit(index);
    }

    void Run(float seconds) {
        // The small margin keeps rounding in the summed time from adding a step: Run(0.04) makes
        // two. A part of a frame counts as a whole one, so Run(0.05) makes three.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) scene.Step(frame);
    }
    // Steps until `done` holds, for at most `limit` seconds; false if it never did.
    template <class Done>
    bool RunUntil(Done done, float limit = 30.0f) {
        for (float t = 0.0f; t < limit; t += frame) {
            // Checked before stepping, so a condition that already holds costs no time.
            if (done()) return true;
            scene.Step(frame);
        }
        // The last step is taken after the last check in the loop, so its result is seen only
        // here.
        return done();
    }

    // Filled in creation order, so unit(0) is the object named "Unit 0".
    std::vector<Unit*> units;
};

}  // namespace Testing

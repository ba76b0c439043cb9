/*
 * Plays the tutorial in the real village and checks its triggers, its steps and its restart. The
 * first fixture brings the village to the ready state and offers helpers that place the hero,
 * restore units, find steps by name and hang a counting trigger on an object of its own. Tests
 * cause the awaited situation or raise the event directly, then read the counters or the current
 * step. The second fixture adds the developer panel, whose deletion of the save must lead back to
 * a ready game at the first step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "game/battle/battle_controller.h"
#include "game/buildings/building.h"
#include "game/buildings/campfire.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/persistence/unit_saves.h"
#include "game/startup/game_loader.h"
#include "game/tutorial/pointer_brain.h"
#include "game/tutorial/step_setuper.h"
#include "game/ui/development_panel.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_step.h"
#include "game/tutorial/tutorial_triggers.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"
#include "scene/village_scene.h"
#include "tests/support/persistent_scene.h"

namespace {

using namespace Vastholm::Tutorial;

// The village the game runs, ready to play, with the tutorial at its first step.
struct TutorialVillage : ::testing::Test, Testing::PersistentScene {
    // Built in the base's scene, which already exists when this member is initialised.
    VillageScene village = BuildVillageScene(scene);
    bool ready = false;

    void SetUp() override {
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }

    Unit& Knight() const { return *scene.FindObjectOfType<Unit>(); }
    // Makes a unit by restoring a hand-written save record through the spawner, so a test gets any
    // role and level at once without playing the training.
    Unit& Spawn(UnitRole role, int level, float x, bool reachedCampfire = true) {
        UnitSave save;
        save.unitPosition = SerializableVector(x, 1.7f, 0.0f);
        save.currentRole = role;
        save.level = level;
        save.reachedCampfire = reachedCampfire;
        return *scene.FindObjectOfType<UnitSpawner>()->RestoreUnit(save);
    }
    // Steps whole frames until the time is used up: 0.04 s gives two frames, and a part of a frame
    // is rounded up to a full one.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) scene.Step(0.02f);
    }
    // Compares only the end of the object's name, so a step may carry a prefix. The first match
    // wins and -1 means none; callers assert a result above 0, which rejects both -1 and the first
    // step.
    int StepNamed(const std::string& name) const {
        for (std::size_t i = 0; i < village.tutorial->steps.size(); ++i) {
            if (village.tutorial->steps[i]->GetObject().Name().ends_with(name)) return static_cast<int>(i);
        }
        return -1;
    }
    void PutHeroAt(float x) { village.hero->GetTransform().SetPosition({x, 1.0f, 0.0f}); }

    // A trigger of kind T on an object of its own, counting how often it fires. Made between
    // BeginBatch and EndBatch, so that it is wired before it is enabled.
    template <class T>
    T& Trigger(int& fired) {
        Engine::Object& object = scene.CreateObject("Trigger under test");
        auto& trigger = object.AddComponent<T>();
        trigger.OnEndStep.Add([&fired] { ++fired; });
        return trigger;
    }
};

TEST_F(TutorialVillage, TheUnitTriggersFireOnTheirUnitAndWaitWithoutOne) {
    int interact = 0;
    int recruit = 0;
    int select = 0;
    int noBuilderNear = 0;
    int noBuilderRecruited = 0;
    scene.BeginBatch();
    Trigger<CanInteractWithUnit>(interact).targetRole = UnitRole::Knight;
    auto& recruitKnight = Trigger<RecruitUnit>(recruit);
    recruitKnight.targetRole = UnitRole::Knight;
    // These two watch a role that no unit in a new game has, which covers the case of a trigger
    // with nothing to find.
    Trigger<CanInteractWithUnit>(noBuilderNear).targetRole = UnitRole::Builder;
    Trigger<RecruitUnit>(noBuilderRecruited).targetRole = UnitRole::Builder;
    auto& selectKnight = Trigger<SelectUnit>(select);
    selectKnight.squad = Engine::Handle<SquadController>(village.squad);
    selectKnight.target = Engine::Handle<Unit>(Knight());
    scene.EndBatch();
    Run(0.1f);
    // The counters only go up, so a sum of 0 proves that each one is 0.
    EXPECT_EQ(interact + recruit + select, 0) << "the hero starts far from the knight";
    EXPECT_EQ(Knight().GetCurrentActivity(), ActivityName::Standing) << "the recruit trigger stops the knight";

    PutHeroAt(Knight().GetTransform().Position().x);
    Run(0.1f);
    // More than zero rather than exactly one: a trigger may fire again on later frames while its
    // condition holds.
    EXPECT_GT(interact, 0);
    // Recruiting is done by hand in two parts, joining the squad and taking up the following
    // activity, and the frames after it let the trigger notice.
    village.squad->AddUnitToSquad(Knight());
    Knight().SetActivity(ActivityName::Following);
    Run(0.04f);
    EXPECT_GT(recruit, 0);
    village.squad->SelectUnit(Knight());
    Run(0.04f);
    EXPECT_GT(select, 0);
    EXPECT_EQ(noBuilderNear + noBuilderRecruited, 0) << "no unit of the role: nothing to watch, nothing crashes";
}

TEST_F(TutorialVillage, TheBuildingBattleAndButtonTriggersFireOnTheirEvent) {
    int close = 0;
    int built = 0;
    int entered = 0;
    int ready = 0;
    int tapped = 0;
    scene.BeginBatch();
    Building* campfire = scene.FindObjectOfType<Campfire>();
    Trigger<CloseToBuilding>(close).target = Engine::Handle<Building>(campfire);
    // Kept in a variable because the end of the test switches this trigger's object off.
    auto& finish = Trigger<FinishBuild>(built);
    finish.target = Engine::Handle<Building>(village.buildings.front());
    const Engine::Handle<Vastholm::Battle::BattleController> battle(village.battle);
    Trigger<EnterFightTrigger>(entered).controller = battle;
    Trigger<ReadyToFight>(ready).controller = battle;
    Engine::Object& buttonObject = scene.CreateObject("Button under test");
    auto& button = buttonObject.AddComponent<Engine::Button>();
    int ownAction = 0;
    // The button's own listener shares onClick with the trigger, so one click must raise both
    // counters.
    button.onClick.AddListener([&ownAction] { ++ownAction; });
    Trigger<TapTheButton>(tapped).button = Engine::Handle<Engine::Button>(button);
    scene.EndBatch();
    Run(0.04f);

    PutHeroAt(campfire->GetEntrancePoint().x);
    Run(0.1f);
    EXPECT_GT(close, 0);
    // The events are raised directly, so no construction or battle has to be played. Each is
    // raised once, hence the exact counts of 1 below.
    village.buildings.front()->OnFinishBuildProcess.Invoke();
    village.battle->OnComeToBattle.Invoke();
    village.battle->OnReadyToFight.Invoke();
    button.Click();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(ownAction, 1) << "the button's own action runs too";

    // Switched off with its step, a trigger watches nothing.
    finish.GetObject().SetActive(false);
    // The same event a second time: the count staying at 1 shows that the inactive trigger no
    // longer listens.
    village.buildings.front()->OnFinishBuildProcess.Invoke();
    EXPECT_EQ(built, 1);
}

// A builder already trained ends the training step as it starts, and the tutorial goes on.
TEST_F(TutorialVillage, TrainingABuilderAlreadyAtLevelTwoEndsAtOnce) {
    Unit& builder = Spawn(UnitRole::Builder, 2, 5.0f);
    ASSERT_EQ(builder.GetCurrentLevel(), 2);
    ASSERT_EQ(builder.GetCurrentRole(), UnitRole::Builder);
    const int train = StepNamed("Train the builder");
    ASSERT_GT(train, 0);
    village.tutorial->Setup(train);
    // No frame runs after Setup, so the step must start, find the trained builder and hand over to
    // the next one within that call.
    EXPECT_EQ(village.tutorial->CurrentStep(), train + 1);
    EXPECT_EQ(builder.GetCurrentLevel(), 2);
}

// The settler already sitting by the fire is not the one awaited: the step waits for a newcomer.
TEST_F(TutorialVillage, WaitingForANewSettlerIgnoresOneAlreadyByTheFire) {
    // The record says by default that the campfire was reached, so this settler counts as arrived
    // and not as on its way.
    Spawn(UnitRole::Unemployed, 0, 0.5f);
    const int wait = StepNamed("Wait for the newcomer");
    ASSERT_GT(wait, 0);
    village.tutorial->Setup(wait);
    // About fifty frames in which the step must not move on, before the real newcomer is made.
    Run(1.0f);
    EXPECT_EQ(village.tutorial->CurrentStep(), wait);
    ASSERT_NE(scene.FindObjectOfType<UnitSpawner>()->TestSpawn(), nullptr);
    // The newcomer needs time to arrive: up to 60 s of scene time, left as soon as the step
    // changes.
    for (int i = 0; i < 3000 && village.tutorial->CurrentStep() == wait; ++i) scene.Step(0.02f);
    EXPECT_EQ(village.tutorial->CurrentStep(), wait + 1);
}

TEST_F(TutorialVillage, TheLastStepEndsTheTutorialAsItStartsAndThePointerGoes) {
    const int last = static_cast<int>(village.tutorial->steps.size()) - 1;
    // As with the training step, no frame follows: the end and the hidden pointer must come out of
    // Setup itself.
    village.tutorial->Setup(last);
    EXPECT_FALSE(village.tutorial->IsRunning());
    EXPECT_FALSE(scene.FindObjectOfType<PointerBrain>()->IsShown());
}

}  // namespace

namespace {

// The developer panel's restart sets the tutorial up again: a new game at its first step, with
// one checkpoint handler and one step running.
struct TutorialRestart : ::testing::Test, Testing::PersistentScene {
    // The lambda is called on the spot, which lets a member initializer set one option and leave
    // the others at their defaults.
    VillageScene village = BuildVillageScene(scene, [] {
        VillageSceneOptions options;
        options.developerPanel = true;
        return options;
    }());
    bool ready = false;

    // Clears the flag first, because it is used twice: after a restart the loop must wait for a
    // new ready event and not see the old one.
    void PlayUntilReady() {
        ready = false;
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }
    void SetUp() override {
        // Subscribed once only. The wait after the restart relies on this same subscription still
        // being called.
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
        PlayUntilReady();
    }
};

TEST_F(TutorialRestart, DeletingTheSaveStartsTheTutorialAgainAtItsFirstStep) {
    TutorialController& tutorial = *village.tutorial;
    // Jumps well past the start, so that the return to step 0 can be told from never having left
    // it.
    tutorial.Setup(13);
    ASSERT_EQ(tutorial.CurrentStep(), 13);
    village.developerPanel->DeleteSaving();
    PlayUntilReady();
    EXPECT_EQ(tutorial.CurrentStep(), 0);
    EXPECT_EQ(tutorial.LastCheckpointReached(), 0);
    // A set-up that subscribed again without dropping the earlier handler would show 2 here.
    EXPECT_EQ(tutorial.setuper->OnReachedCheckpoint.Count(), 1u);
    int running = 0;
    // Counts the step objects that are switched on; a step left over from before the restart would
    // make it 2.
    for (const auto& step : tutorial.steps) running += step->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(running, 1);
}

}  // namespace

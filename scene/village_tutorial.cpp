#include <string>

#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/scene/object_lookup.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/battle/battle_controller.h"
#include "game/buildings/building.h"
#include "game/buildings/college.h"
#include "game/buildings/storage.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/player.h"
#include "game/startup/localized_text.h"
#include "game/tutorial/building_steps.h"
#include "game/tutorial/guiding_steps.h"
#include "game/tutorial/pointer_anchor.h"
#include "game/tutorial/pointer_brain.h"
#include "game/tutorial/step_setuper.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_triggers.h"
#include "game/tutorial/village_steps.h"
#include "game/ui/ui_controller.h"
#include "game/units/unit_spawner.h"
#include "scene/village_parts.h"
#include "scene/village_tutorial.h"

using namespace Engine;
using namespace Vastholm::Tutorial;

namespace {

namespace TutorialLayout {
// The pointer hangs this high over units and buildings, turns at these speeds, and points straight
// down once the hero is this near.
inline constexpr float pointerHeight = 4.6f;
inline constexpr float pointerMoveSpeed = 14.0f;
inline constexpr float pointerRotationSpeed = 300.0f;
inline constexpr float straightOverUnit = 1.5f;
inline constexpr float straightOverBuilding = 3.0f;
inline constexpr Vector3 overButton{0.0f, 0.05f, 0.0f};
// The arrow, in interface units of a world canvas: 0.6 by 0.9 world units.
inline constexpr Vector2 pointerSize{60.0f, 90.0f};
inline constexpr float pointerUnitsPerPixel = 0.01f;
inline constexpr int pointerSortingOrder = 100;
// The way to the first two battles: their left places, where the tutorial sends the squad.
inline constexpr float firstBattleX = -96.0f;
inline constexpr float secondBattleX = -91.0f;
// Where the tutorial's builder and the first cook's settler appear: by the campfire.
inline constexpr Vector2 builderSpawn{1.5f, 1.7f};
inline constexpr Vector2 chefSpawn{2.5f, 1.7f};
// The wood cutter who is far away when the storage waits for wood is brought this near.
inline constexpr float loggerNearStorage = 4.0f;
}  // namespace TutorialLayout

// Lays the steps out in order, each on its own inactive object under the tutorial.
class StepList {
public:
    StepList(Scene& scene, Object& root, StepSetuper& setuper, TutorialController& controller)
        : scene(scene), root(root), setuper(setuper), controller(controller) {}

    template <class Step>
    Step& Add(const std::string& name, StepData data) {
        Object& object = scene.CreateObject(std::to_string(controller.steps.size()) + " " + name, &root);
        object.SetActive(false);
        auto& step = object.AddComponent<Step>();
        data.index = static_cast<int>(controller.steps.size());
        step.setuper = Handle<StepSetuper>(setuper);
        step.setup = std::move(data);
        controller.steps.emplace_back(step);
        return step;
    }

    template <class Trigger>
    Trigger& EndBy(TutorialStep& step) {
        auto& trigger = step.GetObject().AddComponent<Trigger>();
        step.trigger = Handle<StepEndingTrigger>(trigger);
        return trigger;
    }

    int Next() const { return static_cast<int>(controller.steps.size()); }

    // An object of the street by its name or path tail; none (logged) when the street lacks it, so a
    // step whose piece is missing points at nothing rather than at the wrong thing.
    Handle<Object> Find(const std::string& path) const {
        const ObjectLookup found = FindObjectByPath(scene, path);
        if (!found.object) Log::Warning("The tutorial finds no " + path + ": " + found.error);
        return Handle<Object>(found.object);
    }
    Handle<Button> FindButton(const std::string& path) const {
        const Handle<Object> object = Find(path);
        return Handle<Button>(object ? object->GetComponent<Button>() : nullptr);
    }
    template <class T>
    Handle<T> FindPart(const std::string& path) const {
        const Handle<Object> object = Find(path);
        return Handle<T>(object ? object->GetComponent<T>() : nullptr);
    }

private:
    Scene& scene;
    Object& root;
    StepSetuper& setuper;
    TutorialController& controller;
};

StepData Task(const char* key, bool checkpoint = false) {
    StepData data;
    data.taskKey = key;
    data.isCheckpoint = checkpoint;
    return data;
}

StepData PointingAt(StepData data, Handle<Object> target, PointerTargetType type) {
    data.hasPointerTarget = true;
    data.pointerTargetData = {std::move(target), type, true};
    return data;
}

StepData HidingPointer(StepData data) {
    data.needToHidePointer = true;
    return data;
}

Object& BuildAnchor(Scene& scene, Object& root, const std::string& name, float x) {
    Object& anchor = scene.CreateObject(name, &root);
    anchor.GetTransform().SetPosition({x, VillageLayout::closeRow, 0.0f});
    anchor.AddComponent<PointerAnchor>();
    return anchor;
}

PointerBrain& BuildPointer(Scene& scene, Object& root) {
    Object& object = scene.CreateObject("Tutorial pointer", &root);
    // A world-space canvas of its own, drawn after the buildings' panels so that the arrow shows over
    // the button it points at; its tip is the pointer's point, and it takes no taps.
    Object& visual = UiObject(scene, "Arrow", object);
    auto& canvas = visual.AddComponent<Canvas>(CanvasMode::WorldSpace);
    canvas.worldUnitsPerUnit = TutorialLayout::pointerUnitsPerPixel;
    canvas.sortingOrder = TutorialLayout::pointerSortingOrder;
    visual.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, TutorialLayout::pointerSize, {0.5f, 0.0f});
    Object& picture = UiObject(scene, "Arrow picture", visual);
    auto& layout = picture.AddComponent<RectTransform>();
    layout.Stretch();
    layout.pivot = {0.5f, 0.0f};
    picture.AddComponent<Image>("ui/tutorial_pointer").raycastTarget = false;
    visual.SetActive(false);
    auto& pointer = object.AddComponent<PointerBrain>();
    pointer.visual = Handle<Object>(visual);
    pointer.moveSpeed = TutorialLayout::pointerMoveSpeed;
    pointer.rotationSpeed = TutorialLayout::pointerRotationSpeed;
    pointer.minDistanceForPointingOnUnit = TutorialLayout::straightOverUnit;
    pointer.minDistanceForPointingOnBuilding = TutorialLayout::straightOverBuilding;
    pointer.defaultHeight = TutorialLayout::pointerHeight;
    pointer.deltaPositonForButton = TutorialLayout::overButton;
    return pointer;
}

// The designed sequence. A new game has the campfire and a knight; the first battle brings the
// castle, the schools of builders, wood cutters and knights, the kitchen, the storage and a house.
// Each step says what the player is asked to do; a checkpoint follows every action that cannot be
// taken back (a battle won, a price paid), and the steps after it look units up by their role, so a
// restart replays them whatever became of the units meanwhile.
void BuildSteps(StepList& list, Object& firstBattle, Object& secondBattle, Vastholm::Battle::BattleController& battle) {
    const Handle<Object> campfire = list.Find("Campfire");
    const Handle<Object> fight = list.Find("Fight button");
    const Handle<Object> collect = list.Find("Collect button");
    auto* battleHandle = &battle;

    // Walk the hero to the knight by the campfire. A checkpoint: a new game is saved at once.
    StepData walk = PointingAt(Task("tutorial_walk", true), campfire, PointerTargetType::Building);
    walk.showTask = true;
    walk.disableUnitRecruitment = true;
    list.EndBy<CanInteractWithUnit>(list.Add<TutorialStep>("Walk to the knight", walk)).targetRole = UnitRole::Knight;
    // Each round: tap the knight (he joins the squad, the trigger points at him), lead the squad past
    // the village's left end to the battle place, wait while the enemies come out, start the fight,
    // collect the round's reward. After a round the knight walks home: as he passes the hero, the
    // recruit trigger stops him.
    for (const char* round : {"first", "second"}) {
        const bool first = std::string(round) == "first";
        if (!first) {
            StepData meet = HidingPointer(Task("tutorial_nextRound"));
            meet.showTask = true;
            list.EndBy<CanInteractWithUnit>(list.Add<TutorialStep>("Meet the knight coming back", meet)).targetRole =
                UnitRole::Knight;
        }
        list.EndBy<RecruitUnit>(list.Add<TutorialStep>(std::string("Recruit the knight for the ") + round + " round",
                                                       Task("tutorial_recruit")))
            .targetRole = UnitRole::Knight;
        list.EndBy<EnterFightTrigger>(list.Add<TutorialStep>(std::string("Go to the ") + round + " round",
                                                             PointingAt(Task("tutorial_goToBattle"),
                                                                        Handle<Object>(firstBattle),
                                                                        PointerTargetType::Building)))
            .controller = Handle<Vastholm::Battle::BattleController>(battleHandle);
        // The battle screen's title and health bars take the top of the screen: the task line
        // makes room until the round is over, and the pointer shows the way.
        StepData wait = HidingPointer(Task(first ? "tutorial_waitForEnemies" : "tutorial_nextRound"));
        wait.disableUnitSelection = true;
        wait.hideTask = true;
        list.EndBy<ReadyToFight>(list.Add<TutorialStep>(std::string("Wait for the ") + round + " round", wait))
            .controller = Handle<Vastholm::Battle::BattleController>(battleHandle);
        list.EndBy<TapTheButton>(list.Add<TutorialStep>(std::string("Start the ") + round + " fight",
                                                        PointingAt(Task("tutorial_startFight"), fight,
                                                                   PointerTargetType::Button)))
            .button = Handle<Button>(fight ? fight->GetComponent<Button>() : nullptr);
        list.EndBy<TapTheButton>(list.Add<TutorialStep>(std::string("Collect the ") + round + " reward",
                                                        PointingAt(Task("tutorial_collectReward"), collect,
                                                                   PointerTargetType::Button)))
            .button = Handle<Button>(collect ? collect->GetComponent<Button>() : nullptr);
    }
    // The battle is won and its buildings stand in the street as sites: checkpoint.
    StepData won = HidingPointer(Task("tutorial_buildCastle", true));
    won.showTask = true;
    list.Add<Step_WairForBuildingToAppear>("Castle appears", won).target = list.FindPart<Building>("Castle");
    // The tutorial's builder comes to the campfire: recruit him, walk to the castle, build it.
    auto buildStep = [&list](const std::string& name, const char* key, const std::string& building) {
        auto& step = list.Add<Step_BuildSomething>("Build " + name, Task(key, true));
        step.target = list.FindPart<Building>(building);
        step.buildButton = list.Find(building + "/Buttons/Build button");
        step.canSkipBuilding = false;
        return &step;
    };
    buildStep("the castle", "tutorial_buildCastle", "Castle");
    // The castle opens the kitchen: the builder builds it.
    buildStep("the kitchen", "tutorial_buildKitchen", "Kitchen");
    // A settler comes to the campfire: take him to the kitchen and hire him as the cook.
    auto& cook = list.Add<Step_TeachSomebody>("Hire the cook", Task("tutorial_hireCook", true));
    cook.provider = list.FindPart<Building>("Kitchen");
    cook.teachButton = list.Find("Kitchen/Buttons/Hire button");
    // Order the first meal; the cook cooks it.
    auto meal = [&list](const char* key) {
        list.Add<Step_MakeSoup>("Order a meal", Task(key, true)).cookButton = list.Find("Kitchen/Buttons/Cook button");
        // Pick the soup up at the kitchen and put it on the campfire.
        auto& bait = list.Add<Step_BaitNewSettler>("Carry the soup", Task("tutorial_carrySoup"));
        bait.soupButton = list.Find("Kitchen/Buttons/Get food button");
        bait.putFoodButton = list.Find("Campfire/Buttons/Set food button");
        list.EndBy<TapTheButton>(bait).button = list.FindButton("Campfire/Buttons/Set food button");
        // The soup draws a newcomer: wait, in the cinematic frame, until he sits by the fire.
        list.Add<Step_WaitForNewSettler>("Wait for the newcomer", HidingPointer(Task("tutorial_newSettler", true)));
    };
    meal("tutorial_orderMeal");
    // The newcomer makes four villagers: enough for the wood cutters' school.
    auto* loggerSchool = buildStep("the wood cutters' school", "tutorial_buildLoggerSchool", "Wood cutters' school");
    loggerSchool->setup.hideCinematicFrame = true;
    // Teach the newcomer to cut wood.
    auto& logger = list.Add<Step_TeachSomebody>("Teach the wood cutter", Task("tutorial_teachLogger", true));
    logger.provider = list.FindPart<Building>("Wood cutters' school");
    logger.teachButton = list.Find("Wood cutters' school/Buttons/Teach button");
    // Walk the wood cutter to the tree, select him and order the harvest.
    auto& wood = list.Add<Step_GetWood>("Send him to the tree", Task("tutorial_harvestWood", true));
    wood.harvestButton = list.Find("Tree/Buttons/Harvest button");
    list.EndBy<TapTheButton>(wood).button = list.FindButton("Tree/Buttons/Harvest button");
    // Until now the storage could not be built; the builder builds it for the wood.
    buildStep("the storage", "tutorial_buildStorage", "Storage");
    // The wood cutter carries his first load to the storage.
    list.Add<Step_WaitForDeliverWood>("Wait for the wood", HidingPointer(Task("tutorial_waitForWood", true)))
        .distanceToStorageForSpawn = TutorialLayout::loggerNearStorage;
    // Build the builders' school and train the builder to level 2 there.
    buildStep("the builders' school", "tutorial_buildSchool", "Builders' school");
    auto& train = list.Add<Step_TrainBuilder>("Train the builder", Task("tutorial_trainBuilder", true));
    train.school = list.FindPart<College>("Builders' school");
    train.teachButton = list.Find("Builders' school/Buttons/Teach button");
    // Four villagers fill the village: a house makes room for the next.
    buildStep("the house", "tutorial_buildHouse", "House");
    // A second meal for a second newcomer, who becomes the second knight.
    meal("tutorial_secondMeal");
    auto* knightSchool = buildStep("the knights' school", "tutorial_buildKnightSchool", "Knights' school");
    knightSchool->setup.hideCinematicFrame = true;
    auto& knight = list.Add<Step_TeachSomebody>("Teach the knight", Task("tutorial_teachKnight", true));
    knight.provider = list.FindPart<Building>("Knights' school");
    knight.teachButton = list.Find("Knights' school/Buttons/Teach button");
    // Lead both knights to the next battle.
    list.EndBy<EnterFightTrigger>(list.Add<TutorialStep>(
                                      "Go to the next battle",
                                      PointingAt(Task("tutorial_nextBattle", true), Handle<Object>(secondBattle),
                                                 PointerTargetType::Building)))
        .controller = Handle<Vastholm::Battle::BattleController>(battleHandle);
    // The village is the player's: the pointer goes, the task line says so.
    StepData done = HidingPointer(Task("tutorial_done", true));
    done.hideCinematicFrame = true;
    list.Add<Step_LastStepOfTutorial>("The village is yours", done);
}

}  // namespace

VillageTutorial BuildVillageTutorial(Scene& scene, const VillageStreet& street, UnitSpawner& spawner,
                                     Vastholm::Battle::BattleController& battle) {
    Object& root = scene.CreateObject("Tutorial");
    PointerBrain& pointer = BuildPointer(scene, root);
    Object& firstBattle = BuildAnchor(scene, root, "Way to the first battle", TutorialLayout::firstBattleX);
    Object& secondBattle = BuildAnchor(scene, root, "Way to the second battle", TutorialLayout::secondBattleX);

    auto& setuper = root.AddComponent<StepSetuper>();
    setuper.spawner = Handle<UnitSpawner>(spawner);
    setuper.touchReader = Handle<InputTouchReader>(scene.FindObjectOfType<InputTouchReader>(true));
    setuper.storage = Handle<Storage>(scene.FindObjectOfType<Storage>(true));
    setuper.uiController = Handle<UIController>(scene.FindObjectOfType<UIController>(true));
    const ObjectLookup task = FindObjectByPath(scene, "Tutorial task text");
    setuper.taskPresentor = Handle<LocalizedText>(task.object ? task.object->GetComponent<LocalizedText>() : nullptr);
    setuper.player = Handle<Player>(street.hero);
    setuper.pointer = Handle<PointerBrain>(pointer);
    setuper.spawnPositionForBuilder = TutorialLayout::builderSpawn;
    setuper.spawnPositionForChef = TutorialLayout::chefSpawn;

    auto& controller = root.AddComponent<TutorialController>();
    controller.setuper = Handle<StepSetuper>(setuper);
    StepList list(scene, root, setuper, controller);
    BuildSteps(list, firstBattle, secondBattle, battle);

    // Scene values that name steps by their place in the list.
    auto indexOf = [&controller](const std::string& name) {
        for (std::size_t i = 0; i < controller.steps.size(); ++i) {
            const std::string& stepName = controller.steps[i]->GetObject().Name();
            if (stepName.ends_with(name)) return static_cast<int>(i);
        }
        return -1;
    };
    const int castleAppears = indexOf("Castle appears");
    // The builder comes as the castle site appears; the cook's settler once the kitchen stands.
    setuper.appearingOfBuilder = castleAppears;
    setuper.appearingOfChef = indexOf("Hire the cook");
    setuper.stepToBuildTheStorage = indexOf("Build the storage");
    // The battle's autosave gate: nothing is saved automatically before the first battle is won, so a
    // half-played fight never comes back.
    controller.lastStepWithBockedSavings = castleAppears - 1;

    VillageTutorial tutorial;
    tutorial.controller = &controller;
    tutorial.entity = &MarkSaved(root, "tutorial");
    return tutorial;
}

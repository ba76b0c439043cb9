#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/input_script.h"
#include "game/common/resources_amount.h"
#include "tools/balance_sim/sim_timeline.h"

namespace Engine {
class Scene;
}
class Building;
class ScriptSession;
class Unit;
struct VillageScene;

// A simple player for the balance simulator. It plays as a person would, through the same walks
// and taps as an input script and the same buttons' operations, and chooses what to do in a fixed
// order, each as soon as it can be paid: teach a settler (a cook first, then two more knights once
// a warrior school stands, then a builder, two wood cutters, a rock crasher and later miners), train
// the lowest-level warrior at the training ground, build (the castle first, then the first level of
// the village's basic buildings, then the cheapest building it can pay),
// send idle harvesters (miners to the mine) to work, cook a meal and carry it to the campfire, and fight the next
// battle with the warriors it has. It notes every castle level, building level and won battle.
class SimPlayer {
public:
    SimPlayer(Engine::Scene& scene, const VillageScene& village, ScriptSession& session);

    // Before each frame of play, with the game time since play began.
    void BeforeFrame(double secondsOfPlay);
    SimTimeline& Timeline() { return timeline; }

private:
    struct Step {
        std::optional<InputCommand> command;  // a walk or a tap
        std::function<void()> call;           // a button's operation
        double waitSeconds = 0.0;             // after the step
        std::function<bool()> until;          // waits (up to waitSeconds) for this
    };

    void Plan();
    bool PlanTeaching();
    bool PlanBuilding();
    bool PlanHarvest();
    // Raises the builder a level at the builders' school, when no build is open to its level.
    bool UpgradeBuilder(const Unit& builder);
    // Raises the lowest-level warrior a level at the training ground.
    bool PlanTraining();
    bool PlanCooking();
    // The mine stands but has fewer miners than the player keeps.
    bool WantsMiner() const;
    // What the next miner costs from a full village: a meal for a settler, then its teaching.
    ResourcesAmount MinerPrice() const;
    bool PlanFight();
    void RunSteps(double now);
    void NoteMilestones(double now);

    // The walk and taps that bring the unit into the squad and select it at `place`.
    void LeadTo(const Unit& unit, const std::string& place);
    void WalkTo(const std::string& name, double wait = 0.3);
    void WalkToX(float x, double wait = 0.3);
    void TapUnit(const Unit& unit, double wait = 0.4);
    void Release(const Unit& unit);
    // Waits up to `waitSeconds` for the button to show, then presses it as a finger would.
    void PressWhenShown(const std::string& button, double waitSeconds);
    void Call(std::function<void()> call, double wait = 0.5, std::function<bool()> until = {});

    Engine::Scene& scene;
    const VillageScene& village;
    ScriptSession& session;
    SimTimeline timeline;
    std::deque<Step> steps;
    std::unique_ptr<InputScriptPlayer> running;
    double stepStarted = 0.0;
    double waitUntil = 0.0;
    bool callDone = false;
    double nextPlan = 0.0;
    double nextSample = 0.0;
    double nextFight = 0.0;
    double nextTeach = 0.0;
    double nextUpgrade = 0.0;
    double nextTraining = 0.0;
    std::vector<int> knownLevels;
    // Buildings whose build was refused, and until when the player leaves them be.
    std::map<const Building*, double> refusedUntil;
    int battlesWon = 0;
};

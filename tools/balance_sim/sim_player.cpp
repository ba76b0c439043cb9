#include "tools/balance_sim/sim_player.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "app/script_session.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_center.h"
#include "game/battle/battle_controller.h"
#include "game/buildings/building.h"
#include "game/buildings/campfire.h"
#include "game/buildings/castle.h"
#include "game/buildings/college.h"
#include "game/buildings/college_for_warriors.h"
#include "game/buildings/kitchen.h"
#include "game/buildings/mine.h"
#include "game/buildings/storage.h"
#include "game/buildings/training_place.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/startup/building_progression.h"
#include "game/startup/unit_progression.h"
#include "game/units/builder_job.h"
#include "game/units/harvester_job.h"
#include "game/units/resource_origin.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"
#include "scene/village_scene.h"

namespace {

// Seconds of play between two looks at what to do next, and between two wallet samples.
constexpr double planInterval = 0.5;
constexpr double sampleInterval = 30.0;
// After a lost or impossible fight the player builds up for a while before trying again.
constexpr double fightRetrySeconds = 180.0;
constexpr double teachRetrySeconds = 20.0;
constexpr double buildRetrySeconds = 120.0;
constexpr int wantedWarriors = 3;
// The buildings the player raises before any other, in this order (after the castle); their first
// level only: later levels take their turn by price with the rest.
constexpr const char* firstBuildings[] = {"Kitchen", "Builders' school", "Wood cutters' school", "Storage", "House",
                                          "Rock crashers' school", "Miners' school", "Mine", "Training ground"};
// How many of each trade the player keeps.
constexpr std::pair<UnitRole, int> wantedTrades[] = {
    {UnitRole::Builder, 1}, {UnitRole::WoodCutter, 2}, {UnitRole::RockCrasher, 1}, {UnitRole::Miner, 1},
    {UnitRole::Builder, 2}, {UnitRole::WoodCutter, 3}, {UnitRole::RockCrasher, 2}, {UnitRole::Miner, 2},
};
constexpr int wantedMiners = 2;

ResourcesAmount Held() {
    const Wallet* wallet = Wallet::instance;
    if (!wallet) return {};
    return {wallet->goldCount, wallet->woodCount, wallet->rocksCount, wallet->gemsCount};
}

// A price above what the storage lets harvesters bring in waits for a bigger storage first.
bool FitsStorage(const ResourcesAmount& price) {
    const Wallet* wallet = Wallet::instance;
    if (!wallet || wallet->MaxCoins() <= 0) return true;
    return price.gold <= wallet->MaxCoins() && price.wood <= wallet->MaxWood() && price.rocks <= wallet->MaxRocks();
}

bool CanPay(const ResourcesAmount& price) {
    const ResourcesAmount held = Held();
    return held.gold >= price.gold && held.wood >= price.wood && held.rocks >= price.rocks && held.gems >= price.gems;
}

InputCommand Command(InputCommand::Kind kind, const std::string& name) {
    InputCommand command;
    command.kind = kind;
    command.name = name;
    return command;
}

}  // namespace

SimPlayer::SimPlayer(Engine::Scene& scene_, const VillageScene& village_, ScriptSession& session_)
    : scene(scene_), village(village_), session(session_) {
    for (const Building* building : village.buildings) knownLevels.push_back(building->GetCurrentLevel());
    if (village.battle) battlesWon = village.battle->GetCurrentBattleIndex();
}

void SimPlayer::BeforeFrame(double now) {
    timeline.secondsPlayed = now;
    if (now >= nextSample) {
        timeline.samples.push_back({now, Held()});
        nextSample = now + sampleInterval;
    }
    NoteMilestones(now);
    RunSteps(now);
    if (steps.empty() && now >= nextPlan) {
        nextPlan = now + planInterval;
        Plan();
    }
}

void SimPlayer::NoteMilestones(double now) {
    for (std::size_t i = 0; i < village.buildings.size(); ++i) {
        const Building& building = *village.buildings[i];
        const int level = building.GetCurrentLevel();
        if (level <= knownLevels[i]) continue;
        knownLevels[i] = level;
        const bool castle = building.GetBuildingType() == BuildingType::Castle;
        timeline.milestones.push_back(
            {now, castle ? "castle" : "building", building.GetObject().Name() + " " + std::to_string(level), Held()});
    }
    const int won = village.battle ? village.battle->GetCurrentBattleIndex() : 0;
    while (battlesWon < won) {
        ++battlesWon;
        timeline.milestones.push_back({now, "battle", "battle " + std::to_string(battlesWon), Held()});
    }
}

// --- Steps ---

void SimPlayer::WalkTo(const std::string& name, double wait) {
    steps.push_back({Command(InputCommand::Kind::WalkTo, name), {}, wait, {}});
}

void SimPlayer::WalkToX(float x, double wait) {
    InputCommand command = Command(InputCommand::Kind::WalkTo, "");
    command.x = x;
    steps.push_back({command, {}, wait, {}});
}

void SimPlayer::TapUnit(const Unit& unit, double wait) {
    // A finger on this very unit: what the touch reader does with a tap that hits it, without a
    // neighbour standing on the same spot taking the tap instead.
    const Engine::Handle<Unit> target(const_cast<Unit&>(unit));
    Call([this, target] {
        Unit* touched = target.Get();
        SquadController* party = village.squad;
        if (!touched || !party) return;
        if (party->HasUnit(*touched)) {
            party->SelectUnit(*touched);
            touched->HandleSelection();
            return;
        }
        if (!touched->CanInteract() || party->ReachUnitsCountLimit()) return;
        party->AddUnitToSquad(*touched);
        touched->SetActivity(ActivityName::Following);
    }, wait);
}

void SimPlayer::Call(std::function<void()> call, double wait, std::function<bool()> until) {
    steps.push_back({std::nullopt, std::move(call), wait, std::move(until)});
}

void SimPlayer::LeadTo(const Unit& unit, const std::string& place) {
    const std::string name = unit.GetObject().Name();
    const Engine::Handle<Unit> target(const_cast<Unit&>(unit));
    const SquadController* squad = village.squad;
    if (!squad || !squad->HasUnit(unit)) {
        WalkTo(name);
        TapUnit(unit, 0.8);
    }
    WalkTo(place);
    TapUnit(unit, 0.5);
}

void SimPlayer::PressWhenShown(const std::string& button, double waitSeconds) {
    Call([] {}, waitSeconds, [this, button] { return scene.FindObject(button) != nullptr; });
    Call([this, button] {
        if (scene.FindObject(button) != nullptr) steps.push_front({Command(InputCommand::Kind::Press, button), {}, 1.0, {}});
    }, 0.0);
}

void SimPlayer::Release(const Unit& unit) {
    // A unit the building did not take (too poor, too early, busy) goes back to its work, as the
    // unit panel's button would send it, rather than follow the hero on the next errand.
    const Engine::Handle<Unit> target(const_cast<Unit&>(unit));
    Call([this, target] {
        Unit* led = target.Get();
        if (led && village.squad && village.squad->HasUnit(*led)) led->KickFromSquad();
    }, 0.2);
}

void SimPlayer::RunSteps(double now) {
    while (!steps.empty()) {
        Step& step = steps.front();
        if (!running && !callDone) {
            stepStarted = now;
            if (step.command) {
                InputCommand command = *step.command;
                command.at = 0.0;
                running = std::make_unique<InputScriptPlayer>(std::vector<InputCommand>{command});
            } else {
                callDone = true;
                const std::function<void()> call = step.call;
                const double wait = step.waitSeconds;
                const std::function<bool()> until = step.until;
                steps.pop_front();  // the call may put steps in front of the ones that follow
                waitUntil = now + wait;
                if (call) call();
                steps.push_front({std::nullopt, {}, wait, until});
                continue;
            }
        }
        if (running) {
            running->Advance(now - stepStarted, session);
            if (!running->Finished()) return;
            running.reset();
            callDone = true;
            waitUntil = now + step.waitSeconds;
        }
        const bool waited = step.until ? (step.until() || now >= waitUntil) : now >= waitUntil;
        if (!waited) return;
        steps.pop_front();
        callDone = false;
        return;  // one step a frame: the game answers each before the next
    }
}

// --- Choices ---

void SimPlayer::Plan() {
    if (PlanTeaching()) return;
    if (PlanTraining()) return;
    // Once the mine stands, gold comes only from miners: a meal for the settler who becomes one
    // goes before any build.
    if (WantsMiner() && PlanCooking()) return;
    if (PlanBuilding()) return;
    if (PlanHarvest()) return;
    if (PlanCooking()) return;
    PlanFight();
}

namespace {

// A unit at its job (not following, walking through a building or fighting).
bool AtJob(const Unit& unit) { return unit.GetCurrentActivity() == ActivityName::Job; }

}  // namespace

bool SimPlayer::PlanTeaching() {
    if (timeline.secondsPlayed < nextTeach) return false;
    const UnitsQuantity* quantity = scene.FindObjectOfType<UnitsQuantity>();
    Unit* settler = nullptr;
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        if (unit->GetCurrentRole() == UnitRole::Unemployed && AtJob(*unit)) settler = unit;
    }
    if (!settler || !quantity) return false;
    Kitchen* kitchen = scene.FindObjectOfType<Kitchen>();
    if (kitchen && kitchen->IsBuilt() && !kitchen->hasWorker && !kitchen->isTeaching) {
        LeadTo(*settler, "Kitchen");
        const Engine::Handle<Kitchen> target(*kitchen);
        Call([target] { if (target) target->HireUnemployedUnit(); }, 3.0);
        Release(*settler);
        return true;
    }
    // A second and third warrior as soon as a warrior school stands: the next battles need them.
    if (quantity->GetWarriorsCount() < wantedWarriors) {
        for (CollegeForWarriors* school : scene.FindObjectsOfType<CollegeForWarriors>()) {
            if (!school->IsBuilt() || school->isTeaching || school->HaveMaxWarriors()) continue;
            LeadTo(*settler, school->GetObject().Name());
            const Engine::Handle<CollegeForWarriors> target(*school);
            Call([target] { if (target) target->TryTeach(); }, 1.0);
            Release(*settler);
            nextTeach = timeline.secondsPlayed + teachRetrySeconds;
            return true;
        }
    }
    for (const auto& [role, count] : wantedTrades) {
        if (quantity->GetCountForRole(role) >= count) continue;
        for (College* school : scene.FindObjectsOfType<College>()) {
            if (school->givenRole != role || !school->IsBuilt() || school->isTeaching) continue;
            LeadTo(*settler, school->GetObject().Name());
            const Engine::Handle<College> target(*school);
            Call([target] { if (target) target->TryTeach(); }, 1.0);
            Release(*settler);
            nextTeach = timeline.secondsPlayed + teachRetrySeconds;
            return true;
        }
        // The miners' school comes with a later battle: the other trades go on meanwhile.
        if (role == UnitRole::Miner) continue;
        return false;  // the trade it wants first has no school yet: build it
    }
    return false;
}

ResourcesAmount SimPlayer::MinerPrice() const {
    ResourcesAmount price;
    const Kitchen* kitchen = scene.FindObjectOfType<Kitchen>();
    if (kitchen && kitchen->HasMeals()) price = kitchen->NextMealCost();
    for (const College* school : scene.FindObjectsOfType<College>()) {
        if (school->givenRole != UnitRole::Miner) continue;
        if (!school->roleProgression) continue;
        // What the school's price list asks of the next settler it teaches.
        const SerialNumbersHolder* numbers = school->serialNumbersHolder.Get();
        const ResourcesAmount teaching = school->roleProgression->GetCostsForNextLevel(
            0, numbers ? numbers->GetNextSerialNumberFor(UnitRole::Miner) : 1);
        price = {price.gold + teaching.gold, price.wood + teaching.wood, price.rocks + teaching.rocks, 0};
    }
    return price;
}

bool SimPlayer::WantsMiner() const {
    const Mine* mine = scene.FindObjectOfType<Mine>();
    const UnitsQuantity* quantity = scene.FindObjectOfType<UnitsQuantity>();
    return mine && mine->IsBuilt() && quantity && quantity->GetCountForRole(UnitRole::Miner) < wantedMiners;
}

bool SimPlayer::PlanBuilding() {
    Unit* builder = nullptr;
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        if (unit->GetCurrentRole() != UnitRole::Builder || !AtJob(*unit)) continue;
        const auto* job = static_cast<const BuilderJob*>(unit->GetJobActivity());
        if (job && job->GetTargetBuilding() == nullptr && (!builder || unit->GetCurrentLevel() > builder->GetCurrentLevel())) {
            builder = unit;
        }
    }
    if (!builder) return false;
    const Castle* castle = scene.FindObjectOfType<Castle>(true);
    const int castleLevel = castle && castle->IsBuilt() ? castle->GetCurrentLevel() : 0;
    Building* choice = nullptr;
    int choiceCost = std::numeric_limits<int>::max();
    // A miner needs a settler, and a settler room in a house: a full village raises a house first.
    const UnitsQuantity* quantity = scene.FindObjectOfType<UnitsQuantity>();
    const bool wantsRoom = WantsMiner() && quantity && quantity->HaveMaxSettlers();
    // What a refused building of the first ones costs stays put by for it, and so does the price of
    // the next miner (the meal for the settler and the teaching) while the mine wants one: with the
    // mine built, gold comes in only through miners and won battles.
    ResourcesAmount reserve = WantsMiner() ? MinerPrice() : ResourcesAmount{};
    for (Building* building : village.buildings) {
        const BuildState state = building->GetBuildState();
        const BuildingProgression* record = building->buildingProgression;
        if (!record || (state != BuildState::NotBuilt && state != BuildState::Finished)) continue;
        if (const auto refused = refusedUntil.find(building); refused != refusedUntil.end() &&
                                                              refused->second > timeline.secondsPlayed) {
            if (std::find(std::begin(firstBuildings), std::end(firstBuildings), building->GetObject().Name()) !=
                std::end(firstBuildings)) {
                const ResourcesAmount price = record->GetCostsForNextLevel(building->GetCurrentLevel());
                reserve = {reserve.gold + price.gold, reserve.wood + price.wood, reserve.rocks + price.rocks, 0};
            }
            continue;
        }
        const int level = building->GetCurrentLevel();
        if (level + 1 >= static_cast<int>(record->costs.size()) + 1 || level >= builder->GetCurrentLevel()) continue;
        const bool isCastle = building->GetBuildingType() == BuildingType::Castle;
        if (!isCastle && (castleLevel == 0 || castleLevel < record->GetCastleLevelForNextLevel(level))) continue;
        const ResourcesAmount price = record->GetCostsForNextLevel(level);
        if (!FitsStorage(price)) continue;
        // The castle first, then what brings work and people, then the cheapest of the rest.
        int cost = price.gold + price.wood + price.rocks;
        if (isCastle) cost = -200;
        if (wantsRoom && building->GetBuildingType() == BuildingType::Apartment) cost = -150;
        for (int rank = 0; level == 0 && rank < static_cast<int>(std::size(firstBuildings)); ++rank) {
            if (building->GetObject().Name() == firstBuildings[rank]) cost = -99 + rank;
        }
        if (cost < choiceCost) {
            choice = building;
            choiceCost = cost;
        }
    }
    if (!choice) return UpgradeBuilder(*builder);
    // The player saves up for the first building in its order rather than spend on a later one.
    const ResourcesAmount price = choice->buildingProgression->GetCostsForNextLevel(choice->GetCurrentLevel());
    if (!CanPay({price.gold + reserve.gold, price.wood + reserve.wood, price.rocks + reserve.rocks, price.gems})) {
        return false;
    }
    LeadTo(*builder, choice->GetObject().Name());
    const Engine::Handle<Building> target(*choice);
    Call([this, target] {
        if (!target) return;
        target->TryBuild();
        // Refused for a reason of its own (too few villagers for the wood cutters' school, say):
        // other work first.
        if (target->GetBuildState() != BuildState::InProgress) {
            refusedUntil[target.Get()] = timeline.secondsPlayed + buildRetrySeconds;
        }
    }, 1.0);
    Release(*builder);
    return true;
}

bool SimPlayer::UpgradeBuilder(const Unit& builder) {
    if (timeline.secondsPlayed < nextUpgrade) return false;
    for (College* school : scene.FindObjectsOfType<College>()) {
        if (school->givenRole != UnitRole::Builder || !school->IsBuilt() || school->isTeaching ||
            school->GetCurrentLevel() < builder.GetCurrentLevel()) {
            continue;
        }
        nextUpgrade = timeline.secondsPlayed + teachRetrySeconds;
        LeadTo(builder, school->GetObject().Name());
        const Engine::Handle<College> target(*school);
        Call([target] { if (target) target->TryTeach(); }, 1.0);
        Release(builder);
        return true;
    }
    return false;
}

bool SimPlayer::PlanHarvest() {
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        const UnitRole role = unit->GetCurrentRole();
        const bool miner = role == UnitRole::Miner;
        if ((role != UnitRole::WoodCutter && role != UnitRole::RockCrasher && !miner) || !AtJob(*unit)) continue;
        auto* job = static_cast<HarvesterJob*>(unit->GetJobActivity());
        const ResourceType type = miner                            ? ResourceType::Gold
                                  : role == UnitRole::WoodCutter ? ResourceType::Wood
                                                                   : ResourceType::Rock;
        const Storage* storage = scene.FindObjectOfType<Storage>(true);
        if (!job || job->canHarvest || job->currentResourceCarry > 0 || !storage || !storage->IsBuilt() ||
            !Wallet::instance || !Wallet::instance->NeedToHarvestResource(type)) {
            continue;
        }
        if (miner) {
            // A miner digs at the mine's door, sent by the mine's own harvest button.
            Mine* mine = scene.FindObjectOfType<Mine>();
            if (!mine || !mine->IsBuilt()) continue;
            LeadTo(*unit, mine->GetObject().Name());
            const Engine::Handle<Mine> target(*mine);
            Call([target] { if (target) target->StartHarvesting(); }, 0.5);
            Release(*unit);
            return true;
        }
        ResourceOrigin* source = nullptr;
        for (ResourceOrigin* origin : scene.FindObjectsOfType<ResourceOrigin>()) {
            if (origin->harvesterRole == role) source = origin;
        }
        if (!source) continue;
        LeadTo(*unit, source->GetObject().Name());
        const Engine::Handle<ResourceOrigin> target(*source);
        Call([target] { if (target) target->StartHarvesting(); }, 0.5);
        Release(*unit);
        return true;
    }
    return false;
}

bool SimPlayer::PlanTraining() {
    TrainingPlace* ground = scene.FindObjectOfType<TrainingPlace>();
    if (!ground || !ground->IsBuilt() || ground->isTraining || timeline.secondsPlayed < nextTraining) return false;
    // The weakest warrior first: the army is as strong as its lowest levels.
    Unit* trainee = nullptr;
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        if (!IsWarrior(unit->GetCurrentRole()) || !AtJob(*unit) || ground->IsAtLastLevel(*unit)) continue;
        if (!trainee || unit->GetCurrentLevel() < trainee->GetCurrentLevel()) trainee = unit;
    }
    if (!trainee) return false;
    const UnitProgression* progression = ground->ProgressionFor(trainee->GetCurrentRole());
    if (!progression ||
        !CanPay(progression->GetCostsForNextLevel(trainee->GetCurrentLevel(), trainee->GetSerialNumber()))) {
        return false;
    }
    nextTraining = timeline.secondsPlayed + teachRetrySeconds;
    LeadTo(*trainee, ground->GetObject().Name());
    const Engine::Handle<TrainingPlace> target(*ground);
    Call([target] { if (target) target->TryStartTraining(); }, 1.0);
    Release(*trainee);
    return true;
}

bool SimPlayer::PlanCooking() {
    Kitchen* kitchen = scene.FindObjectOfType<Kitchen>();
    Player* hero = village.hero;
    if (!kitchen || !hero || !kitchen->IsBuilt() || !kitchen->hasWorker) return false;
    const Engine::Handle<Kitchen> target(*kitchen);
    if (kitchen->foodIsReady && !hero->HasFood()) {
        WalkTo("Kitchen");
        Call([target] { if (target) target->PickUpFood(); }, 0.5);
        WalkTo("Campfire");
        Campfire* fire = scene.FindObjectOfType<Campfire>();
        const Engine::Handle<Campfire> campfire(fire);
        Call([campfire] { if (campfire) campfire->DeliverFood(); }, 0.5);
        return true;
    }
    if (hero->HasFood()) {
        WalkTo("Campfire");
        const Engine::Handle<Campfire> campfire(scene.FindObjectOfType<Campfire>());
        Call([campfire] { if (campfire) campfire->DeliverFood(); }, 0.5);
        return true;
    }
    const UnitsQuantity* quantity = scene.FindObjectOfType<UnitsQuantity>();
    // What the cook button asks, but the hero's nearness: the hero walks there to press it.
    const bool canCook = kitchen->canCookNewFood && !kitchen->isCooking && !kitchen->foodIsReady &&
                         !kitchen->isTeaching && kitchen->HasMeals();
    if (!canCook || !CanPay(kitchen->NextMealCost()) || (quantity && quantity->HaveMaxSettlers())) {
        return false;
    }
    if (village.squad && village.squad->GetSelectedUnit()) village.squad->GetSelectedUnit()->CancelSelection();
    WalkTo("Kitchen");
    Call([target] { if (target) target->TryStartCooking(); }, 0.5);
    return true;
}

bool SimPlayer::PlanFight() {
    Vastholm::Battle::BattleController* battle = village.battle;
    if (!battle || timeline.secondsPlayed < nextFight) return false;
    std::vector<Unit*> warriors;
    for (Unit* unit : scene.FindObjectsOfType<Unit>()) {
        if (IsWarrior(unit->GetCurrentRole()) && AtJob(*unit)) warriors.push_back(unit);
    }
    if (warriors.empty()) return false;
    // The current battle's place on the left of the street.
    const Vastholm::Battle::BattleCenter* place = nullptr;
    for (const Vastholm::Battle::BattleCenter* center : scene.FindObjectsOfType<Vastholm::Battle::BattleCenter>()) {
        if (center->BattleIndex() != battle->GetCurrentBattleIndex()) continue;
        if (!place || center->GetTransform().Position().x < place->GetTransform().Position().x) place = center;
    }
    if (!place) return false;
    nextFight = timeline.secondsPlayed + fightRetrySeconds;
    for (const Unit* warrior : warriors) {
        if (village.squad && village.squad->HasUnit(*warrior)) continue;
        WalkTo(warrior->GetObject().Name());
        TapUnit(*warrior, 0.8);
    }
    const float x = place->GetTransform().Position().x;
    WalkToX(x + 6.0f, 0.5);
    // Every round of the battle: the fight button once the lines stand, then the result's button.
    const int rounds = std::max(1, place->RoundsCount() - place->RoundsPassed());
    for (int round = 0; round < rounds; ++round) {
        PressWhenShown("Fight button", 60.0);
        Call([] {}, 240.0, [this] {
            return scene.FindObject("Collect button") != nullptr || scene.FindObject("Continue button") != nullptr;
        });
        Call([this] {
            if (scene.FindObject("Collect button") != nullptr) {
                steps.push_front({Command(InputCommand::Kind::Press, "Collect button"), {}, 3.0, {}});
                return;
            }
            // A lost round ends the battle: the army walks home and builds up before the next try.
            steps.clear();
            if (scene.FindObject("Continue button") != nullptr) {
                steps.push_back({Command(InputCommand::Kind::Press, "Continue button"), {}, 3.0, {}});
            }
            WalkTo("Campfire", 1.0);
        }, 0.0);
    }
    WalkTo("Campfire", 1.0);
    return true;
}

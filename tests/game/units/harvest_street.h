/*
 * Assembles the shared world of the harvesting tests and gives them short helpers to put a unit to
 * work and see what came of it. The constructor first makes the objects and their links inside
 * Load, then gives the buildings their progressions and sets up the storage and the mine as
 * finished, and last attaches the counter, the limits and the worker stats. Buildings and jobs are
 * given pointers to fields of this struct, so it must stay at one address while the scene is in
 * use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "game/buildings/apartment.h"
#include "game/buildings/college.h"
#include "game/buildings/mine.h"
#include "game/buildings/storage.h"
#include "game/startup/quantity_limitations.h"
#include "game/ui/mine_presentor.h"
#include "game/ui/resource_canvas.h"
#include "game/units/delivery_notification.h"
#include "game/units/resource_delivery_notifications.h"
#include "game/units/resource_rock.h"
#include "game/units/resource_tree.h"
#include "tests/game/buildings/building_street.h"

namespace Testing {

// The building street with what harvesters need: a built storage at x = 0 with limits per level and
// three pop-ups, the tree at 30, the rock at 40, a built mine at 50, the wood cutters' and rock
// crashers' schools, and a house. The stats give a load of 4 at level 1 and 10 s of work.
struct HarvestStreet {
    // The street has to stay the first member: the two references below are bound to parts of it,
    // and members are initialised in the order they are declared.
    BuildingStreet street;
    UnitVillage& village = street.village;
    Wallet& wallet = *street.wallet;
    // The jobs hold a pointer to this object, so a test can change the load or the duration here
    // after construction and the units follow it.
    WorkerStats stats;
    Storage* storage = nullptr;
    ResourceDeliveryNotifications* popups = nullptr;
    std::vector<DeliveryNotification*> popupParts;
    ResourceTree* tree = nullptr;
    ResourceRock* rock = nullptr;
    Mine* mine = nullptr;
    College* loggerSchool = nullptr;
    College* masonSchool = nullptr;
    Apartment* house = nullptr;
    // 2 settlers and 3 warriors at first, 1 settler per house level and 2 warriors per barrack level.
    QuantityLimitations limits{2, 3, 1, 2};
    int deliveries = 0;
    // Kept as fields rather than locals because the buildings store their addresses.
    BuildingProgression storageProgression = Progression("build_storage", 2, 50, 40, 20.0f);
    BuildingProgression mineProgression = Progression("build_mine", 1, 60, 40, 20.0f);
    BuildingProgression houseProgression = Progression("build_house1", 3, 30, 30, 20.0f);

    static constexpr float storageX = 0.0f;
    static constexpr float treeX = 30.0f;
    static constexpr float rockX = 40.0f;
    static constexpr float mineX = 50.0f;

    HarvestStreet() {
        // The index is the unit's level. Entry 0 only fills the place below level 1, so a level 1
        // unit carries 4 and a level 2 unit 6.
        stats.maxResourceCarry = {0, 4, 6};
        stats.harvestDuration = 10.0f;
        village.scene.Load([&](Engine::Scene& s) {
            storage = &village.AddBuilding<Storage>(s, "Storage", BuildingType::Storage, storageX);
            Engine::Object& notifications = s.CreateObject("Notifications");
            popups = &notifications.AddComponent<ResourceDeliveryNotifications>();
            popups->iconForCoins = "gold";
            popups->iconForWood = "wood";
            popups->iconForRocks = "rocks";
            for (int i = 0; i < 3; ++i) {
                Engine::Object& popup = s.CreateObject("Popup " + std::to_string(i), &notifications);
                // Each pop-up is listed twice: in the component that shows deliveries, and in
                // popupParts, where a test can read the text and the icon.
                auto& part = popup.AddComponent<DeliveryNotification>();
                part.icon = popup.AddComponent<Engine::Image>();
                part.count = popup.AddComponent<Engine::Text>();
                part.animator = popup.AddComponent<Engine::UiAnimator>();
                popups->notifications.emplace_back(part);
                popupParts.push_back(&part);
            }
            storage->notification = *popups;
            tree = &AddSource<ResourceTree>(s, "Tree", treeX);
            rock = &AddSource<ResourceRock>(s, "Rock", rockX);
            mine = &village.AddBuilding<Mine>(s, "Mine", BuildingType::Mine, mineX);
            loggerSchool = &village.AddBuilding<College>(s, "Loggers", BuildingType::RoleDistributor, 60.0f);
            loggerSchool->givenRole = UnitRole::WoodCutter;
            masonSchool = &village.AddBuilding<College>(s, "Masons", BuildingType::RoleDistributor, 70.0f);
            masonSchool->givenRole = UnitRole::RockCrasher;
            house = &village.AddBuilding<Apartment>(s, "House", BuildingType::Apartment, -30.0f);
            BuildingStreet::BuildPanel(s, *storage);
            BuildingStreet::BuildPanel(s, *house);
        });
        // The progression is assigned before Setup, so that a building set up as finished at level
        // 1 already has its level data.
        storage->buildingProgression = &storageProgression;
        mine->buildingProgression = &mineProgression;
        house->buildingProgression = &houseProgression;
        storage->squad = house->squad = village.squad;
        storage->Setup(Built(1));
        mine->Setup(Built(1));
        mine->squad = village.squad;
        // The lambda keeps this, which is one more reason not to copy or move the struct.
        storage->OnResourceDelivered.Add([this] { ++deliveries; });
        village.quantity->limitations = &limits;
        // Every unit gets stats for all three trades, because a test may set up the same unit in
        // one role after another.
        for (Unit* unit : village.units) {
            unit->minerJob->stats = &stats;
            unit->rockCrasherJob->stats = &stats;
            unit->woodCuttingJob->stats = &stats;
        }
    }

    template <class T>
    T& AddSource(Engine::Scene& s, const std::string& name, float x) {
        Engine::Object& object = s.CreateObject(name);
        // The source itself stands half a unit behind the far row and its entrance lies on that
        // row, at the same x. Tests can therefore measure a harvester's distance along x alone.
        object.GetTransform().SetPosition({x, farRow + 0.5f, 0.0f});
        T& source = object.AddComponent<T>();
        Engine::Object& entrance = s.CreateObject("Entrance", &object);
        entrance.GetTransform().SetPosition({x, farRow, 0.0f});
        source.entrancePoint = entrance;
        source.squad = village.squad;
        // The detector is a separate child whose events HeroComes and HeroLeaves invoke, so no
        // hero has to walk.
        source.detector = s.CreateObject("Detector", &object).AddComponent<PlayerDetector>();
        auto& canvas = object.AddComponent<ResourceCanvas>();
        canvas.visual = object.AddComponent<Engine::SpriteRenderer>("white", Engine::Vector2{1, 1});
        canvas.harvestButton = s.CreateObject("Harvest button", &object);
        source.presentor = canvas;
        return source;
    }

    static BuildingSave Built(int level) {
        BuildingSave data(BuildState::Finished);
        data.level = level;
        return data;
    }

    // A level-1 harvester of `role` on the job at `x`, outside the squad.
    Unit& Harvester(UnitRole role, float x = storageX, int index = 0) {
        // With the default index, repeated calls set up the same unit again and return the same
        // reference. Tests that loop over cases rely on this.
        return village.SetUp(UnitVillage::Record(role, ActivityName::Job, x), index);
    }
    static HarvesterJob& Job(Unit& unit) {
        switch (unit.GetCurrentRole()) {
            case UnitRole::Miner: return *unit.minerJob;
            case UnitRole::RockCrasher: return *unit.rockCrasherJob;
            // Any other role also ends up at the wood cutting job. A builder can thus be passed
            // in, and a test can check that its wood cutting job took no order.
            default: return *unit.woodCuttingJob;
        }
    }
    ResourcesAmount Money() const { return street.Money(); }
    static void HeroComes(ResourceOrigin& source) { source.detector->OnPlayerEnter.Invoke(); }
    static void HeroLeaves(ResourceOrigin& source) { source.detector->OnPlayerExit.Invoke(); }
};

}  // namespace Testing

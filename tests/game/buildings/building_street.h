/*
 * Sets up a street with a castle, a barrack, a builder, a wallet and a caution panel for building
 * tests. The constructor of BuildingStreet loads the extra objects into the unit village's scene,
 * gives both buildings a wired panel and a progression, and only then restores the buildings, the
 * unit and the wallet. WirePanel keeps its elements in PanelParts as well as in the presentor, so
 * a test looks at the very objects the game code switches. The buildings hold pointers to the
 * progressions inside the street, so a street has to stay where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/buildings/building_smoke.h"
#include "game/economy/wallet.h"
#include "game/startup/building_progression.h"
#include "game/startup/localized_text.h"
#include "game/ui/building_cost_presentor.h"
#include "game/ui/building_presentor.h"
#include "game/ui/caution_case.h"
#include "game/ui/caution_panel.h"
#include "game/ui/progress_bar.h"
#include "game/ui/resource_presentor.h"
#include "tests/game/units/unit_village.h"

namespace Testing {

// Every element of a building's panel, as the scene builds one.
struct PanelParts {
    BuildingPresentor* presentor = nullptr;
    Engine::Object* visual = nullptr;
    Engine::Object* placeholder = nullptr;
    Engine::Object* title = nullptr;
    Engine::Object* level = nullptr;
    Engine::Object* price = nullptr;
    Engine::Object* nextLevel = nullptr;
    Engine::Object* build = nullptr;
    Engine::Object* skips = nullptr;
    Engine::Object* bar = nullptr;
    Engine::Image* fill = nullptr;
    Engine::Text* timer = nullptr;
    Engine::Text* skipPrice = nullptr;
    LocalizedText* caption = nullptr;
    BuildingCostPresentor* costs = nullptr;
    std::vector<Engine::Object*> rows;  // castle level, gold, wood, rocks, builder level
    Engine::Object* smoke = nullptr;

    bool On(const Engine::Object* element) const { return element->ActiveSelf(); }
};

// A building progression of `levels` entries after level 0, each level costing `gold` × level
// gold and `wood` × level wood and taking `seconds` × level.
inline BuildingProgression Progression(const std::string& id, int levels, int gold, int wood, float seconds) {
    BuildingProgression progression;
    progression.id = id;
    // Entry 0 stands for level 0 and is free and instant, which lets the tables be indexed by the
    // level being built. With 3 levels, 100 gold and 60 seconds the gold runs 0, 100, 200, 300 and
    // the durations 0, 60, 120, 180.
    std::vector<ResourcesAmount> costs{ResourcesAmount{}};
    std::vector<float> durations{0.0f};
    for (int level = 1; level <= levels; ++level) {
        costs.push_back({gold * level, wood * level, 0, 0});
        durations.push_back(seconds * static_cast<float>(level));
        progression.sprites.push_back(id + "_" + std::to_string(level - 1));
    }
    // The loop adds the pictures 0 to levels - 1 and this one closes the list: 3 levels get the 4
    // sprites _0 to _3, one for each level including 0.
    progression.sprites.push_back(id + "_" + std::to_string(levels));
    progression.SetCosts(costs);
    progression.SetDurations(durations);
    return progression;
}

// The wallet, as the scene creates it.
inline Wallet& AddWallet(Engine::Scene& s) { return s.CreateObject("Wallet").AddComponent<Wallet>(); }

// The caution panel with its message; returns the message's text.
inline LocalizedText& AddCautionPanel(Engine::Scene& s) {
    Engine::Object& panel = s.CreateObject("Caution");
    auto& cautionPanel = panel.AddComponent<CautionPanel>();
    Engine::Object& message = s.CreateObject("Message", &panel);
    message.AddComponent<Engine::Text>();
    LocalizedText& caution = message.AddComponent<LocalizedText>();
    cautionPanel.cautionMessage = &caution;
    return caution;
}

// Takes `unit` into the hero's squad (following him) unless it is there already, and selects it.
inline void SelectInSquad(UnitVillage& village, Unit& unit) {
    // A unit already in the squad keeps its place and its current activity; it is only selected
    // again.
    if (!village.squad->HasUnit(unit)) {
        village.squad->AddUnitToSquad(unit);
        unit.SetActivity(ActivityName::Following);
    }
    village.squad->SelectUnit(unit);
    unit.HandleSelection();
}

// The units' street with a wallet, the caution panel, and full panels, progressions and smoke for
// the castle and the barrack. The hero stands near both; the first unit is a level-1 builder.
struct BuildingStreet {
    UnitVillage village;
    Wallet* wallet = nullptr;
    LocalizedText* caution = nullptr;
    PanelParts castlePanel;
    PanelParts barrackPanel;
    BuildingProgression castleProgression = Progression("build_castle", 3, 100, 50, 60.0f);
    BuildingProgression barrackProgression = Progression("build_barracks", 3, 40, 20, 30.0f);

    BuildingStreet() {
        village.scene.Load([&](Engine::Scene& s) {
            wallet = &AddWallet(s);
            caution = &AddCautionPanel(s);
            castlePanel = BuildPanel(s, *village.castle);
            barrackPanel = BuildPanel(s, *village.barrack);
        });
        // Assigned before the Setup below, so the buildings are restored with their tables in
        // place. They keep the address, so a test that changes castleProgression later changes
        // what the castle reads.
        village.castle->buildingProgression = &castleProgression;
        village.barrack->buildingProgression = &barrackProgression;
        // The casts give the list one element type; a braced list of a Castle pointer and a
        // Barrack pointer has none that the loop could deduce.
        for (Building* building : {static_cast<Building*>(village.castle), static_cast<Building*>(village.barrack)}) {
            building->squad = village.squad;
            building->Setup(BuildingSave(BuildState::NotBuilt));
            building->HandlePlayerClose();
        }
        village.SetUp(UnitVillage::Record(UnitRole::Builder, ActivityName::Job, 0.0f));
        // Gold, wood, rocks and gems, the order in which Money returns them. The castle's first
        // level costs 100 gold and 50 wood and so leaves 900, 950, 1000 and 10.
        wallet->Setup(WalletSave{1000, 1000, 1000, 10});
    }

    static PanelParts BuildPanel(Engine::Scene& s, Building& building) {
        return WirePanel(s, building, building.GetObject().AddComponent<BuildingPresentor>());
    }

    // The panel's elements under the building, wired to a presentor of any kind already on it.
    static PanelParts WirePanel(Engine::Scene& s, Building& building, BuildingPresentor& p) {
        PanelParts parts;
        Engine::Object& root = building.GetObject();
        auto element = [&](const std::string& name, Engine::Object& parent) -> Engine::Object& {
            return s.CreateObject(name, &parent);
        };
        parts.presentor = &p;
        parts.visual = &element("Visual", root);
        p._renderers.emplace_back(&parts.visual->AddComponent<Engine::SpriteRenderer>("white", Engine::Vector2{1, 1}));
        p.visual = parts.visual;
        parts.placeholder = &element("Placeholder", root);
        p.placeholder = &parts.placeholder->AddComponent<Engine::SpriteRenderer>("white", Engine::Vector2{1, 1});
        p.title = parts.title = &element("Title", root);
        p.level = parts.level = &element("Level", root);
        p.levelNumber = &parts.level->AddComponent<Engine::Text>();
        p.buildPrice = parts.price = &element("Price", root);
        p.title_nextLevel = parts.nextLevel = &element("Next level", *parts.price);
        parts.costs = &parts.price->AddComponent<BuildingCostPresentor>();
        // The order here is the order of PanelParts::rows, since the loop below fills both: row 0
        // is the castle level and row 4 the builder level. Moving an entry changes which row a
        // test reads.
        Engine::Handle<ResourcePresentor>* rows[] = {&parts.costs->castleLevel, &parts.costs->coinsCost,
                                                      &parts.costs->woodCost, &parts.costs->rockCost,
                                                      &parts.costs->builderlevel};
        for (Engine::Handle<ResourcePresentor>* row : rows) {
            Engine::Object& rowObject = element("Row", *parts.price);
            auto& presentor = rowObject.AddComponent<ResourcePresentor>();
            presentor.number = &rowObject.AddComponent<Engine::Text>();
            *row = presentor;
            parts.rows.push_back(&rowObject);
        }
        p.costPresentor = parts.costs;
        p.skipButtonsForBuilding = parts.skips = &element("Skips", root);
        p.skipBuildingPriceNumber = parts.skipPrice = &parts.skips->AddComponent<Engine::Text>();
        p.buildButton = parts.build = &element("Build", root);
        parts.build->AddComponent<Engine::Text>();
        p.buildButtonTitle = parts.caption = &parts.build->AddComponent<LocalizedText>();
        parts.bar = &element("Bar", root);
        auto& bar = root.AddComponent<ProgressBar>();
        bar.progressBarIndicator = parts.bar;
        bar.progressBarSlider = parts.fill = &parts.bar->AddComponent<Engine::Image>("white");
        p.progressBar = bar;
        p.timerText = parts.timer = &element("Timer", root).AddComponent<Engine::Text>();
        parts.smoke = &element("Smoke", root);
        building.smoke = parts.smoke->AddComponent<BuildingSmoke>();
        // The building reaches its panel through this link, so it is made last, when the presentor
        // has all its elements.
        building.presentor = p;
        return parts;
    }

    Unit& builder() { return village.unit(); }
    void Select(Unit& unit) { SelectInSquad(village, unit); }
    // Selects the builder and lets the buildings see it for one frame.
    void SelectBuilder(int level = 1) {
        // The level is set before the selection and the frame, so the panel judges the builder by
        // the new level and not by the one from an earlier call.
        builder().SetLevel(level);
        Select(builder());
        village.scene.Step(frame);
    }
    // Empty until a caution has been shown, which is how a test can tell that nothing was refused.
    std::string Caution() const { return caution->key; }
    // The result is dereferenced at once, so only cases that have a message key may be passed.
    static std::string Key(CautionCase cautionCase) { return std::string(*CautionMessageKey(cautionCase)); }
    ResourcesAmount Money() const {
        // All four resources are returned together, so one comparison also catches a payment taken
        // from the wrong one.
        return {wallet->goldCount, wallet->woodCount, wallet->rocksCount, wallet->gemsCount};
    }
};

}  // namespace Testing

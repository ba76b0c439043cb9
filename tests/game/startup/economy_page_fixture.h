#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "engine/scene/scene.h"
#include "game/startup/balance_records.h"
#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"
#include "tests/support/log_capture.h"

// Readable failures for price tables.
inline void PrintTo(const ResourcesAmount& a, std::ostream* out) {
    *out << "{" << a.gold << " gold, " << a.wood << " wood, " << a.rocks << " rocks, " << a.gems << " gems}";
}

namespace Testing {

// One economy parser on its own object, named as the village names it, with the editor records
// and settings to write into. A page is fed straight to the parser as the loader would hand it.
template <class Parser>
class EconomyPage {
public:
    explicit EconomyPage(const std::string& name) {
        scene.Load([&](Engine::Scene& s) { parser = &s.CreateObject(name).AddComponent<Parser>(); });
    }

    // Processes `text` as the page; true when the parser finished.
    bool Feed(std::string text) {
        parser->ReceiveRawData(std::move(text));
        parser->ProcessPage();
        return parser->IsDone();
    }

    std::vector<BuildingProgression*> Buildings() {
        std::vector<BuildingProgression*> all;
        for (BuildingProgression& building : records->buildings) all.push_back(&building);
        return all;
    }
    std::vector<UnitProgression*> Roles() {
        std::vector<UnitProgression*> all;
        for (UnitProgression& unit : records->units) all.push_back(&unit);
        return all;
    }

    Engine::Scene scene;
    Parser* parser = nullptr;
    std::unique_ptr<BalanceRecords> records = MakeDefaultBalanceRecords();
    EconomySettings settings;
    LogCapture log;
};

}  // namespace Testing

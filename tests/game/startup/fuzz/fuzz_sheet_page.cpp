// libFuzzer target: a sheet page of any bytes is split, its every cell read as a number and a
// duration, and every parser of the game takes it as its page: values or log lines, never a crash.
// The parsers are made once, in one small scene, and only parse per input, so that the fuzzer's
// time goes into the pages (it starts from every shipped page, see tests/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/localization_manager.h"
#include "scene/sheet_parsers.h"

namespace {

class SilentSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

// Reads every cell of every row the way the balance parsers do.
class EveryCellParser : public GoogleSheetParserBase {
public:
    const char* ParserName() const override { return "EveryCellParser"; }
    void ProcessData() override {
        GoogleSheetParserBase::ProcessData();
        for (int row = -1; row <= RowCount(); ++row) {
            const std::size_t cells = Cells(row).size();
            for (int column = -1; column <= static_cast<int>(cells); ++column) {
                CellInt(row, column);
                CellFloat(row, column);
                CellTime(row, column);
                CellAmount(row, column);
            }
        }
        MarkDone();
    }
};

struct Parsers {
    Engine::Scene scene;
    std::vector<GoogleSheetParserBase*> all;

    Parsers() {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& systems = s.CreateObject("Systems");
            systems.AddComponent<LocalizationManager>();
            systems.AddComponent<BalanceRecordsAsset>();
            systems.AddComponent<EconomySettingsAsset>();
            all.push_back(&s.CreateObject("Cells").AddComponent<EveryCellParser>());
            for (const auto& [name, factory] : AllParserFactories()) {
                all.push_back(&factory(s.CreateObject(name), systems));
            }
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentSink sink;
    Engine::Log::SetSink(&sink);
    static Parsers parsers;
    const std::string page(reinterpret_cast<const char*>(data), size);
    for (GoogleSheetParserBase* parser : parsers.all) {
        parser->ReceiveRawData(page);
        parser->ProcessPage();
        if (!parser->IsDone()) __builtin_trap();
    }
    return 0;
}

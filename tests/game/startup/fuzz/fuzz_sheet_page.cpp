// libFuzzer target: a sheet page of any bytes is split, its every cell read as a number and a
// duration, and the localization parser takes it as its page: values or log lines, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/startup/localization_manager.h"
#include "game/startup/parser_localization.h"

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
            }
        }
        MarkDone();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentSink sink;
    Engine::Log::SetSink(&sink);
    const std::string page(reinterpret_cast<const char*>(data), size);
    Engine::Scene scene;
    EveryCellParser* cells = nullptr;
    Parser_Localization* texts = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Parsers");
        cells = &object.AddComponent<EveryCellParser>();
        auto& localization = object.AddComponent<LocalizationManager>();
        texts = &object.AddComponent<Parser_Localization>();
        texts->localization = &localization;
    });
    for (GoogleSheetParserBase* parser : {static_cast<GoogleSheetParserBase*>(cells),
                                          static_cast<GoogleSheetParserBase*>(texts)}) {
        parser->ReceiveRawData(page);
        parser->ProcessPage();
        if (!parser->IsDone()) __builtin_trap();
    }
    return 0;
}

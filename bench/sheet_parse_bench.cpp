// Parsing every shipped sheet page with the parser the game gives it (the Russian pages with the
// parser that takes them on a Russian device), from memory, against only reading the same pages
// from disk. The parsers are those of the village scene the game builds.
//
//   build/ci/bench/sheet_parse_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_parser.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/sheet_settings.h"
#include "scene/village_scene.h"

namespace {

const std::filesystem::path data = VASTHOLM_SOURCE_DATA_DIR;
// Initialization follows the order of declaration within a source file, so data has to stay above
// this line.
const std::filesystem::path sheets = data / "sheets";

// Binary mode keeps line endings as stored, so the byte counts match the files. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> ShippedPages() {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sheets)) {
        if (entry.path().extension() == ".csv") pages.push_back(entry.path());
    }
    return pages;
}

struct Page {
    // Not owned: the parser comes from the village built into the scene of VillageParsers, which
    // therefore has to outlive the pages.
    GoogleSheetParserBase* parser;
    std::string text;
};

// The village scene's parsers, each with the shipped pages it reads, in the settings' order.
struct VillageParsers {
    // Matches each parser of the scene with the settings entries of the same name and loads their
    // main and Russian pages, so one parser can serve several pages in a row.
    VillageParsers() : platform(std::filesystem::temp_directory_path() / "vastholm-sheet-bench") {
        scene = std::make_unique<Engine::Scene>(platform.Services());
        VillageSceneOptions options;
        options.dataFolder = data.string();
        options.sheetsBaseAddress = "";
        const VillageScene village = BuildVillageScene(*scene, options);
        const SheetSettings settings = LoadSheetSettings(data / "sheet_settings.json");
        for (GoogleSheetParserBase* parser : village.parser->parsers) {
            for (const SheetPageIds& ids : settings.parsers) {
                if (ids.parser != parser->ParserName()) continue;
                Add(parser, ids.sheetId, ids.pageId);
                Add(parser, ids.sheetIdRus, ids.pageIdRus);
            }
        }
    }
    void Add(GoogleSheetParserBase* parser, const std::string& sheetId, const std::string& pageId) {
        const std::filesystem::path path = sheets / sheetId / (pageId + ".csv");
        // Skips entries with no sheet and pages absent from the data folder. Without the first
        // test, an empty sheetId would make the path point straight into the sheets folder.
        if (sheetId.empty() || !std::filesystem::exists(path)) return;
        bytes += pages.emplace_back(Page{parser, ReadFile(path)}).text.size();
    }

    // Declared before the scene so that it is destroyed after it, as the scene was built from its
    // services.
    HeadlessPlatform platform;
    std::unique_ptr<Engine::Scene> scene;
    std::vector<Page> pages;
    std::size_t bytes = 0;
};

void BM_ParseShippedPagesFromMemory(benchmark::State& state) {
    QuietSink sink;
    // Set before the scene is built, so that building it logs to the local sink too. The old sink
    // has to be put back before this function returns, as the local one dies with it.
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    VillageParsers parsers;
    // Compares counts alone. After SkipWithError the loop runs no pass, and control still reaches
    // the line that puts the old sink back.
    if (parsers.pages.size() != ShippedPages().size()) state.SkipWithError("a shipped page has no parser");
    for (auto _ : state) {
        for (const Page& page : parsers.pages) {
            // Each page is processed before the next text is handed over, since the next page may
            // go to the same parser.
            page.parser->ReceiveRawData(page.text);
            page.parser->ProcessPage();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * parsers.bytes));
    state.counters["pages"] = static_cast<double>(parsers.pages.size());
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_ParseShippedPagesFromMemory);

void BM_ReadShippedPagesFromDisk(benchmark::State& state) {
    const auto paths = ShippedPages();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Starts again each pass, so the value left at the end is one pass's total, which the
        // iteration count then multiplies.
        bytes = 0;
        for (const auto& path : paths) bytes += ReadFile(path).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["pages"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_ReadShippedPagesFromDisk);

// The texts page alone, the largest: parsed by the texts parser, and only read.
void BM_ParseTextsPageFromMemory(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    VillageParsers parsers;
    const Page* texts = nullptr;
    for (const Page& page : parsers.pages) {
        // The string_view compares characters, not pointers. There is no break, so among several
        // matching pages the last is kept.
        if (std::string_view(page.parser->ParserName()) == "Parser_Localization") texts = &page;
    }
    if (!texts) {
        state.SkipWithError("no texts page");
        Engine::Log::SetSink(previous);
        // Leaving here is needed because the byte count after the loop reads through texts, which
        // is null in this case.
        return;
    }
    for (auto _ : state) {
        texts->parser->ReceiveRawData(texts->text);
        texts->parser->ProcessPage();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts->text.size()));
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_ParseTextsPageFromMemory);

void BM_ReadTextsPageFromDisk(benchmark::State& state) {
    const std::filesystem::path path = sheets / "vastholm-texts" / "0.csv";
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = ReadFile(path).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadTextsPageFromDisk);

}  // namespace

BENCHMARK_MAIN();

// Parsing every shipped sheet page from memory, against only reading the same pages from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/startup/localization_manager.h"
#include "game/startup/parser_localization.h"

namespace {

const std::filesystem::path sheets = VASTHOLM_SOURCE_DATA_DIR "/sheets";

class QuietSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

std::vector<std::filesystem::path> ShippedPages() {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sheets)) {
        if (entry.path().extension() == ".csv") pages.push_back(entry.path());
    }
    return pages;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ParseShippedPagesFromMemory(benchmark::State& state) {
    QuietSink sink;
    Engine::ILogSink* previous = Engine::Log::SetSink(&sink);
    std::vector<std::string> pages;
    std::size_t bytes = 0;
    for (const auto& path : ShippedPages()) bytes += pages.emplace_back(ReadFile(path)).size();
    Engine::Scene scene;
    Parser_Localization* parser = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Parsers");
        auto& localization = object.AddComponent<LocalizationManager>();
        parser = &object.AddComponent<Parser_Localization>();
        parser->localization = &localization;
    });
    for (auto _ : state) {
        for (const std::string& page : pages) {
            parser->ReceiveRawData(page);
            parser->ProcessPage();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_ParseShippedPagesFromMemory);

void BM_ReadShippedPagesFromDisk(benchmark::State& state) {
    const auto paths = ShippedPages();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& path : paths) bytes += ReadFile(path).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadShippedPagesFromDisk);

}  // namespace

BENCHMARK_MAIN();

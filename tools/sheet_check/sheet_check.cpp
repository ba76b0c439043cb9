/*
 * Builds the village scene without a player, steps it until its balance parsers have their pages,
 * and turns what they complain about into one report. CheckSheets runs RunPass once for an English
 * device, then again for a Russian one if the settings name Russian sheets; both passes append to
 * the same report. Each pass owns its scratch folder, device, clock and scene, so nothing loaded
 * in the first reaches the second. FormatReport and ReportToJson then only read the finished
 * report, and they turn its zero-based positions into spreadsheet ones.
 */
#include "tools/sheet_check/sheet_check.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <thread>

#include "engine/device/device.h"
#include "engine/device/system_clock.h"
#include "engine/io/local_file_system.h"
#include "engine/log/log.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_dump.h"
#include "game/startup/balance_parser.h"
#include "game/startup/balance_records_asset.h"
#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/sheet_settings.h"
#include "scene/village_scene.h"

namespace Tools {
namespace {

// The game's log lines are the parsers' own report; the checker lists them as problems instead.
class SilentSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

// Swaps the global log sink for a silent one and puts the old one back on destruction, so an early
// exit restores it too. It can't be copied, since a second destructor would set the sink again.
class SilencedLog {
public:
    SilencedLog() : previous(Engine::Log::SetSink(&sink)) {}
    ~SilencedLog() { Engine::Log::SetSink(previous); }
    SilencedLog(const SilencedLog&) = delete;
    SilencedLog& operator=(const SilencedLog&) = delete;

private:
    SilentSink sink;
    Engine::ILogSink* previous;
};

// The checker reads the pages that a phone of a given language reads; which language that is
// is the checker's choice, not the machine's.
class CheckDevice : public Engine::IDevice {
public:
    explicit CheckDevice(Engine::SystemLanguage deviceLanguage) : language(deviceLanguage) {}
    Engine::SystemLanguage SystemLanguage() const override { return language; }
    int ScreenWidth() const override { return 1280; }
    int ScreenHeight() const override { return 720; }
    void SetScreenSize(int, int) override {}

private:
    Engine::SystemLanguage language;
};

// A folder of its own for the scene's persistent data, so that no cached page of the player's
// game is read and nothing is left behind.
class ScratchFolder {
public:
    ScratchFolder() {
        // The random suffix keeps checkers that run at the same time out of each other's folders.
        // "no-pages" is created and left empty, for the service case in RunPass.
        std::random_device entropy;
        path = std::filesystem::temp_directory_path() / ("vastholm-sheets-" + std::to_string(entropy()));
        std::filesystem::create_directories(path / "no-pages");
    }
    ~ScratchFolder() {
        // The error_code overload keeps a file system failure from being thrown out of a
        // destructor; a folder that can't be removed is simply left.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

// An empty page id means page 0: "vastholm-battle" with "" gives "vastholm-battle/0.csv".
std::string PageFile(const std::string& sheetId, const std::string& pageId) {
    return sheetId + "/" + (pageId.empty() ? std::string("0") : pageId) + ".csv";
}

// RussianOnly still builds the whole scene, but reports only the parsers that have a Russian
// sheet, because the first pass has already reported the others.
enum class Pass { Every, RussianOnly };

void RunPass(const SheetCheckOptions& options, Pass pass, SheetCheckReport& report) {
    const bool fromService = IsServiceAddress(options.source);
    ScratchFolder scratch;
    Engine::LocalFileSystem files(scratch.path);
    CheckDevice device(pass == Pass::RussianOnly ? Engine::SystemLanguage::Russian : Engine::SystemLanguage::English);
    // Declared ahead of the scene, whose frame hook refers to this pointer and whose requests use
    // the object. It stays null for a folder, and so does services.web.
    std::unique_ptr<Engine::CurlWebRequests> web;
    if (fromService) web = std::make_unique<Engine::CurlWebRequests>();
    Engine::SystemClock clock;  // the download limits run in real time
    Engine::Services services;
    services.clock = &clock;
    services.files = &files;
    services.device = &device;
    services.web = web.get();
    auto scene = std::make_unique<Engine::Scene>(services);
    if (web) scene->AddFrameStartHook([&web] { web->Poll(); });

    const SheetSettings settings = LoadSheetSettings(options.dataFolder / "sheet_settings.json");
    VillageSceneOptions village;
    village.dataFolder = options.dataFolder.string();
    village.sheetSettings = settings;
    // From a service nothing may stand in for a page it does not serve; from a folder nothing
    // but the folder is read.
    village.sheetsBaseAddress = fromService ? options.source : std::string();
    // For a service this is the empty folder, so a page that fails to download can't be replaced
    // by a shipped copy and pass unnoticed.
    village.shippedSheetsFolder = fromService ? (scratch.path / "no-pages").string() : options.source;
    const VillageScene built = BuildVillageScene(*scene, village);

    // The limit is measured per pass from here on a steady clock, so two passes at 60 s may take
    // up to 120 s.
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::duration<float>(options.timeLimitSeconds);
    while (built.parser->GetProgress() < 1.0f && std::chrono::steady_clock::now() - start < limit) {
        // Each turn advances the scene by 0.02 s whatever time really passed. A folder is read as
        // fast as the loop can turn; with a service, the 1 ms sleep gives transfers time without
        // spinning.
        scene->Step(0.02f);
        if (web) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    for (const GoogleSheetParserBase* parser : built.parser->parsers) {
        const SheetPageIds* ids = settings.Find(parser->ParserName());
        const bool followsLanguage = ids != nullptr && !ids->sheetIdRus.empty();
        if (pass == Pass::RussianOnly && !followsLanguage) continue;
        SheetCheckProblem page;
        // ids can't be null in the Russian pass: the check above has skipped every parser without
        // settings or without a Russian sheet.
        page.page = pass == Pass::RussianOnly ? PageFile(ids->sheetIdRus, ids->pageIdRus)
                                               : PageFile(parser->SheetId(), parser->PageId());
        page.parser = parser->ParserName();
        page.language = pass == Pass::RussianOnly ? "ru" : "";
        // Counted before the page is known to have arrived, so late pages are in the total. With
        // 10 parsers, 3 of them with a Russian sheet, the two passes give 13.
        ++report.pages;
        if (!parser->IsDone()) {
            // Row and column keep their default of -1, which marks the problem as one of the whole
            // page.
            SheetCheckProblem late = page;
            late.found = "no page";
            late.expected = "the page within " + std::to_string(static_cast<int>(options.timeLimitSeconds)) + " s";
            report.problems.push_back(std::move(late));
            continue;
        }
        std::vector<SheetProblem> problems = parser->Problems();
        // Whole-page problems, at row -1, come first. The sort is stable, so several problems in
        // one cell stay in the order the parser listed them.
        std::stable_sort(problems.begin(), problems.end(), [](const SheetProblem& a, const SheetProblem& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const SheetProblem& problem : problems) {
            SheetCheckProblem found = page;
            found.row = problem.row;
            found.column = problem.column;
            found.found = problem.found;
            found.expected = problem.expected;
            found.message = problem.message;
            report.problems.push_back(std::move(found));
        }
    }
    // The balance is taken from the first pass only, so the Russian pass doesn't overwrite it. It
    // has to be read while the scene still exists, hence before the reset below.
    if (pass == Pass::Every) {
        const EconomySettings* economy = built.economy != nullptr ? &built.economy->settings : nullptr;
        report.balance = DumpBalance(*built.parser, built.balance->Records(), economy);
    }
    scene.reset();  // before the web service that its requests run on
}

// Spares the cost of a second scene when no parser has a Russian sheet.
bool HasRussianPages(const std::filesystem::path& dataFolder) {
    const SheetSettings settings = LoadSheetSettings(dataFolder / "sheet_settings.json");
    return std::any_of(settings.parsers.begin(), settings.parsers.end(),
                       [](const SheetPageIds& ids) { return !ids.sheetIdRus.empty(); });
}

}  // namespace

// The scheme alone decides, in lower case: "localhost:8780" without one counts as a folder.
bool IsServiceAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

SheetCheckReport CheckSheets(const SheetCheckOptions& options) {
    // Has to outlive both passes, since the parsers log while RunPass steps the scene.
    const SilencedLog silenced;
    SheetCheckReport report;
    report.source = options.source;
    RunPass(options, Pass::Every, report);
    if (HasRussianPages(options.dataFolder)) RunPass(options, Pass::RussianOnly, report);
    return report;
}

std::string ColumnName(int column) {
    if (column < 0) return {};
    std::string name;
    // Letters come out last to first, in a base 26 that has no zero digit, which is why 1 is taken
    // off before each division. Column 701 starts at 702: 701 % 26 = 25 gives "Z", 701 / 26 leaves
    // 26, which gives another "Z" and leaves 0, so the name is "ZZ". A negative column has no
    // name.
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return name;
}

std::string FormatReport(const SheetCheckReport& report) {
    std::string text;
    for (const SheetCheckProblem& p : report.problems) {
        text += p.page + " (" + p.parser + ")";
        if (p.row >= 0) text += ", row " + std::to_string(p.row + 1);
        if (p.column >= 0) text += ", column " + ColumnName(p.column);
        text += ": " + p.found + ", expected " + p.expected + "\n";
    }
    // Collects distinct page names, so a page with five problems counts once in the summary line.
    std::vector<std::string> pagesWithProblems;
    for (const SheetCheckProblem& p : report.problems) {
        if (std::find(pagesWithProblems.begin(), pagesWithProblems.end(), p.page) == pagesWithProblems.end()) {
            pagesWithProblems.push_back(p.page);
        }
    }
    const std::string pages = std::to_string(report.pages) + (report.pages == 1 ? " page" : " pages");
    if (report.problems.empty()) {
        text += "No problem in " + pages + " of " + report.source + "\n";
    } else {
        const std::size_t count = report.problems.size();
        text += std::to_string(count) + (count == 1 ? " problem" : " problems") + " in " +
                std::to_string(pagesWithProblems.size()) + " of " + pages + " of " + report.source + "\n";
    }
    return text;
}

nlohmann::json ReportToJson(const SheetCheckReport& report) {
    nlohmann::json problems = nlohmann::json::array();
    for (const SheetCheckProblem& p : report.problems) {
        nlohmann::json problem = {{"page", p.page},   {"parser", p.parser},     {"found", p.found},
                                  {"expected", p.expected}, {"message", p.message}};
        // Both branches are wrapped in json because the conditional needs a single type. Position
        // -1 becomes null, so the keys are present in every problem, whereas "language" appears
        // only when it is set.
        problem["row"] = p.row >= 0 ? nlohmann::json(p.row + 1) : nlohmann::json(nullptr);
        problem["column"] = p.column >= 0 ? nlohmann::json(ColumnName(p.column)) : nlohmann::json(nullptr);
        if (!p.language.empty()) problem["language"] = p.language;
        problems.push_back(std::move(problem));
    }
    // nlohmann::json makes an object of this list because every element is a pair that starts with
    // a string.
    return {{"source", report.source},
            {"pages", report.pages},
            {"ok", report.problems.empty()},
            {"problems", std::move(problems)}};
}

}  // namespace Tools

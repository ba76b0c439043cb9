// The village's whole startup against a real sheet server, a dead address and no address at all.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/device/system_clock.h"
#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/startup/balance_parser.h"
#include "game/startup/game_loader.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/localization_manager.h"
#include "game/startup/parser_localization.h"
#include "scene/village_scene.h"
#include "game/startup/cvs_loader.h"
#include "game/ui/text_keys.h"
#include "tests/support/faulty_http_server.h"
#include "tests/support/temp_dir.h"
#include "tools/sheet_server/sheet_server.h"

namespace {

using namespace std::chrono_literals;

struct VillageStartup {
    Testing::TempDir persistent;
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::SystemClock clock;
    std::unique_ptr<Engine::CurlWebRequests> web;
    std::unique_ptr<Engine::Scene> scene;
    VillageScene village;
    bool ready = false;

    explicit VillageStartup(std::optional<std::string> address) {
        Engine::WebRequestSettings settings;
        // The game's own connect limit: a local server's short listen queue drops connections when
        // every page asks at once, and the retried handshake comes a second later.
        settings.connectTimeout = 3s;
        settings.totalTimeout = 5s;
        web = std::make_unique<Engine::CurlWebRequests>(settings);
        Engine::Services services;
        services.files = &files;
        services.clock = &clock;
        services.web = web.get();
        scene = std::make_unique<Engine::Scene>(services);
        scene->AddFrameStartHook([this] { web->Poll(); });
        VillageSceneOptions options;
        options.sheetsBaseAddress = address;
        village = BuildVillageScene(*scene, options);
        village.loader->OnGameReadyToPlay.Add([this] { ready = true; });
    }
    ~VillageStartup() {
        scene.reset();
        web.reset();
    }
    // Steps frames as the window would, real time passing, until the game is ready or time runs out.
    std::chrono::milliseconds RunUntilReady(std::chrono::seconds limit = 20s) {
        const auto start = std::chrono::steady_clock::now();
        while (!ready && std::chrono::steady_clock::now() - start < limit) {
            scene->Step(0.02f);
            std::this_thread::sleep_for(2ms);
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
    std::vector<PageSource> Sources() const {
        std::vector<PageSource> sources;
        for (const GoogleSheetParserBase* parser : village.parser->parsers) sources.push_back(parser->Source());
        return sources;
    }
};

TEST(VillageStartup, WithoutAnAddressStartsFromTheShippedPages) {
    VillageStartup startup(std::nullopt);
    startup.RunUntilReady();
    ASSERT_TRUE(startup.ready);
    ASSERT_FALSE(startup.Sources().empty());
    for (PageSource source : startup.Sources()) EXPECT_EQ(source, PageSource::Shipped);
    EXPECT_EQ(LocalizationManager::Localization().count("loading_title"), 1u);
    // The loading screen's texts and the start's are the same shipped page: read once.
    int textPages = 0;
    for (GoogleSheetParserBase* parser : startup.village.parser->parsers) {
        if (const auto* texts = parser->As<Parser_Localization>()) {
            ++textPages;
            EXPECT_EQ(texts->TablesBuilt(), 1);
        }
    }
    EXPECT_EQ(textPages, 1);
}

TEST(VillageStartup, WithTheSheetServerEveryPageIsDownloaded) {
    Tools::SheetServer server("data/sheets");
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.Listen(); });
    {
        VillageStartup startup("http://127.0.0.1:" + std::to_string(port));
        startup.RunUntilReady();
        EXPECT_TRUE(startup.ready);
        for (PageSource source : startup.Sources()) EXPECT_EQ(source, PageSource::Download);
    }
    server.Stop();
    serving.join();
}

TEST(VillageStartup, WithADeadAddressPlayStartsWithinSeconds) {
    VillageStartup startup("http://127.0.0.1:9");  // the discard port: nothing listens
    const auto took = startup.RunUntilReady();
    ASSERT_TRUE(startup.ready);
    EXPECT_LT(took, 10s) << "a dead server must cost seconds, not forever";
    for (PageSource source : startup.Sources()) EXPECT_EQ(source, PageSource::Shipped);
}

// The loading screen speaks the player's language before this start's texts page arrives, and it
// names a page that does not come by what the page holds, never by a class name.
TEST(VillageStartup, TheLoadingScreenSpeaksFromTheKnownTextsAndNamesPagesByWhatTheyHold) {
    VillageStartup startup("http://127.0.0.1:9");
    ASSERT_NE(startup.village.loader->loadingTitle.Get(), nullptr);
    const std::string title = LocalizationManager::GetTranslate("loading_title");
    EXPECT_FALSE(title.empty()) << "the shipped texts are known before any download ends";
    EXPECT_EQ(startup.village.parser->parsers.front()->Source(), PageSource::None) << "no page has arrived yet";

    Engine::Text* notice = startup.village.loader->pageNotice.Get();
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> seen;
    const auto start = std::chrono::steady_clock::now();
    while (!startup.ready && std::chrono::steady_clock::now() - start < 20s) {
        startup.scene->Step(0.02f);
        if (!notice->text.empty() && (seen.empty() || seen.back() != notice->text)) seen.push_back(notice->text);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_FALSE(seen.empty()) << "a dead host is told on the loading screen";
    for (const std::string& line : seen) {
        EXPECT_EQ(line.find("Parser_"), std::string::npos) << line;
        EXPECT_EQ(line.find("{0}"), std::string::npos) << line;
        bool namedByContent = false;
        for (std::string_view parser : TextKeys::pages) {
            const std::string name = LocalizationManager::GetTranslate(TextKeys::PageName(parser));
            namedByContent = namedByContent || (!name.empty() && line.find(name) != std::string::npos);
        }
        EXPECT_TRUE(namedByContent) << line;
    }
}

// One start against a host on which every page goes wrong in its own way: play begins within ten
// seconds of real time, every bad page comes from its last good copy, which stays untouched, and
// the page that answers late but well is downloaded.
TEST(VillageStartup, WithEveryHostFaultAtOncePlayStartsWithinTenSeconds) {
    using Kind = Testing::FaultyAnswer::Kind;
    const std::vector<Testing::FaultyAnswer> faults = {
        {Kind::Stall, {}, 0ms},
        {Kind::Trickle, std::string(4000, 'x'), 100ms},
        {Kind::CloseEarly, "key,ru,en\nbutton_build,\xD0", 0ms},
        {Kind::Huge, {}, 0ms, 50u * 1024 * 1024},
        {Kind::Complete, "key,ru,en\n\xC0\xAF,a,b\n", 0ms},
    };
    Testing::FaultyHttpServer host;
    VillageStartup startup(host.BaseAddress());
    CVSLoader& loader = *startup.village.parser->loader;
    const std::vector<GoogleSheetParserBase*>& parsers = startup.village.parser->parsers;
    std::vector<std::string> cacheTexts;
    for (std::size_t i = 0; i < parsers.size(); ++i) {
        const GoogleSheetParserBase& parser = *parsers[i];
        const SheetPage shipped = loader.ReadFallback(parser.SheetId(), parser.PageId());
        const std::string address = loader.BuildAddress(parser.SheetId(), parser.PageId());
        const std::string target = address.substr(host.BaseAddress().size());
        // The last page answers late but well; the others each carry a fault, in turn.
        const bool late = i + 1 == parsers.size();
        host.Serve(target, late ? Testing::FaultyAnswer{Kind::Complete, shipped.text, 300ms} : faults[i % faults.size()]);
        const std::string cachedText = "cached copy " + std::to_string(i) + "\n" + shipped.text;
        startup.files.CreateDirectories(loader.CachePath(parser.SheetId(), parser.PageId()).parent_path());
        std::ofstream(startup.persistent.Path() / loader.CachePath(parser.SheetId(), parser.PageId()), std::ios::binary)
            << cachedText;
        cacheTexts.push_back(cachedText);
    }
    // The requests were made while the village was built, but they go out at the first frame.
    const auto took = startup.RunUntilReady(15s);
    ASSERT_TRUE(startup.ready);
    EXPECT_LT(took, 10s);
    for (std::size_t i = 0; i < parsers.size(); ++i) {
        const GoogleSheetParserBase& parser = *parsers[i];
        SCOPED_TRACE(parser.ParserName());
        const bool late = i + 1 == parsers.size();
        EXPECT_EQ(parser.Source(), late ? PageSource::Download : PageSource::Cache);
        if (!late) {
            EXPECT_EQ(startup.files.ReadText(loader.CachePath(parser.SheetId(), parser.PageId())), cacheTexts[i]);
        }
    }
}

}  // namespace

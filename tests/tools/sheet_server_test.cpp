/*
 * Runs the game's page loader over real HTTP against a sheet server on the loopback address and
 * checks where each page came from. The server listens on its own thread while the test thread
 * steps the scene, and each step polls the web requests through the frame-start hook, so a
 * download moves on only while frames are stepped. Teardown takes the client side apart before it
 * stops the server.
 */
#include "tools/sheet_server/sheet_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/device/system_clock.h"
#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/scene.h"
#include "game/startup/cvs_loader.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// The game's own loader against the sheet server serving the shipped pages.
class SheetServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port; the number returned goes into the loader's
        // address.
        port = server.Bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.Listen(); });
        scene.SetServices({nullptr, &clock, &files, web.get(), nullptr});
        scene.AddFrameStartHook([this] { web->Poll(); });
        scene.Load([&](Engine::Scene& s) { loader = &s.CreateObject("Sheets").AddComponent<CVSLoader>(); });
        SheetDownloadSettings settings;
        settings.baseAddress = "http://127.0.0.1:" + std::to_string(port);
        settings.retries = 0;
        loader->Configure(settings);
    }
    void TearDown() override {
        // The scene outlives this method, so it gives up its pointer to the web requests before
        // they are destroyed. No frame may be stepped afterwards: the hook still uses them.
        scene.SetServices({});
        web.reset();
        server.Stop();
        // If SetUp stopped at the port check, no thread was started, and joining an empty one
        // would throw.
        if (serving.joinable()) serving.join();
    }

    // An empty result means the ten seconds ran out; a page found nowhere still arrives, marked
    // PageSource::None.
    std::optional<SheetPage> Fetch(const std::string& sheetId, const std::string& pageId) {
        std::optional<SheetPage> received;
        loader->DownloadTable(sheetId, pageId, [&](const SheetPage& p) { received = p; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!received && std::chrono::steady_clock::now() < deadline) {
            scene.Step(0.02f);
            std::this_thread::sleep_for(1ms);
        }
        return received;
    }

    Tools::SheetServer server{"data/sheets"};
    std::thread serving;
    int port = 0;
    Testing::TempDir persistent;
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::SystemClock clock;
    // Dropped before the server stops, so no idle connection keeps the server waiting.
    std::unique_ptr<Engine::CurlWebRequests> web = std::make_unique<Engine::CurlWebRequests>();
    Engine::Scene scene;
    CVSLoader* loader = nullptr;
};

TEST_F(SheetServerTest, ServesEveryShippedPageUnderTheExportPath) {
    for (const auto& sheet : std::filesystem::directory_iterator("data/sheets")) {
        if (!sheet.is_directory()) continue;  // the design notes beside the sheets
        for (const auto& file : std::filesystem::directory_iterator(sheet.path())) {
            const std::string sheetId = sheet.path().filename().string();
            const std::string pageId = file.path().stem().string();
            const std::optional<SheetPage> page = Fetch(sheetId, pageId);
            ASSERT_TRUE(page) << sheetId << "/" << pageId;
            // The loader can also answer from a cached or shipped copy, so text alone would not
            // prove a download.
            EXPECT_EQ(page->from, PageSource::Download) << sheetId << "/" << pageId;
            EXPECT_FALSE(page->text.empty());
        }
    }
}

TEST_F(SheetServerTest, AnUnknownPageIsNotFound) {
    const std::optional<SheetPage> page = Fetch("vastholm-texts", "99");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->from, PageSource::None);
}

}  // namespace

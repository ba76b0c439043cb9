#include "game/startup/cvs_loader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/scene.h"
#include "tests/support/local_http_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// A port bound on 127.0.0.1 that never listens, so connecting is refused.
class RefusingPort {
public:
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int fd;
    int port = 0;
};

Engine::WebRequestSettings CurlSettings() {
    Engine::WebRequestSettings settings;
    settings.connectTimeout = 2000ms;
    settings.totalTimeout = 5000ms;  // longer than the loader's own limit, which must trip first
    return settings;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const std::string page = "key,ru,en\nbutton_build,A,B\n";
// The test server routes by path alone; the query is checked by the sheet server's own tests.
const std::string sheetPath = "/spreadsheets/d/texts/export";

class CVSLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.SetServices({nullptr, nullptr, &files, &web, nullptr});
        scene.AddFrameStartHook([this] { web.Poll(); });
        scene.Load([&](Engine::Scene& s) { loader = &s.CreateObject("Sheets").AddComponent<CVSLoader>(); });
        settings.baseAddress = "http://127.0.0.1:" + std::to_string(server.Port());
        settings.totalTimeoutSeconds = 2.0f;
        settings.retries = 2;
        settings.retryDelaySeconds = 0.1f;
        settings.shippedFolder = shipped.Path();
        loader->Configure(settings);
        loader->OnPageNotice.Add([this](const std::string& text) { notices.push_back(text); });
    }

    // Steps frames of `frameSeconds` scene time until the page arrives; the network is real, so
    // a little wall time passes between frames, with an upper bound.
    std::optional<SheetPage> Fetch(const std::string& sheetId, const std::string& pageId, float frameSeconds = 0.02f) {
        std::optional<SheetPage> received;
        loader->DownloadTable(sheetId, pageId, [&](const SheetPage& p) { received = p; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!received && std::chrono::steady_clock::now() < deadline) {
            scene.Step(frameSeconds);
            std::this_thread::sleep_for(1ms);
        }
        return received;
    }

    void Reconfigure(const std::function<void(SheetDownloadSettings&)>& change) {
        change(settings);
        loader->Configure(settings);
    }

    Testing::LocalHttpServer server;
    Testing::TempDir persistent;
    Testing::TempDir shipped;
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::CurlWebRequests web{CurlSettings()};
    Engine::Scene scene;
    CVSLoader* loader = nullptr;
    SheetDownloadSettings settings;
    std::vector<std::string> notices;
    Testing::LogCapture log;
};

TEST_F(CVSLoaderTest, AddressWithAndWithoutPageId) {
    EXPECT_EQ(loader->BuildAddress("abc", "0"), settings.baseAddress + "/spreadsheets/d/abc/export?format=csv&gid=0");
    EXPECT_EQ(loader->BuildAddress("abc", ""), settings.baseAddress + "/spreadsheets/d/abc/export?format=csv");
}

TEST_F(CVSLoaderTest, AnEmptySheetIdDoesNothingAtAll) {
    bool called = false;
    loader->DownloadTable("", "7", [&](const SheetPage&) { called = true; });
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CVSLoaderTest, ADownloadIsDeliveredAndCachedForTheNextStart) {
    server.Serve(sheetPath, 200, page, "text/csv");
    const std::optional<SheetPage> got = Fetch("texts", "7");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Download);
    EXPECT_EQ(got->text, page);
    EXPECT_EQ(files.ReadText(loader->CachePath("texts", "7")), page);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CVSLoaderTest, CarriageReturnsArriveUntouchedAndAByteOrderMarkIsDropped) {
    server.Serve(sheetPath, 200, "\xEF\xBB\xBFkey,ru,en\r\nbutton_build,A,B\r\n", "text/csv");
    const std::optional<SheetPage> got = Fetch("texts", "7");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text, "key,ru,en\r\nbutton_build,A,B\r\n");
}

struct FailureCase {
    const char* sheetId;
    std::function<void(Testing::LocalHttpServer&, const std::string& path)> serve;
    int expectedHits;  // attempts made: failures that may pass are retried, the others are not
};

TEST_F(CVSLoaderTest, AFailedDownloadFallsBackToTheCacheThenTheShippedCopy) {
    const FailureCase cases[] = {
        {"missing", [](Testing::LocalHttpServer& s, const std::string& path) { s.Serve(path, 404, "no such page"); }, 1},
        {"broken", [](Testing::LocalHttpServer& s, const std::string& path) { s.Serve(path, 500, "oops"); }, 3},
        {"truncated",
         [](Testing::LocalHttpServer& s, const std::string& path) { s.ServeTruncated(path, 1000, "key,ru"); }, 3},
        {"html",
         [](Testing::LocalHttpServer& s, const std::string& path) {
             s.Serve(path, 200, "<!DOCTYPE html><html><body>Sign in</body></html>", "text/html");
         },
         1},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.sheetId);
        const std::string path = std::string("/spreadsheets/d/") + c.sheetId + "/export";
        c.serve(server, path);
        WriteFile(loader->ShippedPath(c.sheetId, "7"), "shipped\n");

        std::optional<SheetPage> got = Fetch(c.sheetId, "7");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->from, PageSource::Shipped);
        EXPECT_EQ(got->text, "shipped\n");
        EXPECT_EQ(server.Hits(path), c.expectedHits);
        EXPECT_FALSE(files.Exists(loader->CachePath(c.sheetId, "7")));  // a failure never replaces the cache

        WriteFile(persistent.Path() / loader->CachePath(c.sheetId, "7"), "cached\n");
        got = Fetch(c.sheetId, "7");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->from, PageSource::Cache);
        EXPECT_EQ(got->text, "cached\n");
        EXPECT_FALSE(notices.empty());
        notices.clear();
    }
}

TEST_F(CVSLoaderTest, ARefusedConnectionIsRetriedThenFallsBack) {
    RefusingPort refusing;
    Reconfigure([&](SheetDownloadSettings& s) { s.baseAddress = "http://127.0.0.1:" + std::to_string(refusing.port); });
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    const std::optional<SheetPage> got = Fetch("texts", "7");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Shipped);
    EXPECT_EQ(notices.size(), 3u);  // two retries and the fallback
    EXPECT_NE(notices[0].find("retrying (2 of 3)"), std::string::npos);
}

TEST_F(CVSLoaderTest, AStalledServerIsGivenUpAfterTheTotalTimeout) {
    server.ServeStalled(sheetPath);
    Reconfigure([](SheetDownloadSettings& s) { s.retries = 1; });
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    const double before = scene.Time().realtimeSinceStartup;
    const std::optional<SheetPage> got = Fetch("texts", "7", 0.25f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Shipped);
    EXPECT_TRUE(log.Contains("timed out"));
    // Two attempts of at most two seconds each, a retry pause and a frame of slack per attempt.
    EXPECT_LE(scene.Time().realtimeSinceStartup - before, 2 * (2.0 + 0.25) + 0.1 + 0.5);
}

TEST_F(CVSLoaderTest, WithoutABaseAddressNoRequestIsMade) {
    server.Serve(sheetPath, 200, page);
    Reconfigure([](SheetDownloadSettings& s) { s.baseAddress.clear(); });
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    std::optional<SheetPage> got;
    loader->DownloadTable("texts", "7", [&](const SheetPage& p) { got = p; });
    ASSERT_TRUE(got);  // the fallbacks are read at once
    EXPECT_EQ(got->from, PageSource::Shipped);
    EXPECT_EQ(server.Hits(sheetPath), 0);
    EXPECT_TRUE(notices.empty());  // a start without an address is normal, not worth a notice
}

TEST_F(CVSLoaderTest, WithNoCopyAnywhereTheCallerStillHearsBack) {
    Reconfigure([](SheetDownloadSettings& s) { s.baseAddress.clear(); });
    std::optional<SheetPage> got;
    loader->DownloadTable("texts", "", [&](const SheetPage& p) { got = p; });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::None);
    EXPECT_TRUE(got->text.empty());
    EXPECT_TRUE(log.Contains("No copy of page"));
}

TEST_F(CVSLoaderTest, IdsNeverLeaveThePageFolders) {
    EXPECT_EQ(loader->ShippedPath("../../etc", "x/y"), shipped.Path() / "______etc" / "x_y.csv");
    EXPECT_EQ(loader->CachePath("a", ""), std::filesystem::path("sheets") / "a_0.csv");
}

}  // namespace

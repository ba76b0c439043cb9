/*
 * Downloads sheet pages from real local servers and checks where each page came from in the end:
 * the download, the cached copy, the shipped copy or nowhere. The fixture wires the loader to a
 * real clock, file system and web requests, with temporary folders for cached and shipped pages.
 * DownloadTable starts a request, stepped frames poll the network, and the callback brings the
 * page, while notices collect what the loading screen is told. Time limits are measured on the
 * real clock, not in scene time, so several tests check one against the other. Caching is a
 * separate step, taken after a parser has read the page without problems.
 */
#include "game/startup/cvs_loader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "engine/device/system_clock.h"
#include "engine/io/local_file_system.h"
#include "engine/net/curl_web_requests.h"
#include "engine/scene/scene.h"
#include "game/startup/balance_parser.h"
#include "tests/game/startup/probe_parser.h"
#include "tests/support/faulty_http_server.h"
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
        // The port is still 0, which asks the system for any free one; getsockname then reads back
        // which it was.
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    // The socket stays open until here, so no other process can take the port and start answering
    // on it.
    ~RefusingPort() { close(fd); }
    // A copy would close the same descriptor twice.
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
        // Services are given by position; the two null ones are not provided to these tests.
        scene.SetServices({nullptr, &clock, &files, &web, nullptr});
        // Requests are polled at the start of each frame, so a test has to step the scene to see
        // an answer.
        scene.AddFrameStartHook([this] { web.Poll(); });
        scene.Load([&](Engine::Scene& s) { loader = &s.CreateObject("Sheets").AddComponent<CVSLoader>(); });
        // The server's port is known only at run time, so the address is put together here.
        settings.baseAddress = "http://127.0.0.1:" + std::to_string(server.Port());
        settings.totalTimeoutSeconds = 2.0f;
        settings.retries = 2;
        settings.retryDelaySeconds = 0.1f;
        settings.shippedFolder = shipped.Path();
        loader->Configure(settings);
        loader->OnPageNotice.Add([this](const PageNotice& notice) { notices.push_back(notice.text); });
    }

    // Steps frames of `frameSeconds` scene time until the page arrives; the network is real, so
    // a little wall time passes between frames (none when `headless`, which steps as fast as a
    // headless run does), with an upper bound.
    std::optional<SheetPage> Fetch(const std::string& sheetId, const std::string& pageId, float frameSeconds = 0.02f,
                                   bool headless = false) {
        std::optional<SheetPage> received;
        loader->DownloadTable(sheetId, pageId, [&](const SheetPage& p) { received = p; });
        // Real time, and longer than the slowest normal case: three attempts of 2 s with two
        // pauses of 0.1 s make 6.2 s. If no page comes the result is empty, which the callers
        // assert on.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!received && std::chrono::steady_clock::now() < deadline) {
            scene.Step(frameSeconds);
            if (!headless) std::this_thread::sleep_for(1ms);
        }
        return received;
    }

    // Changes the settings kept in the fixture, so whatever the change leaves alone stays as SetUp
    // or an earlier change made it.
    void Reconfigure(const std::function<void(SheetDownloadSettings&)>& change) {
        change(settings);
        loader->Configure(settings);
    }

    Testing::LocalHttpServer server;
    Testing::TempDir persistent;
    Testing::TempDir shipped;
    // Built from the folder's path, so the folder has to be declared above it.
    Engine::LocalFileSystem files{persistent.Path()};
    Engine::SystemClock clock;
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
    // A few frames, to catch a callback that would come late. This differs from a page with no
    // copy anywhere, for which the callback does come.
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CVSLoaderTest, ADownloadIsDeliveredAndCachedWhenItsParserTookIt) {
    server.Serve(sheetPath, 200, page, "text/csv");
    const std::optional<SheetPage> got = Fetch("texts", "7");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Download);
    EXPECT_EQ(got->text, page);
    EXPECT_EQ(got->sheetId, "texts");
    EXPECT_EQ(got->pageId, "7");
    // Kept only once its parser read it without problems, which the balance parser says.
    EXPECT_FALSE(files.Exists(loader->CachePath("texts", "7")));
    loader->KeepInCache(*got);
    EXPECT_EQ(files.ReadText(loader->CachePath("texts", "7")), page);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CVSLoaderTest, CarriageReturnsArriveUntouchedAndAByteOrderMarkIsDropped) {
    // The first three bytes are the UTF-8 byte order mark; left in, they would become part of the
    // first cell, "key".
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
    // Three hits are the first attempt and the two retries. A 404 or a web page in place of the
    // table would be the same on a second try, so these are asked for once. The web page arrives
    // with status 200, so the status alone does not make a download good.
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
        // Only the shipped copy exists for the first fetch; the cached one is added later and then
        // has to win over it.
        WriteFile(loader->ShippedPath(c.sheetId, "7"), "shipped\n");

        std::optional<SheetPage> got = Fetch(c.sheetId, "7");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->from, PageSource::Shipped);
        EXPECT_EQ(got->text, "shipped\n");
        // Checked before the second fetch, which adds attempts of its own.
        EXPECT_EQ(server.Hits(path), c.expectedHits);
        EXPECT_FALSE(files.Exists(loader->CachePath(c.sheetId, "7")));  // a failure never replaces the cache

        // CachePath is relative to the root of the file service, so the folder goes in front here;
        // ShippedPath is already complete.
        WriteFile(persistent.Path() / loader->CachePath(c.sheetId, "7"), "cached\n");
        got = Fetch(c.sheetId, "7");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->from, PageSource::Cache);
        EXPECT_EQ(got->text, "cached\n");
        EXPECT_FALSE(notices.empty());
        // Cleared so that the next case cannot pass on the notices of this one.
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
    // The first notice names the attempt about to start, the second of three.
    EXPECT_NE(notices[0].find("retrying (2 of 3)"), std::string::npos);
}

TEST_F(CVSLoaderTest, AStalledServerIsGivenUpAfterTheTotalTimeout) {
    server.ServeStalled(sheetPath);
    Reconfigure([](SheetDownloadSettings& s) { s.retries = 1; });
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    const auto before = std::chrono::steady_clock::now();
    // Each frame claims 0.25 s while about a millisecond passes. A limit counted in scene time
    // would reach 2 s after eight frames and fail the lower bound below.
    const std::optional<SheetPage> got = Fetch("texts", "7", 0.25f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Shipped);
    EXPECT_TRUE(log.Contains("timed out"));
    // Two attempts of two seconds each in real time, whatever the frames claim, and a retry pause.
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_GE(took, 2 * 2.0);
    // The two attempts, the pause of 0.1 s and one second to spare for a slow machine.
    EXPECT_LE(took, 2 * 2.0 + 0.1 + 1.0);
}

// A host that answers in 0.3 s must be waited for in real time: frames that claim a quarter of a
// second each, stepped without pause as a headless run steps them, must not run the limits out.
TEST_F(CVSLoaderTest, ASlowAnswerIsDownloadedEvenWhenFramesRunFasterThanRealTime) {
    Testing::FaultyHttpServer slow;
    slow.Serve(sheetPath, {Testing::FaultyAnswer::Kind::Complete, page, 300ms});
    Reconfigure([&](SheetDownloadSettings& s) { s.baseAddress = slow.BaseAddress(); });
    // The second pass does not sleep between frames, so scene time runs ahead of the clock even
    // faster.
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        const std::optional<SheetPage> got = Fetch("texts", "7", 0.25f, headless);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->from, PageSource::Download);
        EXPECT_EQ(got->text, page);
    }
    EXPECT_FALSE(log.Contains("timed out"));
}

// Every way a host can go wrong ends, within the one deadline of all pages, in the last good copy,
// with the cause on the loading screen; the cached copy stays as it was.
TEST_F(CVSLoaderTest, AHostileHostEndsInTheCacheWithinTheDeadlineAndNeverReplacesIt) {
    using Kind = Testing::FaultyAnswer::Kind;
    // The Russian word is written as bytes, two to a letter, so that one fault below can cut the
    // page inside a letter.
    const std::string good = "key,ru,en\nbutton_build,\xD0\xA1\xD1\x82\xD1\x80\xD0\xBE\xD0\xB8\xD1\x82\xD1\x8C,Build\n";
    struct Fault {
        const char* sheetId;
        Testing::FaultyAnswer answer;
        const char* cause;  // part of the notice on the loading screen
    };
    const Fault faults[] = {
        {"stall", {Kind::Stall, {}, 0ms}, "no page within"},
        {"trickle", {Kind::Trickle, good + good + good, 100ms}, "no page within"},
        // Cut inside the two bytes of a Cyrillic letter, with no length to tell it was cut.
        {"early-close", {Kind::CloseEarly, good.substr(0, good.find("\xD1\x82") + 1), 0ms}, "not UTF-8"},
        {"huge", {Kind::Huge, {}, 0ms, 50u * 1024 * 1024}, "larger than 1 MB"},
        {"garbled", {Kind::Complete, "key,ru,en\nbutton_build,\xFF\xFE,Build\n", 0ms}, "not UTF-8"},
    };
    Testing::FaultyHttpServer host;
    for (const Fault& fault : faults) {
        host.Serve(std::string("/spreadsheets/d/") + fault.sheetId + "/export", fault.answer);
        // Each sheet starts with a good cached copy, the one it has to end with.
        WriteFile(persistent.Path() / loader->CachePath(fault.sheetId, "7"), good);
    }
    Reconfigure([&](SheetDownloadSettings& s) {
        s.baseAddress = host.BaseAddress();
        // One attempt may take 1 s, so a stalled page with two retries would need over 3 s. The
        // deadline of 1.5 s has to cut it short.
        s.totalTimeoutSeconds = 1.0f;
        s.downloadDeadlineSeconds = 1.5f;
    });

    std::map<std::string, SheetPage> received;
    // Called once ahead of the five requests, which run side by side under the one deadline.
    loader->BeginDownloads();
    for (const Fault& fault : faults) {
        // The id is copied into the callback, which runs later, during the frames below. The last
        // argument is the name that the page's notices start with.
        loader->DownloadTable(fault.sheetId, "7", [&, id = std::string(fault.sheetId)](const SheetPage& p) { received[id] = p; },
                              fault.sheetId);
    }
    const auto start = std::chrono::steady_clock::now();
    while (received.size() < std::size(faults) && std::chrono::steady_clock::now() - start < 10s) {
        scene.Step(0.02f);
        std::this_thread::sleep_for(1ms);
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The deadline for all pages together and half a second to spare; five pages handled one after
    // another would not fit.
    EXPECT_LE(took, 1.5 + 0.5);

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.sheetId);
        // Asserted first, because operator[] below would quietly insert an empty page for a
        // missing id.
        ASSERT_TRUE(received.contains(fault.sheetId));
        EXPECT_EQ(received[fault.sheetId].from, PageSource::Cache);
        EXPECT_EQ(received[fault.sheetId].text, good);
        EXPECT_EQ(files.ReadText(loader->CachePath(fault.sheetId, "7")), good);
        const std::string prefix = std::string(fault.sheetId) + ": ";
        // A single notice has to carry all three: the page's name, the cause and the copy used in
        // its place.
        const bool told = std::any_of(notices.begin(), notices.end(), [&](const std::string& n) {
            return n.starts_with(prefix) && n.find(fault.cause) != std::string::npos &&
                   n.find("using the last downloaded copy") != std::string::npos;
        });
        EXPECT_TRUE(told) << "no notice naming \"" << fault.cause << "\"";
    }
}

TEST_F(CVSLoaderTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // A real file under the address set next, so a fetch of it would have something to return.
    WriteFile(persistent.Path() / "secret.csv", "key,ru,en\nsecret,a,b\n");
    Reconfigure([&](SheetDownloadSettings& s) { s.baseAddress = "file://" + persistent.Path().string(); });
    // Configure drops the refused address, and the loader then goes on as if none were set,
    // straight to the copies.
    EXPECT_TRUE(loader->Settings().baseAddress.empty());
    EXPECT_TRUE(log.Contains("not an http or https address"));
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    const std::optional<SheetPage> got = Fetch("texts", "7");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->from, PageSource::Shipped);
}

// A download its parser cannot read cleanly is parsed, found wanting, and replaced by the cached
// copy, which stays; a clean download becomes the cached copy.
TEST_F(CVSLoaderTest, OnlyADownloadItsParserReadWithoutProblemsIsCached) {
    Testing::ProbeParser* probe = nullptr;
    BalanceParser* runner = nullptr;
    scene.Load([&](Engine::Scene& s) {
        Engine::Object& object = s.CreateObject("Parsers");
        probe = &object.AddComponent<Testing::ProbeParser>();
        runner = &object.AddComponent<BalanceParser>();
    });
    runner->loader = loader;
    runner->parsers = {probe};
    probe->SetPageIds("texts", "7");
    std::vector<int> values;
    // Records the price cell each time the page is processed, so the list shows how many passes
    // there were and what each one read.
    probe->onProcess = [&](Testing::ProbeParser& p) { values.push_back(p.CellInt(1, 1)); };
    WriteFile(persistent.Path() / loader->CachePath("texts", "7"), "key,value\nprice,5\n");

    const auto run = [&] {
        // Cleared so that each run is judged on its own passes.
        values.clear();
        runner->StartRoutine(runner->ParseGameData());
        const auto start = std::chrono::steady_clock::now();
        // For a second run this relies on the start of the routine taking progress back below 1
        // before the first check; otherwise no frame would be stepped.
        while (runner->GetProgress() < 1.0f && std::chrono::steady_clock::now() - start < 10s) {
            scene.Step(0.02f);
            std::this_thread::sleep_for(1ms);
        }
    };
    // "five" is no number, so the cell reads 0 and the page has one problem.
    server.Serve(sheetPath, 200, "key,value\nprice,five\n", "text/csv");
    run();
    EXPECT_EQ(values, (std::vector<int>{0, 5}));  // the download, then the cached copy instead
    EXPECT_EQ(probe->Source(), PageSource::Cache);
    // The file still holds 5: the download with a problem was not written over it.
    EXPECT_EQ(files.ReadText(loader->CachePath("texts", "7")), "key,value\nprice,5\n");
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [](const std::string& n) {
        return n.find("Parser_Probe: 1 problems in the downloaded page") != std::string::npos;
    }));

    // A clean page needs a single pass and replaces the cached 5 with 7.
    server.Serve(sheetPath, 200, "key,value\nprice,7\n", "text/csv");
    run();
    EXPECT_EQ(values, (std::vector<int>{7}));
    EXPECT_EQ(probe->Source(), PageSource::Download);
    EXPECT_EQ(files.ReadText(loader->CachePath("texts", "7")), "key,value\nprice,7\n");
}

TEST_F(CVSLoaderTest, WithoutABaseAddressNoRequestIsMade) {
    // The page is there to be fetched, so zero hits below means that nobody asked, not that
    // nothing was found.
    server.Serve(sheetPath, 200, page);
    Reconfigure([](SheetDownloadSettings& s) { s.baseAddress.clear(); });
    WriteFile(loader->ShippedPath("texts", "7"), "shipped\n");
    std::optional<SheetPage> got;
    // Called directly and not through Fetch, because no frame is stepped: the callback has to come
    // before DownloadTable returns.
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
    // The callback comes with an empty page marked None, so whoever waits for it can go on without
    // one.
    EXPECT_EQ(got->from, PageSource::None);
    EXPECT_TRUE(got->text.empty());
    EXPECT_TRUE(log.Contains("No copy of page"));
}

TEST_F(CVSLoaderTest, IdsNeverLeaveThePageFolders) {
    // Each dot and slash turns into an underscore, so the six characters "../../" become six of
    // them and the name stays a single folder.
    EXPECT_EQ(loader->ShippedPath("../../etc", "x/y"), shipped.Path() / "______etc" / "x_y.csv");
    // Cached pages share one folder, with the sheet and page ids joined in the file name; an empty
    // page id is written as 0.
    EXPECT_EQ(loader->CachePath("a", ""), std::filesystem::path("sheets") / "a_0.csv");
}

}  // namespace

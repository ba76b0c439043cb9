/*
 * CurlWebRequests is run against a small HTTP server on this machine, a refused port and local
 * files, and each way a transfer can finish is matched to its WebResult. Get starts a request and
 * returns a shared handle, but the handle changes only while the service is polled, so each test
 * keeps calling Poll until the handles are done. The handle also owns the request: letting go of
 * it cancels the transfer. The last part checks cancelling, destruction of the service and
 * addresses that aren't HTTP.
 */
#include "engine/net/curl_web_requests.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/local_http_server.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using Engine::CurlWebRequests;
using Engine::WebRequest;
using Engine::WebRequestSettings;
using Engine::WebResult;

// The network is real here, so the tests wait on real time, but always with an upper bound.
constexpr auto pollLimit = 10s;

// The condition is tested before each poll, so one that already holds returns at once without
// polling. On running out of time the function returns false, which fails the test instead of
// hanging it. The steady clock isn't affected by changes of the system time.
bool PollUntil(CurlWebRequests& web, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + pollLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        web.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The list holds its own references, so the requests can't be dropped, and thereby cancelled,
// while this waits.
bool PollUntilDone(CurlWebRequests& web, const std::vector<std::shared_ptr<WebRequest>>& requests) {
    return PollUntil(web, [&] {
        for (const auto& request : requests) {
            if (!request->IsDone()) return false;
        }
        return true;
    });
}

// 300 ms is far below the 10 s poll limit, so a stalled transfer ends by the service's own timeout
// and not by the test giving up.
WebRequestSettings ShortTimeouts() {
    WebRequestSettings settings;
    settings.connectTimeout = 300ms;
    settings.totalTimeout = 300ms;
    return settings;
}

// A port bound on 127.0.0.1 that never listens: connecting to it is refused, and no other
// program can take the port while the test runs.
class RefusingPort {
public:
    RefusingPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port. getsockname then tells which one was given, in
        // network byte order.
        address.sin_port = 0;
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(fd); }
    // The object owns the descriptor, and a copy would close it a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int fd;
    int port = 0;
};

// The fixture is built anew for each test, so routes and hit counts start out empty.
class CurlWebRequestsTest : public ::testing::Test {
protected:
    Testing::LocalHttpServer server;
};

TEST_F(CurlWebRequestsTest, CompletedResponsesMapToResultKinds) {
    server.Serve("/sheet.csv", 200, "a,b\n1,2\n", "text/csv");
    server.Serve("/fail", 500, "boom");
    server.ServeRedirect("/export", "/sheet.csv");
    struct Case {
        std::string path;
        WebResult result;
        long code;
        std::string error;
        std::string text;
    };
    // The redirect is followed, so /export reports the code and text of its target. An HTTP error
    // status still counts as a complete response: the body is kept and the error text is the
    // status line.
    const std::vector<Case> cases = {
        {"/sheet.csv", WebResult::Success, 200, "", "a,b\n1,2\n"},
        {"/export", WebResult::Success, 200, "", "a,b\n1,2\n"},
        {"/missing", WebResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such route"},
        {"/fail", WebResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error", "boom"},
    };
    // One service handles all the cases in turn, which also shows that a failed request doesn't
    // disturb the next.
    CurlWebRequests web;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = web.Get(server.Url(c.path));
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(request->Result(), WebResult::InProgress);
        ASSERT_TRUE(PollUntilDone(web, {request}));
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Text(), c.text);
    }
    EXPECT_EQ(web.TransfersInFlight(), 0u);
}

TEST_F(CurlWebRequestsTest, RequestIsNotDoneBeforeTheFirstPoll) {
    server.Serve("/now", 200, "x");
    CurlWebRequests web;
    auto request = web.Get(server.Url("/now"));
    // 50 ms is ample for a local reply, yet the request must stay unfinished, because completion
    // is delivered only from Poll. Code that has just called Get can therefore attach to the
    // request before it finishes.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(web.TransfersInFlight(), 1u);
}

TEST_F(CurlWebRequestsTest, RefusedConnectionIsAConnectionError) {
    RefusingPort refusing;
    CurlWebRequests web(ShortTimeouts());
    auto request = web.Get("http://127.0.0.1:" + std::to_string(refusing.port) + "/x");
    ASSERT_TRUE(PollUntilDone(web, {request}));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    // No response arrived, so there is no status and the code stays 0.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(CurlWebRequestsTest, StalledResponseHitsTheTotalTimeout) {
    server.ServeStalled("/stall");
    CurlWebRequests web(ShortTimeouts());
    auto request = web.Get(server.Url("/stall"));
    ASSERT_TRUE(PollUntilDone(web, {request}));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    // One hit shows that the request reached the server before stalling and that a timeout isn't
    // followed by another try.
    EXPECT_EQ(server.Hits("/stall"), 1);
}

TEST_F(CurlWebRequestsTest, TruncatedBodyIsADataProcessingError) {
    // The header promises 100 bytes and 10 are sent. The status had already arrived, so the code
    // is 200, and the partial text stays readable beside the error.
    server.ServeTruncated("/short", 100, "only ten b");
    CurlWebRequests web;
    auto request = web.Get(server.Url("/short"));
    ASSERT_TRUE(PollUntilDone(web, {request}));
    EXPECT_EQ(request->Result(), WebResult::DataProcessingError) << request->Error();
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "only ten b");
}

TEST_F(CurlWebRequestsTest, RequestsRunSideBySide) {
    constexpr int count = 4;
    server.ServeGathering("/page", count);
    CurlWebRequests web;
    std::vector<std::shared_ptr<WebRequest>> requests;
    // All the requests are started before the first poll, so the service has four transfers open
    // at once.
    for (int i = 0; i < count; ++i) requests.push_back(web.Get(server.Url("/page")));
    ASSERT_TRUE(PollUntilDone(web, requests));
    for (const auto& request : requests) {
        EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
        EXPECT_EQ(request->Text(), "together");
    }
}

TEST_F(CurlWebRequestsTest, DroppedRequestIsCancelledAtTheNextPoll) {
    server.ServeStalled("/stall");
    server.Serve("/after", 200, "still works");
    CurlWebRequests web;
    auto request = web.Get(server.Url("/stall"));
    // Waiting for the hit makes sure the transfer is really under way when it is dropped.
    ASSERT_TRUE(PollUntil(web, [&] { return server.Hits("/stall") == 1; }));
    request.reset();
    // Letting go of the last handle doesn't touch the transfer by itself. The next Poll notices
    // that nobody holds the request and removes it.
    EXPECT_EQ(web.TransfersInFlight(), 1u);
    web.Poll();
    EXPECT_EQ(web.TransfersInFlight(), 0u);

    auto next = web.Get(server.Url("/after"));
    ASSERT_TRUE(PollUntilDone(web, {next}));
    EXPECT_EQ(next->Text(), "still works");
}

TEST_F(CurlWebRequestsTest, DestroyingTheServiceAbortsHeldRequests) {
    server.ServeStalled("/stall");
    // Declared outside the block so that the handle outlives the service and can be examined
    // afterwards.
    std::shared_ptr<WebRequest> held;
    {
        CurlWebRequests web;
        held = web.Get(server.Url("/stall"));
        auto dropped = web.Get(server.Url("/stall"));
        ASSERT_TRUE(PollUntil(web, [&] { return server.Hits("/stall") == 2; }));
        // There is no poll after this, so the destructor meets one transfer that is still held and
        // one whose request is already gone.
        dropped.reset();
    }
    ASSERT_TRUE(held->IsDone());
    EXPECT_EQ(held->Result(), WebResult::ConnectionError);
    EXPECT_EQ(held->Error(), "Request aborted");
}

TEST(CurlWebRequestsFileTest, FileAddressesAreRead) {
    Testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "page.csv";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the request reads it.
    std::ofstream(file) << "key,ru,en\n";
    CurlWebRequests web;
    auto present = web.Get("file://" + file.string());
    auto absent = web.Get("file://" + (dir.Path() / "absent.csv").string());
    ASSERT_TRUE(PollUntilDone(web, {present, absent}));
    EXPECT_EQ(present->Result(), WebResult::Success);
    EXPECT_EQ(present->Text(), "key,ru,en\n");
    EXPECT_EQ(absent->Result(), WebResult::ConnectionError);
    EXPECT_FALSE(absent->Error().empty());
}

// Even an address that can't be used gives a handle, and the failure arrives through polling like
// any other, so callers need no separate check after Get.
TEST(CurlWebRequestsFileTest, MalformedAddressFinishesAsConnectionError) {
    CurlWebRequests web;
    auto request = web.Get("no scheme at all");
    ASSERT_TRUE(PollUntilDone(web, {request}));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_FALSE(request->Error().empty());
}

}  // namespace

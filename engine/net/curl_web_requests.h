#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/web_requests.h"

namespace Engine {

struct WebRequestSettings {
    // Time allowed to reach the server (DNS, TCP and TLS handshakes).
    std::chrono::milliseconds connectTimeout{10000};
    // Time allowed for the whole transfer, redirects included; zero means no limit.
    std::chrono::milliseconds totalTimeout{60000};
    // Stall guard: a transfer that moves fewer than `lowSpeedBytesPerSecond` bytes per second
    // for `lowSpeedTime` is abandoned. A zero time turns the guard off.
    long lowSpeedBytesPerSecond = 1;
    std::chrono::seconds lowSpeedTime{20};
    // Spreadsheet exports answer with a redirect to the actual file, so redirects are followed.
    long maxRedirects = 10;
    // A body larger than this is not taken in: the transfer stops as soon as it is known (at the
    // announced length, or when the bytes pass it) and ends as a data-processing error. Zero means
    // no limit.
    std::size_t maxBodyBytes = 0;
};

// The web request service on libcurl's multi interface: transfers run side by side, all on the
// polling thread, and Poll() only does what the sockets allow without waiting.
//
// Result mapping: a completed transfer with status 400 or above is a protocol error whose text is
// the status line ("HTTP/1.1 404 Not Found"); a body shorter than its Content-Length, a bad
// content encoding or a failure to store the body is a data-processing error; every other
// failure (refused, DNS, timeouts, stalls, broken connections, unreadable files, bad addresses)
// is a connection error with libcurl's description as the text.
class CurlWebRequests : public IWebRequests {
public:
    explicit CurlWebRequests(WebRequestSettings settings = {});
    // Transfers still running are cut off; requests still held elsewhere finish as connection
    // errors with the text "Request aborted".
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    void Poll() override;

    // Transfers not yet finished or cancelled; a dropped request counts until the next Poll().
    std::size_t TransfersInFlight() const;

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers;
};

}  // namespace Engine

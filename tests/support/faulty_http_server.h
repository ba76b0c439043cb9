#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Testing {

// How one path of the faulty server answers.
struct FaultyAnswer {
    enum class Kind {
        Complete,     // 200 with a Content-Length and the whole body, after `delay`
        Stall,        // reads the request and sends nothing until the server goes away
        Trickle,      // announces the body, then sends one byte every `delay`
        CloseEarly,   // 200 with no length at all: the body, then the connection closes
        Huge,         // announces and streams `hugeBytes` of plain CSV rows
    };
    Kind kind = Kind::Complete;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::size_t hugeBytes = 0;
};

// An HTTP server on 127.0.0.1 written on plain sockets, so that it can misbehave in the ways a
// library server never would: stall, trickle, close without a length, flood. Each connection has
// its own thread; the destructor releases every stall and joins them all. Unknown paths get 404.
class FaultyHttpServer {
public:
    FaultyHttpServer();
    ~FaultyHttpServer();
    FaultyHttpServer(const FaultyHttpServer&) = delete;
    FaultyHttpServer& operator=(const FaultyHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string BaseAddress() const;
    // Answers requests for `path` as `answer` says: a path with a query matches that query only,
    // one without matches any query not served on its own.
    void Serve(const std::string& path, FaultyAnswer answer);
    // Requests received for `path` so far.
    int Hits(const std::string& path) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Testing

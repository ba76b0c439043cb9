#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Testing {

// A real HTTP/1.1 server on 127.0.0.1 and a free port, answering from a background thread for
// the lifetime of the object. Routes can be added at any time; unknown paths answer 404.
class LocalHttpServer {
public:
    LocalHttpServer();
    // Releases every stalled or gathering answer first, so stopping never waits on them.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;

    // Answers `status` with `body`.
    void Serve(const std::string& path, int status, std::string body,
               std::string contentType = "text/plain");
    // Answers 302 with a Location pointing at `target` (a path on this server).
    void ServeRedirect(const std::string& path, const std::string& target);
    // Accepts the request and answers nothing until the server is destroyed.
    void ServeStalled(const std::string& path);
    // Announces `announcedLength` bytes, sends only `sentBody`, then closes the connection.
    void ServeTruncated(const std::string& path, std::size_t announcedLength, std::string sentBody);
    // Holds each request until `count` requests to this path are held at the same time, then
    // answers them all 200 "together"; a request still alone after `patience` gets 503 "alone".
    // Only requests that run side by side can all succeed.
    void ServeGathering(const std::string& path, int count,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(5000));

    // Requests that reached the handler of `path` so far.
    int Hits(const std::string& path) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Testing

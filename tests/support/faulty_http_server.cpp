/*
 * Plays prepared HTTP answers, including badly behaved ones, to clients on the loopback interface.
 * The public class forwards to Impl, whose acceptor thread polls the listening socket and starts a
 * thread per client that reads one request, looks up its path and acts out the stored answer. One
 * mutex guards the answers, the hit counts and the released flag. Setting that flag cuts pauses
 * short and ends the loops that check it, which lets the destructor join the threads.
 */
#include "tests/support/faulty_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Testing {

class FaultyHttpServer::Impl {
public:
    Impl() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in `address` is still zero, so the system picks a free one, and getsockname
        // reads back which. Several servers can therefore run side by side.
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 64) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("FaultyHttpServer: cannot listen on 127.0.0.1");
        }
        port = ntohs(address.sin_port);
        // Started in the body, not the initializer list: the loop uses the mutex and the flag,
        // which are declared after `acceptor` and so are constructed later.
        acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~Impl() {
        {
            // Setting the flag under the mutex keeps a thread in Pause from missing the wake-up
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex);
            released = true;
        }
        wake.notify_all();
        acceptor.join();
        for (std::thread& connection : connections) connection.join();
        // Closed only after the acceptor is joined, so the loop never polls a closed descriptor.
        close(listener);
    }

    void Serve(const std::string& path, FaultyAnswer answer) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex);
        const auto found = hits.find(path);
        return found == hits.end() ? 0 : found->second;
    }

    int port = 0;

private:
    bool Released() {
        std::lock_guard lock(mutex);
        return released;
    }

    // Sleeps `time`, or less when the server is going away; false when it is.
    bool Pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value, true once released, hence the negation. If the
        // flag is already set it returns without sleeping.
        return !wake.wait_for(lock, time, [this] { return released; });
    }

    void AcceptLoop() {
        while (!Released()) {
            pollfd waiting{listener, POLLIN, 0};
            // The condition variable can't wake a poll, so the 20 ms timeout bounds how long the
            // loop takes to notice the release.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            // A send into a client that stopped reading must not block the test's end for long.
            timeval limit{0, 200000};
            setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            // The thread owns the descriptor from here and closes it after any kind of answer.
            connections.emplace_back([this, client] {
                Answer(client);
                close(client);
            });
        }
    }

    // The target of the request line (path and query); empty when no request arrived.
    static std::string ReadRequestPath(int client) {
        std::string request;
        char buffer[4096];
        // The headers may arrive split over several reads, so it collects until the blank line
        // that ends them, or until 64 KiB.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return {};
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // "GET /a?x=1 HTTP/1.1" gives "/a?x=1". Without a first space, start + 1 wraps to 0, so
        // testing both results afterwards is enough.
        const std::size_t start = request.find(' ');
        const std::size_t end = request.find(' ', start + 1);
        if (start == std::string::npos || end == std::string::npos) return {};
        return request.substr(start + 1, end - start - 1);
    }

    bool Send(int client, std::string_view bytes) {
        while (!bytes.empty()) {
            // May take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer an
            // error return instead of a SIGPIPE that would end the test process.
            const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                // The send timeout shows up as EAGAIN: a slow client is retried until the server
                // is released.
                if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !Released()) continue;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    static std::string Head(std::size_t length) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " + std::to_string(length) +
               "\r\nConnection: close\r\n\r\n";
    }

    void Answer(int client) {
        const std::string path = ReadRequestPath(client);
        FaultyAnswer answer;
        bool known = false;
        {
            // Held only for the lookup and the copy, so a slow answer doesn't block other
            // connections or a later Serve.
            std::lock_guard lock(mutex);
            auto found = answers.find(path);
            if (found == answers.end()) found = answers.find(path.substr(0, path.find('?')));
            // Counts under the key that matched: with only "/a" served, "/a?x=1" adds to "/a". An
            // unknown path counts under its full text, query included.
            ++hits[found == answers.end() ? path : found->first];
            if (found != answers.end()) {
                answer = found->second;
                known = true;
            }
        }
        if (!known) {
            Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        using Kind = FaultyAnswer::Kind;
        switch (answer.kind) {
            case Kind::Complete:
                if (Pause(answer.delay)) Send(client, Head(answer.body.size()) + answer.body);
                return;
            case Kind::Stall:
                // Ends on release or after a minute, and the connection then closes with nothing
                // sent.
                Pause(std::chrono::minutes(1));
                return;
            case Kind::Trickle:
                if (!Send(client, Head(answer.body.size()))) return;
                for (char byte : answer.body) {
                    // The pause comes before every byte, so 10 bytes at 50 ms take about half a
                    // second.
                    if (!Pause(answer.delay) || !Send(client, std::string_view(&byte, 1))) return;
                }
                return;
            case Kind::CloseEarly:
                // With no Content-Length, the close after this send is what marks the end of the
                // body.
                Send(client, "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n\r\n" + answer.body);
                return;
            case Kind::Huge: {
                if (!Send(client, Head(answer.hugeBytes))) return;
                std::string chunk;
                while (chunk.size() < 65536) chunk += "key,some text,more text\n";
                for (std::size_t sent = 0; sent < answer.hugeBytes && !Released();) {
                    // The chunk is 2731 rows of 24 bytes, 65544 in all. For 100000 bytes it sends
                    // 65544, then 34456, so the last row may be cut to match the announced length.
                    const std::size_t part = std::min(chunk.size(), answer.hugeBytes - sent);
                    if (!Send(client, std::string_view(chunk).substr(0, part))) return;
                    sent += part;
                }
                return;
            }
        }
    }

    int listener;
    std::thread acceptor;
    // Only the acceptor adds to it, and the destructor joins the acceptor before reading it.
    std::vector<std::thread> connections;
    // Mutable so that Hits, a const method, can lock it.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    std::map<std::string, FaultyAnswer> answers;
    std::map<std::string, int> hits;
};

FaultyHttpServer::FaultyHttpServer() : impl(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
FaultyHttpServer::~FaultyHttpServer() = default;

std::string FaultyHttpServer::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(impl->port); }

void FaultyHttpServer::Serve(const std::string& path, FaultyAnswer answer) { impl->Serve(path, std::move(answer)); }

int FaultyHttpServer::Hits(const std::string& path) const { return impl->Hits(path); }

}  // namespace Testing

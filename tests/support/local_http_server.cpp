/*
 * Answers GET requests on a background thread through one catch-all handler, which looks the path
 * up in a map of callbacks. The public methods turn their arguments into such a callback and store
 * it with Impl::Add, so a route can appear while the server is already listening. One mutex guards
 * the routes, the counters and the release flag, and one condition variable wakes both stalled and
 * gathering requests. Destruction has a fixed order: raise the flag, wake the waiters, stop the
 * server, join the thread.
 */
#include "tests/support/local_http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Testing {

class LocalHttpServer::Impl {
public:
    using Route = std::function<void(httplib::Response&)>;

    Impl() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Dispatch(request.path, response);
        });
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
        // Started in the constructor's body, when the mutex and maps declared below `server`
        // exist, because a request may reach Dispatch at once.
        thread = std::thread([this] { server.listen_after_bind(); });
        // The socket already listens after bind_to_any_port, so clients can connect right away;
        // waiting for the loop only makes stop() below well defined.
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Impl() {
        {
            // Must come before stop and join: a handler still waiting in Stall or Gather would
            // keep the listening loop from finishing, and join would wait out its timeout.
            std::lock_guard lock(mutex);
            released = true;
        }
        wake.notify_all();
        server.stop();
        thread.join();
    }

    void Add(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        // A second route for the same path replaces the first; a request already dispatched keeps
        // the copy it took.
        routes[path] = std::move(route);
    }

    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex);
        auto found = hits.find(path);
        return found == hits.end() ? 0 : found->second;
    }

    void Stall() {
        std::unique_lock lock(mutex);
        // Bounded so a forgotten stall cannot hang a test run forever.
        wake.wait_for(lock, std::chrono::seconds(30), [this] { return released; });
    }

    bool Gather(const std::string& path, int count, std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex);
        // With `count` 2, the first request makes this 1 and waits; the second makes it 2, wakes
        // the first and finds its own condition already true, so both return true.
        const int arrived = ++gathered[path];
        if (arrived >= count) wake.notify_all();
        // The flag ends the wait early but counts as failure, so a request let go by the
        // destructor is not reported as gathered.
        return wake.wait_for(lock, patience, [&] { return released || gathered[path] >= count; }) && !released;
    }

    httplib::Server server;
    int port = 0;

private:
    void Dispatch(const std::string& path, httplib::Response& response) {
        // The callback is copied under the lock and run after it is let go. Stall and Gather lock
        // the same non-recursive mutex, so calling the route inside the block would deadlock.
        Route route;
        {
            std::lock_guard lock(mutex);
            // Counted before the lookup and the answer, so a path without a route and a request
            // still held both show up in Hits.
            ++hits[path];
            auto found = routes.find(path);
            if (found != routes.end()) route = found->second;
        }
        if (route) {
            route(response);
        } else {
            response.status = 404;
            response.set_content("no such route", "text/plain");
        }
    }

    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    std::map<std::string, Route> routes;
    std::map<std::string, int> hits;
    std::map<std::string, int> gathered;
};

LocalHttpServer::LocalHttpServer() : impl(std::make_unique<Impl>()) {}

LocalHttpServer::~LocalHttpServer() = default;

int LocalHttpServer::Port() const { return impl->port; }

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl->port) + path;
}

void LocalHttpServer::Serve(const std::string& path, int status, std::string body, std::string contentType) {
    impl->Add(path, [status, body = std::move(body), contentType = std::move(contentType)](httplib::Response& r) {
        r.status = status;
        r.set_content(body, contentType.c_str());
    });
}

void LocalHttpServer::ServeRedirect(const std::string& path, const std::string& target) {
    impl->Add(path, [location = Url(target)](httplib::Response& r) { r.set_redirect(location, 302); });
}

void LocalHttpServer::ServeStalled(const std::string& path) {
    // The raw pointer stays valid inside the callback, because ~Impl joins the server's thread
    // before its members are destroyed.
    Impl* server = impl.get();
    impl->Add(path, [server](httplib::Response& r) {
        server->Stall();
        r.status = 200;
        r.set_content("late", "text/plain");
    });
}

void LocalHttpServer::ServeTruncated(const std::string& path, std::size_t announcedLength, std::string sentBody) {
    impl->Add(path, [announcedLength, sentBody = std::move(sentBody)](httplib::Response& r) {
        r.status = 200;
        // The provider runs after this callback has returned, so the inner lambda holds its own
        // copy of the body.
        r.set_content_provider(announcedLength, "text/plain",
                               [sentBody](std::size_t, std::size_t, httplib::DataSink& sink) {
                                   sink.write(sentBody.data(), sentBody.size());
                                   return false;  // aborts the response: the connection closes
                               });
    });
}

void LocalHttpServer::ServeGathering(const std::string& path, int count, std::chrono::milliseconds patience) {
    Impl* server = impl.get();
    impl->Add(path, [server, path, count, patience](httplib::Response& r) {
        const bool together = server->Gather(path, count, patience);
        r.status = together ? 200 : 503;
        r.set_content(together ? "together" : "alone", "text/plain");
    });
}

int LocalHttpServer::Hits(const std::string& path) const { return impl->Hits(path); }

}  // namespace Testing

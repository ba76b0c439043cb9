/*
 * Answers export requests for sheet pages from files on disk, through an httplib server hidden
 * behind Impl. The constructor registers the route, Bind takes the port, and Listen then blocks
 * its thread while requests reach Answer. Page files are opened anew for each request, so an
 * edited page is served without a restart.
 */
#include "tools/sheet_server/sheet_server.h"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace Tools {

namespace {

// Both ids become parts of a file path. Without dots and slashes they can't name a parent folder
// or an absolute path.
bool PlainId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                           c == '_';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

class SheetServer::Impl {
public:
    explicit Impl(std::filesystem::path root) : folder(std::move(root)) {
        // The game asks for every page at once. A kept-alive connection holds one of the server's
        // few threads until it times out, so the pages past the thread count would wait seconds:
        // one answer per connection keeps every thread free for the next page.
        server.set_keep_alive_max_count(1);
        server.Get(R"(/spreadsheets/d/([^/]+)/export)", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        });
    }

    // httplib calls this from its worker threads, possibly several at once; it only reads the
    // folder member, so it needs no lock.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string sheetId = request.matches[1];
        // Only a missing gid means page 0. An empty one, "gid=", stays empty and is refused by
        // PlainId with a 400.
        const std::string pageId = request.has_param("gid") ? request.get_param_value("gid") : "0";
        if (request.get_param_value("format") != "csv") {
            response.status = 400;
            response.set_content("only format=csv is served\n", "text/plain");
            return;
        }
        if (!PlainId(sheetId) || !PlainId(pageId)) {
            response.status = 400;
            response.set_content("bad sheet or page id\n", "text/plain");
            return;
        }
        // Binary mode sends the bytes as they are stored, line endings included.
        std::ifstream in(folder / sheetId / (pageId + ".csv"), std::ios::binary);
        if (!in) {
            response.status = 404;
            response.set_content("no page " + sheetId + "/" + pageId + "\n", "text/plain");
            std::cerr << "404 " << sheetId << "/" << pageId << "\n";
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        response.set_content(text.str(), "text/csv; charset=utf-8");
        std::cerr << "200 " << sheetId << "/" << pageId << "\n";
    }

    std::filesystem::path folder;
    httplib::Server server;
};

// Defined here, like the destructor, because unique_ptr needs the complete Impl.
SheetServer::SheetServer(std::filesystem::path folder) : impl(std::make_unique<Impl>(std::move(folder))) {}

SheetServer::~SheetServer() { Stop(); }

int SheetServer::Bind(const std::string& host, int port) {
    // Here the system picks the port, and the caller learns it from the return value.
    if (port == 0) return impl->server.bind_to_any_port(host);
    return impl->server.bind_to_port(host, port) ? port : -1;
}

void SheetServer::Listen() { impl->server.listen_after_bind(); }

void SheetServer::Stop() { impl->server.stop(); }

}  // namespace Tools

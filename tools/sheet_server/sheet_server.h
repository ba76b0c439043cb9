#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tools {

// Serves a folder of sheet pages the way the spreadsheet export service does, so the whole
// download path can run on one machine: GET /spreadsheets/d/<sheetId>/export?format=csv&gid=<pageId>
// answers the file <folder>/<sheetId>/<pageId>.csv ("0.csv" without a gid) as text/csv.
class SheetServer {
public:
    explicit SheetServer(std::filesystem::path folder);
    ~SheetServer();
    SheetServer(const SheetServer&) = delete;
    SheetServer& operator=(const SheetServer&) = delete;

    // Binds 127.0.0.1 (or `host`) on `port`, 0 for any free port; returns the port, or −1.
    int Bind(const std::string& host, int port);
    // Answers requests until Stop(); call after Bind, from the thread that should serve.
    void Listen();
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Tools

// Serves the shipped sheet pages under the export path, for running the game's download path
// locally:  sheet_server [--port N] [--host H] [--folder data/sheets]
//           ./run --sheets http://127.0.0.1:N
#include <iostream>
#include <string>

#include "tools/sheet_server/sheet_server.h"

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    std::string folder = "data/sheets";
    int port = 8780;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port") {
            port = std::stoi(argv[i + 1]);
        } else if (option == "--host") {
            host = argv[i + 1];
        } else if (option == "--folder") {
            folder = argv[i + 1];
        } else {
            std::cerr << "usage: sheet_server [--port N] [--host H] [--folder DIR]\n";
            return 2;
        }
    }
    Tools::SheetServer server(folder);
    const int bound = server.Bind(host, port);
    if (bound < 0) {
        std::cerr << "cannot listen on " << host << ":" << port << "\n";
        return 1;
    }
    std::cout << "serving " << folder << " on http://" << host << ":" << bound << std::endl;
    server.Listen();
    return 0;
}

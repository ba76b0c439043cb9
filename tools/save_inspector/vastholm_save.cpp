// vastholm-save: prints a save file as JSON, or writes one from JSON.
//   vastholm-save dump FILE
//   vastholm-save write JSON FILE

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/local_file_system.h"
#include "game/persistence/save_graph.h"
#include "game/persistence/save_json.h"

namespace {

// Gives back 1 so that a caller can report and leave in one statement, with main returning it as
// the exit code. Messages go to stderr, which keeps dump's standard output pure JSON.
int Fail(const std::string& message) {
    std::cerr << "vastholm-save: " << message << "\n";
    return 1;
}

// Binary mode keeps the bytes unchanged. An empty file counts as read and is left for the parser
// to judge.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int Dump(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) return Fail("cannot read " + path);
    auto graph = ReadSaveGraph(bytes);
    if (!graph) return Fail(path + " is not a save file: " + graph.GetError().Describe());
    auto json = SaveJson::FromGraph(*graph);
    if (!json) return Fail(path + ": " + json.GetError().message);
    // Text that is not valid UTF-8 gets replacement characters instead of making the dump throw,
    // so such a string does not come back unchanged through write.
    std::cout << json->dump(2, ' ', false, SaveJson::Json::error_handler_t::replace) << "\n";
    return 0;
}

// Parses, converts and encodes everything before touching the target, so bad JSON leaves an
// existing save as it was.
int Write(const std::string& jsonPath, const std::string& savePath) {
    std::vector<std::uint8_t> text;
    if (!ReadFile(jsonPath, text)) return Fail("cannot read " + jsonPath);
    SaveJson::Json json;
    try {
        json = SaveJson::Json::parse(text.begin(), text.end());
    } catch (const SaveJson::Json::parse_error& error) {
        return Fail(jsonPath + " is not valid JSON: " + error.what());
    }
    auto graph = SaveJson::ToGraph(json);
    if (!graph) return Fail(jsonPath + ": " + graph.GetError().message);
    auto bytes = WriteSaveGraph(*graph);
    if (!bytes) return Fail(jsonPath + ": " + bytes.GetError().message);
    // The game's own writer: a temporary file beside the target, flushed, then renamed over it.
    const std::filesystem::path target = std::filesystem::absolute(savePath);
    // The path was made absolute because a bare file name has an empty parent; now the parent is
    // the current directory.
    Engine::LocalFileSystem files(target.parent_path());
    if (!files.AtomicReplace(target, *bytes)) return Fail("cannot write " + savePath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
    return Fail("usage: vastholm-save dump FILE | vastholm-save write JSON FILE");
}

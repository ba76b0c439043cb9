/*
 * Reads a file in one go through its stream buffer, in binary mode so that line endings stay as
 * stored.
 */
#include "engine/io/read_file.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace Engine

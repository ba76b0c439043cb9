/*
 * Get stores each load result under its name, failures included, so a missing file is tried and
 * logged once.
 */
#include "engine/figure/figure_library.h"

namespace Engine {

std::shared_ptr<const FigureData> FigureLibrary::Get(std::string_view name) {
    if (const auto it = loaded.find(name); it != loaded.end()) return it->second;
    auto data = FigureData::LoadFile(folder + "/" + std::string(name) + ".json");
    loaded.emplace(std::string(name), data);
    return data;
}

}  // namespace Engine

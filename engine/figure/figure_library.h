#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/figure/figure_data.h"

namespace Engine {

// Loads figure files by name from one folder ("<folder>/<name>.json") and shares each among every
// figure that uses it. Owned by whoever assembles the scene.
class FigureLibrary {
public:
    explicit FigureLibrary(std::string folder_) : folder(std::move(folder_)) {}

    // nullptr (logged once) when the file is missing or unreadable.
    std::shared_ptr<const FigureData> Get(std::string_view name);

private:
    std::string folder;
    std::map<std::string, std::shared_ptr<const FigureData>, std::less<>> loaded;
};

}  // namespace Engine

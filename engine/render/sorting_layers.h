#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named drawing layers of a scene, back to front. A scene value: the scene assembly lists them
// once; renderers refer to a layer by name.
class SortingLayers {
public:
    SortingLayers() : names{"Default"} {}
    explicit SortingLayers(std::vector<std::string> backToFront);

    const std::vector<std::string>& Names() const { return names; }
    // Position of the layer, 0 at the back; -1 when the scene does not list it.
    int IndexOf(std::string_view name) const;
    // The position used for drawing: names the scene does not list draw in "Default" (or at the
    // back when there is no "Default"), so a typo never hides a renderer.
    int DrawIndexOf(std::string_view name) const;

private:
    std::vector<std::string> names;
};

}  // namespace Engine

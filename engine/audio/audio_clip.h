#pragma once

#include <string>

namespace Engine {

// A sound by name (a file under the sounds folder, without extension) and its length in seconds.
// The length is what the game plans with, so it comes with the clip rather than from the device.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

}  // namespace Engine

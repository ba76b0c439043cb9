#pragma once

#include <string>

namespace Engine {

// A sound by name (a file under the sounds folder, without extension) and its length in seconds.
// The length is what the game plans with, so it comes with the clip rather than from the device.
struct AudioClip {
    std::string name;
    float length = 0.0f;
    // Read from its file while it plays instead of decoded whole into memory: for long pieces of
    // music, which would cost tens of megabytes each. A backend may play only one streamed clip at
    // a time; starting another ends the first.
    bool streamed = false;
};

}  // namespace Engine

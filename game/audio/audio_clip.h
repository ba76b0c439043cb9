#pragma once

#include <filesystem>
#include <string>

// A sound as the game refers to it: a name, the file and its length in seconds.
struct AudioClip {
    std::string name;
    std::filesystem::path path;
    float length = 0.0f;
};

// Reads the length of a PCM WAV file from its header; a missing or unreadable file is logged and
// gives a clip of length 0.
AudioClip LoadWavClip(const std::filesystem::path& path);

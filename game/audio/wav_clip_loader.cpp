/*
 * Works out a WAV file's length from its headers, without reading the sound: it checks the RIFF
 * start, walks the chunks, takes the byte rate from `fmt ` and divides the size of `data` by it.
 * `fmt ` has to come before `data`, or the length stays 0.
 */
#include "game/audio/wav_clip_loader.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/log/log.h"

namespace {

// Lowest byte first, whatever the machine's own byte order: 44 AC 00 00 in hex gives 44100.
std::uint32_t Little32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

}  // namespace

Engine::AudioClip LoadWavClip(const std::filesystem::path& path) {
    Engine::AudioClip clip{path.stem().string(), 0.0f};
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        Engine::Log::Error("Not a WAV file: " + path.string());
        return clip;
    }
    std::uint32_t byteRate = 0;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint32_t size = Little32(chunk.data() + 4);
        if (id == "fmt " && size >= 16) {
            std::array<unsigned char, 16> format{};
            in.read(reinterpret_cast<char*>(format.data()), format.size());
            byteRate = Little32(format.data() + 8);
            // Chunks are padded to an even size: a size of 17 leaves 1 byte of content and 1 of
            // padding to skip.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 352800 bytes at 176400 per second make 2 seconds.
            if (byteRate > 0) clip.length = static_cast<float>(static_cast<double>(size) / byteRate);
            return clip;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    Engine::Log::Error("WAV file without sound data: " + path.string());
    return clip;
}

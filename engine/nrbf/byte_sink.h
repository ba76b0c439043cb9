#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Engine::Nrbf {

// Appends little-endian values and length-prefixed UTF-8 text to a byte buffer.
class ByteSink {
public:
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v) { Raw(v); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Raw(bits);
    }
    // The 7-bit variable-length count, then the bytes.
    void Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t> bytes;

private:
    // Appends the value's bytes in one step (writers reserve the buffer, so this rarely grows it).
    template <typename T>
    void Raw(T v) {
        std::uint8_t little[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i) little[i] = static_cast<std::uint8_t>(v >> (8 * i));
        bytes.insert(bytes.end(), little, little + sizeof(T));
    }
};

}  // namespace Engine::Nrbf

/*
 * Decodes numbers, counts and text from a byte span that it does not own and that must outlive it.
 * The cursor advances only after Need has found enough bytes, and a failure throws a ReadFailure
 * carrying the cursor's offset.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "engine/nrbf/read_failure.h"

namespace Engine::Nrbf {

// Reads little-endian values from untrusted bytes; every read is bounded by what remains.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Position() const { return position; }
    // Cannot wrap, because the position never passes the size.
    std::size_t Remaining() const { return bytes.size() - position; }

    [[noreturn]] void Fail(const std::string& message) const {
        throw ReadFailure{message, static_cast<long long>(position)};
    }

    std::uint8_t U8() {
        Need(1);
        return bytes[position++];
    }
    std::int32_t I32() { return static_cast<std::int32_t>(Raw<std::uint32_t>()); }
    // `size` may be at most 8, as a larger one would shift past the 64-bit value. The bytes 34 12
    // give 0x1234.
    std::uint64_t Bits(std::size_t size) {
        Need(size);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i) v |= static_cast<std::uint64_t>(bytes[position + i]) << (8 * i);
        position += size;
        return v;
    }
    // A count that the rest of the stream must be able to hold at `minimumBytesEach` per item.
    std::int32_t Count(const char* what, std::size_t minimumBytesEach) {
        const std::int32_t count = I32();
        if (count < 0) Fail(std::string("negative ") + what);
        // Divides instead of multiplying, so a huge count cannot overflow. With 10 bytes left and
        // 4 per item, 2 passes and 3 fails.
        if (minimumBytesEach > 0 && static_cast<std::size_t>(count) > Remaining() / minimumBytesEach) {
            Fail(std::string(what) + " larger than the rest of the file");
        }
        return count;
    }
    // Length-prefixed UTF-8 text; invalid sequences become U+FFFD, as the platform decodes them.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("text length is not a valid 7-bit count");
            const std::uint8_t part = U8();
            // The fifth byte may supply only bits 28 to 30, which keeps the length below 2^31. A
            // set continuation bit also exceeds 0x07 and fails here.
            if (shift == 28 && part > 0x07) Fail("text length is too large");
            // The lowest group comes first: AC 02 gives 0x2C + (2 << 7) = 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        Need(length);
        std::string text = Utf8Sanitized(bytes.data() + position, length);
        position += length;
        return text;
    }

private:
    void Need(std::size_t size) const {
        if (size > Remaining()) Fail("the file ends early");
    }
    template <typename T>
    T Raw() {
        return static_cast<T>(Bits(sizeof(T)));
    }

    static std::string Utf8Sanitized(const std::uint8_t* data, std::size_t length) {
        // Names and most texts are plain ASCII, which needs no decoding.
        if (std::all_of(data, data + length, [](std::uint8_t byte) { return byte < 0x80; })) {
            return std::string(reinterpret_cast<const char*>(data), length);
        }
        std::string text;
        text.reserve(length);
        std::size_t i = 0;
        while (i < length) {
            const std::uint8_t lead = data[i];
            // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
            // one.
            std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
            bool valid = size > 0 && i + size <= length;
            std::uint32_t code = size == 1 ? lead : size == 2 ? (lead & 0x1F) : size == 3 ? (lead & 0x0F) : (lead & 0x07);
            for (std::size_t k = 1; valid && k < size; ++k) {
                valid = (data[i + k] & 0xC0) == 0x80;
                // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
                code = (code << 6) | (data[i + k] & 0x3F);
            }
            if (valid) {
                static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
                // Rejects overlong forms, surrogates and values past the Unicode range. C0 80
                // decodes to 0, below the two-byte minimum 0x80.
                valid = code >= Smallest[size] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
            }
            if (valid) {
                text.append(reinterpret_cast<const char*>(data + i), size);
                i += size;
            } else {
                text.append("\xEF\xBF\xBD");
                // Skips one byte only, so a cut-off E2 82 at the end becomes two replacement
                // characters.
                ++i;
            }
        }
        return text;
    }

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

}  // namespace Engine::Nrbf

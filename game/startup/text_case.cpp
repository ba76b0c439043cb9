#include "game/startup/text_case.h"

#include <cstdint>

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c == 0xB5) return 0x39C;  // micro sign → Greek capital mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return U'I';  // dotless i
        if (c == 0x17F) return U'S';  // long s
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178) return c;
        const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddLower) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // ѐ..џ: ё, є, і, ї, ў among them
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
        return (c % 2 == 1) ? c - 1 : c;  // pairs: capital even, small odd (ґ → Ґ is here)
    }
    if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 0) ? c - 1 : c;  // pairs shifted by one
    if (c == 0x4CF) return 0x4C0;                                     // palochka
    return c;
}

// Writes `c` at `out` and returns the end of what it wrote.
char* PutUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Decodes the character at `i`; nothing (0 bytes) when the bytes there are not valid UTF-8.
std::size_t Decode(std::string_view text, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string ToUpperText(std::string_view utf8) {
    // No letter's capital takes more bytes than the letter (ı and ſ take fewer), so the text is
    // written into a buffer of its own size.
    std::string out(utf8.size(), '\0');
    char* at = out.data();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char byte = utf8[i];
        if (static_cast<std::uint8_t>(byte) < 0x80) {
            *at++ = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 0x20) : byte;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = Decode(utf8, i, c);
        if (length == 0) {
            *at++ = byte;
            ++i;
            continue;
        }
        at = PutUtf8(at, UpperOf(c));
        i += length;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

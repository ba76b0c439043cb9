/*
 * Three independent helpers for the raw bytes of a page: one strips a leading byte-order mark, one
 * judges from the opening characters whether the body is markup, and one walks the bytes to
 * confirm well-formed UTF-8. None keeps state between calls.
 */
#include "game/startup/sheet_text.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
}

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

bool LooksLikeHtml(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const auto first = std::find_if(text.begin(), text.end(),
                                    [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    if (first == text.end() || *first != '<') return false;
    // At most 64 bytes from the first visible character are copied and lowered, which covers the
    // longest prefix below whatever the page's size.
    std::string head(first, text.begin() + std::min<std::size_t>(text.size(), (first - text.begin()) + 64));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return head.starts_with("<!doctype html") || head.starts_with("<html") || head.starts_with("<head") ||
           head.starts_with("<body") || head.starts_with("<!--") || head.starts_with("<?xml");
}

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The first continuation byte's range rules out overlong forms, surrogates and values past
        // U+10FFFF (the well-formed byte sequences of the Unicode standard, table 3-7).
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            // After ED, second bytes from A0 on would encode surrogates, so ED 9F BF passes and ED
            // A0 80 is refused.
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Compares against the bytes left, so the reads up to i + length - 1 stay inside the text;
        // a character cut off at the end fails here.
        if (size - i < length) return false;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

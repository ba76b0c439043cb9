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
    std::string head(first, text.begin() + std::min<std::size_t>(text.size(), (first - text.begin()) + 64));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return head.starts_with("<!doctype html") || head.starts_with("<html") || head.starts_with("<head") ||
           head.starts_with("<body") || head.starts_with("<!--") || head.starts_with("<?xml");
}

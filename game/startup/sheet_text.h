#pragma once

#include <string>
#include <string_view>

// Drops a UTF-8 byte-order mark at the start: spreadsheet exports and editors on some systems put
// one there, and it would otherwise stick to the first key of the page.
std::string WithoutByteOrderMark(std::string text);

// Whether a body that arrived as a page is an HTML document (a login or error page served with
// status 200) rather than CSV.
bool LooksLikeHtml(std::string_view text);

// Whether `text` is well-formed UTF-8: no stray continuation bytes, no sequence cut short, no
// overlong form, no surrogate, nothing past U+10FFFF. A page cut inside a character fails this.
bool IsValidUtf8(std::string_view text);

#pragma once

#include <string>
#include <string_view>

// A cell as the designer wrote it: the carriage return that a CRLF export leaves at the end of a
// row's last cell is no part of its text.
inline std::string_view WithoutLineEnd(std::string_view cell) {
    if (!cell.empty() && cell.back() == '\r') cell.remove_suffix(1);
    return cell;
}

// "-" marks a value the page leaves out.
inline bool IsMissingMark(std::string_view cell) { return WithoutLineEnd(cell) == "-"; }

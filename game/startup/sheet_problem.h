#pragma once

#include <string>

// A cell that did not read, as listed for designers: row and column counted from 0 (−1 when the
// text did not come from a known cell), the text found and the log line written for it.
struct SheetProblem {
    int row = -1;
    int column = -1;
    std::string text;
    std::string message;
};

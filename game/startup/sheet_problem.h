#pragma once

#include <string>

// A cell (or a row, or the whole page) that did not read, as listed for designers: row and column
// counted from 0 (−1 when the problem is not tied to one), the raw text, what was found and what
// was expected in words a designer reads ("\"12x\"", "a whole number"), and the log line written
// for it.
struct SheetProblem {
    int row = -1;
    int column = -1;
    std::string text;
    std::string message;
    std::string found;
    std::string expected;
};

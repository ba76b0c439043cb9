// The sheet checker for designers:  vastholm-sheets check DIR|URL [--json]   (--help explains it)
#include <iostream>
#include <string>
#include <vector>

#include "tools/sheet_check/sheet_check.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Tools::RunSheetsCommand(arguments, std::cout, std::cerr);
}

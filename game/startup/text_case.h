#pragma once

#include <string>
#include <string_view>

// Upper-cases UTF-8 text for Latin (Basic Latin, Latin-1, Latin Extended-A) and Cyrillic
// (including ё, і, ї, є, ґ, ў and the extended letters), the same on every device whatever its
// locale. Other characters, and bytes that are not valid UTF-8, pass through unchanged. "ß" has
// no single upper-case letter and stays as it is.
std::string ToUpperText(std::string_view utf8);

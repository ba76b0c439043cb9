#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Number reading for sheet cells, with the rules of the "en-US" culture whatever the process
// locale is: the sheets are written by designers on machines with any language setting, and a
// device set to German must read "0.25" as a quarter, not as 25.

// A whole number: optional white space around it (tab, line feed, vertical tab, form feed,
// carriage return, space), an optional leading sign, decimal digits, within 32 bits.
std::optional<std::int32_t> ReadSheetInt(std::string_view text);

// A 32-bit float in every form the culture allows: white space, a leading or trailing sign or
// parentheses for a negative value, the currency sign "$", thousands separators "," in the whole
// part, a decimal point ".", an exponent, and the words "Infinity", "-Infinity" and "NaN". A finite
// text whose value lies outside the float range does not read.
std::optional<float> ReadSheetFloat(std::string_view text);

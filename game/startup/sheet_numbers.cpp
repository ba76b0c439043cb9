/*
 * Turns the text of a cell into an int or a float without consulting any locale. Both readers trim
 * first and return nothing unless the whole text is a number. The integer reader adds up the
 * digits itself. The float reader peels off parentheses, sign and currency sign, has PlainNumber
 * rewrite the remainder, converts that with from_chars and applies the sign last.
 */
#include "game/startup/sheet_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// An explicit set instead of std::isspace, whose answer can change with the C locale.
bool IsSheetSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSheetSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSheetSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool ConsumeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Reads "digits[,digits...][.digits][e[+-]digits]" into a plain form that from_chars takes.
std::optional<std::string> PlainNumber(std::string_view body) {
    std::string plain;
    std::size_t i = 0;
    bool wholeDigits = false;
    // A comma counts only after a first digit and is dropped without checking group sizes: "1,234"
    // and "12,34" both become "1234", while ",5" is refused.
    while (i < body.size() && (IsDigit(body[i]) || (body[i] == ',' && wholeDigits))) {
        if (body[i] != ',') {
            plain.push_back(body[i]);
            wholeDigits = true;
        }
        ++i;
    }
    bool fractionDigits = false;
    if (i < body.size() && body[i] == '.') {
        plain.push_back('.');
        ++i;
        while (i < body.size() && IsDigit(body[i])) {
            plain.push_back(body[i]);
            fractionDigits = true;
            ++i;
        }
    }
    // Refuses an empty body and a lone "."; past this point plain is never empty, which front()
    // below relies on.
    if (!wholeDigits && !fractionDigits) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) plain.push_back(body[i++]);
        bool exponentDigits = false;
        while (i < body.size() && IsDigit(body[i])) {
            plain.push_back(body[i]);
            exponentDigits = true;
            ++i;
        }
        if (!exponentDigits) return std::nullopt;
    }
    // Anything left over, such as the x in "12x" or a second point, refuses the whole text.
    if (i != body.size()) return std::nullopt;
    if (plain.front() == '.') plain.insert(plain.begin(), '0');
    return plain;
}

}  // namespace

std::optional<std::int32_t> ReadSheetInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit is one above the int32 maximum so that the digits of -2147483648 get through;
        // the sign is settled below. Checking after each digit also keeps the 64-bit value from
        // overflowing on long texts.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<float> ReadSheetFloat(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();

    bool negative = false;
    bool signSeen = false;
    bool currencySeen = false;
    // Parentheses use up the sign: "(5)" reads as -5, but in "(-5)" the minus stays in the text
    // and PlainNumber refuses it.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        signSeen = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    // Sign and currency sign may come in either order before the digits, or after them.
    for (int pass = 0; pass < 2; ++pass) {
        if (!currencySeen && ConsumePrefix(text, "$")) {
            currencySeen = true;
            text = Trim(text);
        } else if (!signSeen && (text.starts_with('+') || text.starts_with('-'))) {
            negative = text.front() == '-';
            signSeen = true;
            text.remove_prefix(1);
            text = Trim(text);
        }
    }
    // Only what the front did not use is taken here: "5-" gives -5, while "-5-" keeps its last
    // minus and does not read.
    for (int pass = 0; pass < 2; ++pass) {
        if (!currencySeen && ConsumeSuffix(text, "$")) {
            currencySeen = true;
            text = Trim(text);
        } else if (!signSeen && (text.ends_with('+') || text.ends_with('-'))) {
            negative = text.back() == '-';
            signSeen = true;
            text.remove_suffix(1);
            text = Trim(text);
        }
    }

    const std::optional<std::string> plain = PlainNumber(text);
    if (!plain) return std::nullopt;
    float value = 0.0f;
    const char* first = plain->data();
    const char* last = first + plain->size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as zero, as the culture's parser does; overflow does not read.
        // A text beyond even the double range keeps the sentinel and does not read.
        double wide = 2.0;
        // The double tells the two range errors apart: "1e-50" fits it and is below 1, so it
        // becomes zero, while "1e50" is above 1 and is refused.
        std::from_chars(first, last, wide);
        if (std::fabs(wide) > 1.0) return std::nullopt;
        value = 0.0f;
    } else if (error != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

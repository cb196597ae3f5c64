/*
 * Reads a truth value from text and writes an integer as text. Text is tried as a decimal number
 * first and as a word only when it isn't one; what fits neither ends in the exception.
 */
#include "runtime/convert.h"

#include <algorithm>
#include <optional>

#include "runtime/exceptions.h"

namespace ikt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// For a decimal number (an optional sign, then digits with or without a "."): whether it is
// non-zero.
// Judged from the digits, so that no length of number can overflow.
std::optional<bool> DecimalIsNonZero(std::string_view text) {
    // Only one sign is dropped: "+-1" leaves "-1", which fails the digit test.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Either side of the point may be empty, but not both: ".5" and "5." pass, "." and "-" don't.
    // A second point stays in `fraction` and fails as a non-digit.
    bool wellFormed = (!whole.empty() || !fraction.empty()) &&
                      std::all_of(whole.begin(), whole.end(), IsDigit) &&
                      std::all_of(fraction.begin(), fraction.end(), IsDigit);
    if (!wellFormed) {
        return std::nullopt;
    }
    auto nonZero = [](char c) { return c != '0'; };
    return std::any_of(whole.begin(), whole.end(), nonZero) ||
           std::any_of(fraction.begin(), fraction.end(), nonZero);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The size test comes first because std::equal reads as many characters from `word` as `text`
    // has.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace

bool StrToBool(std::string_view text) {
    // This tests whether there is a number, not its value: "0.00" enters the branch and returns
    // false.
    if (auto number = DecimalIsNonZero(text)) {
        return *number;
    }
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid boolean value");
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

}  // namespace ikt

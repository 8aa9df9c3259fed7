/*
 * Turns a number box's text into a whole number: surrounding blanks are trimmed, leadingNumber
 * must consume all that remains, and the rounded value is refused outside the signed 64-bit range.
 */
#include "officer/NumberText.h"

#include "officer/NumericPrefix.h"

#include <cmath>

namespace officer {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    text = trimBlanks(text);
    const LeadingNumber number = leadingNumber(text);
    if (number.length == 0 || number.length != text.size())
        return std::nullopt;
    // The default rounding mode sends halves to the even neighbour.
    const double whole = std::nearbyint(number.value);
    // Limit is 2^63, so the half-open range keeps exactly the values int64_t holds, and the
    // negated test also refuses NaN.
    constexpr double Limit = 0x1p63;
    if (!(whole >= -Limit && whole < Limit))
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

}  // namespace officer

#include "officer/NumberText.h"

#include <limits>

namespace officer {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether a fraction given by its digits rounds the whole part away from zero.
bool roundsUp(std::string_view fractionDigits, std::int64_t wholePart)
{
    if (fractionDigits.empty() || fractionDigits.front() < '5')
        return false;
    if (fractionDigits.front() > '5')
        return true;
    for (const char digit : fractionDigits.substr(1)) {
        if (digit != '0')
            return true;
    }
    return wholePart % 2 != 0;  // exactly one half: to the even neighbour
}

}  // namespace

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    constexpr std::int64_t Limit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    std::int64_t value = 0;
    for (const char digit : whole) {
        if (!isDigit(digit) || value > Limit)
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    for (const char digit : fraction) {
        if (!isDigit(digit))
            return std::nullopt;
    }
    if (roundsUp(fraction, value))
        ++value;
    return negative ? -value : value;
}

}  // namespace officer

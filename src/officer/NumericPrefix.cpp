#include "officer/NumericPrefix.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace officer {
namespace {

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            kept += c;
    }
    return kept;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The value of `c` as a hexadecimal digit, or 16 when it is none.
int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (std::isxdigit(static_cast<unsigned char>(c)))
        return upper(c) - 'A' + 10;
    return 16;
}

// "&H" or "&O" followed by at least one digit of the base.
LeadingNumber leadingRadixNumber(std::string_view text, int base)
{
    constexpr std::size_t PrefixLength = 2;
    LeadingNumber number{0, PrefixLength};
    for (; number.length < text.size(); ++number.length) {
        const int digit = hexDigitValue(text[number.length]);
        if (digit >= base)
            break;
        number.value = number.value * base + digit;
    }
    return number.length > PrefixLength ? number : LeadingNumber{};
}

// How many characters at the start of `text` make up a decimal number: a
// sign, digits with at most one decimal point, and an exponent (E or D, a sign,
// digits) when digits follow the letter.
std::size_t decimalLength(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !sawPoint)); ++at) {
        sawDigit = sawDigit || isDigit(text[at]);
        sawPoint = sawPoint || text[at] == '.';
    }
    if (!sawDigit)
        return 0;
    if (at < text.size() && (upper(text[at]) == 'E' || upper(text[at]) == 'D')) {
        std::size_t exponentEnd = at + 1;
        if (exponentEnd < text.size() && (text[exponentEnd] == '+' || text[exponentEnd] == '-'))
            ++exponentEnd;
        const std::size_t digitsStart = exponentEnd;
        while (exponentEnd < text.size() && isDigit(text[exponentEnd]))
            ++exponentEnd;
        if (exponentEnd > digitsStart)
            at = exponentEnd;
    }
    return at;
}

// The value of a decimal number that decimalLength accepted. The decimal
// point is a full stop whatever locale the program runs in, so the text is
// read in the "C" locale rather than the user's.
double decimalValue(std::string_view number)
{
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    std::string text(number);
    std::ranges::replace_if(text, [](char c) { return upper(c) == 'D'; }, 'e');
    return ::strtod_l(text.c_str(), nullptr, classic);
}

}  // namespace

LeadingNumber leadingNumber(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '&') {
        if (upper(text[1]) == 'H')
            return leadingRadixNumber(text, 16);
        if (upper(text[1]) == 'O')
            return leadingRadixNumber(text, 8);
    }
    const std::size_t length = decimalLength(text);
    if (length == 0)
        return {};
    return {decimalValue(text.substr(0, length)), length};
}

double numericPrefixValue(std::string_view text)
{
    return leadingNumber(withoutBlanks(text)).value;
}

std::string generalNumberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

}  // namespace officer

#include "officer/NumericPrefix.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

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

// A whole number in base 16 or 8 from the digits at the start of `digits`.
double radixPrefixValue(std::string_view digits, int base)
{
    double value = 0;
    for (const char c : digits) {
        const int digit = isDigit(c) ? c - '0' : std::isxdigit(static_cast<unsigned char>(c)) ? std::toupper(c) - 'A' + 10 : base;
        if (digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

// The longest decimal number at the start of `text`, in the form strtod reads.
std::string decimalPrefix(std::string_view text)
{
    std::string number;
    std::size_t at = 0;
    const auto take = [&] { number += text[at++]; };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        take();
    bool sawDigit = false;
    bool sawPoint = false;
    while (at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !sawPoint))) {
        sawDigit = sawDigit || isDigit(text[at]);
        sawPoint = sawPoint || text[at] == '.';
        take();
    }
    if (!sawDigit)
        return {};
    const std::size_t exponentStart = at;
    if (at < text.size() && (std::toupper(static_cast<unsigned char>(text[at])) == 'E' ||
                             std::toupper(static_cast<unsigned char>(text[at])) == 'D')) {
        std::string exponent = "e";
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            exponent += text[at++];
        const std::size_t digitsStart = at;
        while (at < text.size() && isDigit(text[at]))
            exponent += text[at++];
        if (at > digitsStart)
            number += exponent;
        else
            at = exponentStart;
    }
    return number;
}

}  // namespace

double numericPrefixValue(std::string_view text)
{
    const std::string kept = withoutBlanks(text);
    if (kept.size() >= 2 && kept[0] == '&') {
        const char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(kept[1])));
        if (radix == 'H')
            return radixPrefixValue(std::string_view(kept).substr(2), 16);
        if (radix == 'O')
            return radixPrefixValue(std::string_view(kept).substr(2), 8);
    }
    const std::string number = decimalPrefix(kept);
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

std::string generalNumberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

}  // namespace officer

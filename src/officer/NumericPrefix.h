#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace officer {

// The number a text starts with, read the forgiving way the ability sum reads
// the boxes: blanks, tabs and line feeds are ignored wherever they stand; then
// either a decimal number (sign, digits with at most one decimal point, an
// exponent with E or D), or &H and hexadecimal digits, or &O and octal digits.
// Reading stops at the first character that cannot continue the number; a
// text that does not start with a number counts 0.
double numericPrefixValue(std::string_view text);

// The number at the very start of a text, in the forms numericPrefixValue
// reads but without skipping any blank: its value and how many characters it
// spans. A text that does not start with a number, "&H" without digits
// included, gives length 0.
struct LeadingNumber {
    double value = 0;
    std::size_t length = 0;
};
LeadingNumber leadingNumber(std::string_view text);

// A number as the sum label shows it: a whole number without a decimal point,
// a fraction with its digits, at most 15 significant digits.
std::string generalNumberText(double value);

}  // namespace officer

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace officer {

// Reads a number box. The text, without the blanks around it, must be one
// number in a form the ability sum reads (a decimal number with an optional
// sign, fraction and E or D exponent, or &H and hexadecimal digits, or &O and
// octal digits), from its first character to its last. The number is rounded
// to the nearest whole number with halves going to the even neighbour ("2.5"
// is 2, "3.5" is 4). Anything else, the empty text included, is not a number.
// Numbers too large for 64 bits count as not representable either: the
// callers' ranges are far smaller.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace officer

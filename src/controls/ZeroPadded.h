#pragma once

#include <string>

namespace vocabulary {

// List items carry numbers in fixed widths ("007 趙雲").
// A non-negative number as `width` decimal digits with leading zeros:
// zeroPadded(7, 3) == "007".
inline std::string zeroPadded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace vocabulary

#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

// Compares two names the way Windows compares file and registry names of the
// game: letters A-Z equal a-z, every other byte must match exactly.
inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace platform

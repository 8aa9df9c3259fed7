#pragma once

#include <string>
#include <vector>

namespace controls {

// A font a control asks for. An empty family means the system's interface font.
struct Font {
    std::string family;
    double pointSize = 0;
    bool underline = false;
    // Families to try, in order, when `family` is not installed.
    std::vector<std::string> fallbacks;
};

}  // namespace controls

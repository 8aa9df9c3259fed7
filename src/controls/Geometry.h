#pragma once

namespace controls {

// A control's place inside its container, in twips (1/1440 inch; 15 twips
// make one pixel on a 96-dpi screen).
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int TwipsPerPixel = 15;

}  // namespace controls

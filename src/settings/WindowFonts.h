#pragma once

#include "controls/Font.h"
#include "settings/BuildSettings.h"

// The fonts the windows ask for, each with the fonts of this system that
// stand in for it when it is not installed.
namespace fonts {

// Arial at the given size: pick lists, number boxes.
controls::Font arial(double pointSize, bool underline = false);

// The build's font for names, the biography and the face search box, in the
// build's size or the one given.
controls::Font textBoxFont(const FontSpec& buildFont);
controls::Font textBoxFont(const FontSpec& buildFont, double pointSize);

}  // namespace fonts

/*
 * Builds controls::Font values that pair a requested family and size with fallback families for
 * systems that lack it.
 */
#include "settings/WindowFonts.h"

namespace fonts {

controls::Font arial(double pointSize, bool underline)
{
    return {"Arial", pointSize, underline, {"Liberation Sans", "DejaVu Sans"}};
}

// Uses the build's own size.
controls::Font textBoxFont(const FontSpec& buildFont)
{
    return textBoxFont(buildFont, buildFont.pointSize);
}

controls::Font textBoxFont(const FontSpec& buildFont, double pointSize)
{
    // Text-box fonts are never underlined.
    return {std::string(buildFont.family), pointSize, false,
            {"PMingLiU", "SimSun", "AR PL UMing TW", "Noto Serif CJK TC", "Noto Sans CJK TC", "WenQuanYi Micro Hei"}};
}

}  // namespace fonts

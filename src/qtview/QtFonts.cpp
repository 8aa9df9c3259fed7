#include "qtview/QtFonts.h"

#include <QFontDatabase>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qtview {
namespace {

// Tried after a font's own fallbacks: families that cover Traditional and
// Simplified Chinese as well as Japanese kana.
const char* const CjkFamilies[] = {
    "WenQuanYi Micro Hei", "Noto Sans CJK TC", "Noto Sans CJK SC", "Noto Sans CJK JP", "Droid Sans Fallback",
};

std::optional<QString> searchInstalledFamily(const controls::Font& font)
{
    std::vector<QString> candidates{QString::fromStdString(font.family)};
    for (const std::string& fallback : font.fallbacks)
        candidates.push_back(QString::fromStdString(fallback));
    for (const char* family : CjkFamilies)
        candidates.push_back(QString::fromUtf8(family));
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return std::nullopt;
}

// Asking the font database is slow and a window asks the same question for
// dozens of controls, so each answer is kept for the run.
std::optional<QString> firstInstalledFamily(const controls::Font& font)
{
    static std::map<std::vector<std::string>, std::optional<QString>> answers;
    std::vector<std::string> key{font.family};
    key.insert(key.end(), font.fallbacks.begin(), font.fallbacks.end());
    const auto known = answers.find(key);
    if (known != answers.end())
        return known->second;
    return answers.emplace(std::move(key), searchInstalledFamily(font)).first->second;
}

}  // namespace

QFont resolveFont(const controls::Font& font, const QFont& base)
{
    QFont result = base;
    if (!font.family.empty()) {
        if (const std::optional<QString> family = firstInstalledFamily(font))
            result.setFamily(*family);
    }
    if (font.pointSize > 0)
        result.setPointSizeF(font.pointSize);
    result.setUnderline(font.underline);
    return result;
}

void applyFont(QWidget& widget, const controls::Font& font)
{
    const bool asksForNothing = font.family.empty() && font.pointSize <= 0 && !font.underline;
    if (!asksForNothing)
        widget.setFont(resolveFont(font, widget.font()));
}

}  // namespace qtview

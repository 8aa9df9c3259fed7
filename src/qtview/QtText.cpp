/*
 * Converts between the controls' UTF-8 text and Qt strings, turning CR LF and lone CR into the
 * single LF a widget shows. It also maps positions between the two sides: in a multi-line box a
 * shown LF stands for two characters and a surrogate pair for one.
 */
#include "qtview/QtText.h"

#include <algorithm>

namespace qtview {
namespace {

// The characters one UTF-16 unit of a shown text stands for in the box's text.
int charactersOf(QChar unit, bool multiLine)
{
    if (unit.isLowSurrogate())
        return 0;  // counted with its high surrogate
    return multiLine && unit == u'\n' ? 2 : 1;
}

}  // namespace

QStringList toQStringList(std::vector<std::string>::const_iterator first,
                          std::vector<std::string>::const_iterator last)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(last - first));
    for (auto item = first; item != last; ++item)
        list.append(toQString(*item));
    return list;
}

QString withDisplayLineBreaks(const std::string& utf8)
{
    QString text = toQString(utf8);
    // CR LF is replaced first; replacing lone CR first would turn each CR LF into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString toMultiLineDisplay(const std::string& text)
{
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string fromMultiLineDisplay(const QString& shown)
{
    return QString(shown).replace(u'\n', QStringLiteral("\r\n")).toStdString();
}

// For example, in a multi-line box with "a\nb", widget position 2 counts 'a' as 1 and the LF as 2,
// giving 3.
int characterIndex(const QString& shown, int widgetPosition, bool multiLine)
{
    int characters = 0;
    for (qsizetype unit = 0; unit < widgetPosition && unit < shown.size(); ++unit)
        characters += charactersOf(shown[unit], multiLine);
    return characters;
}

int widgetPosition(const QString& shown, int characterIndex, bool multiLine)
{
    int characters = 0;
    qsizetype unit = 0;
    while (unit < shown.size() && characters < characterIndex) {
        characters += charactersOf(shown[unit], multiLine);
        ++unit;
        // Skipping low surrogates keeps the result from pointing between the two halves of a pair.
        while (unit < shown.size() && shown[unit].isLowSurrogate())
            ++unit;
    }
    return static_cast<int>(unit);
}

// Returns the position in `after` just past the changed span. For "abc" to "aXc", one unit matches
// at the front and one at the end, giving 3 - 1 = 2.
int changeEnd(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == after[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (same + sameAtEnd < shorter && before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    return static_cast<int>(after.size() - sameAtEnd);
}

}  // namespace qtview

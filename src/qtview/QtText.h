#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Text between the controls, which hold UTF-8 with Windows line breaks
// ("\r\n"), and the widgets, which hold QString with "\n".
namespace qtview {

inline QString toQString(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QStringList toQStringList(std::vector<std::string>::const_iterator first,
                          std::vector<std::string>::const_iterator last);

// "\r\n" and a lone "\r" become "\n": how a caption or message shows its
// line breaks.
QString withDisplayLineBreaks(const std::string& utf8);

// What a multi-line box shows for a text, and the text back from what it
// shows: every "\r\n" is one line break on screen, and a line break the
// player makes is stored as "\r\n".
QString toMultiLineDisplay(const std::string& text);
std::string fromMultiLineDisplay(const QString& shown);

// A text box's cursor is counted in characters (Unicode code points) of its
// text, where a multi-line box's line break is two ("\r\n"); a widget counts
// UTF-16 units of what it shows. These convert one into the other.
int characterIndex(const QString& shown, int widgetPosition, bool multiLine);
int widgetPosition(const QString& shown, int characterIndex, bool multiLine);

// Where the part of `after` that is not in `before` ends, in UTF-16 units:
// for a change whose end no cursor marks. Where the same characters stand on
// both sides of a change, the latest end that fits.
int changeEnd(const QString& before, const QString& after);

}  // namespace qtview

/*
 * Counts UTF-8 characters by skipping continuation bytes. When a player's edit would pass the
 * length limit, it removes the last inserted characters before the cursor.
 */
#include "controls/TextBox.h"

#include <algorithm>

namespace controls {
namespace {

bool isContinuationByte(char c)
{
    // Continuation bytes match 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte position of the character with the given index.
std::size_t bytePosition(const std::string& utf8, int characterIndex)
{
    std::size_t position = 0;
    for (int seen = 0; position < utf8.size(); ++position) {
        // Only lead bytes are counted, so this returns the byte where character `characterIndex`
        // starts. An index past the end gives the size.
        if (!isContinuationByte(utf8[position]) && seen++ == characterIndex)
            return position;
    }
    return utf8.size();
}

}  // namespace

int characterCount(const std::string& utf8)
{
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isContinuationByte(c); }));
}

void TextBox::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    notify(Change::Text);
    if (onChange)
        onChange();
}

TextBox::PlayerEdit TextBox::takePlayerEdit(const std::string& edited, int cursor)
{
    PlayerEdit result{edited, cursor};
    const int editedLength = characterCount(edited);
    // A longer text set by code raises the limit to its own length. Example: limit 5, text "abcd",
    // edited "abXYZcd", cursor 5 gives an excess of 2, so "YZ" is removed, leaving "abXcd" with
    // cursor 3.
    const int allowed = std::max(maxLength_, characterCount(text_));
    if (maxLength_ > 0 && editedLength > allowed) {
        // Capped at the cursor, so nothing before the start of the text is erased.
        const int excess = std::min(editedLength - allowed, cursor);
        const std::size_t from = bytePosition(edited, cursor - excess);
        const std::size_t to = bytePosition(edited, cursor);
        result.text.erase(from, to - from);
        result.cursor = cursor - excess;
    }
    setText(result.text);
    return result;
}

}  // namespace controls

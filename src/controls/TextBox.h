#pragma once

#include "controls/Control.h"

#include <string>

namespace controls {

enum class TextAlignment { Left, Center };

// A text box. Its length limit counts characters and holds for what the
// player types or pastes; code may set a longer text, which shows whole.
class TextBox : public Control {
public:
    TextBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TextBox) {}

    const std::string& text() const { return text_; }
    // A different text, from code or from the player, raises the change event.
    void setText(std::string text);
    // The change event.
    Handler onChange;

    // 0: no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    // Multi-line with a vertical scroll bar.
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine) { multiLine_ = multiLine; }

    // The player's edit turned the text into `edited`, with the cursor
    // `cursor` characters from the start, right after what was typed or
    // pasted. Characters inserted beyond the limit are dropped from the end
    // of the insertion. Returns the text the box now holds and where the
    // cursor stands in it.
    struct PlayerEdit {
        std::string text;
        int cursor = 0;
    };
    PlayerEdit takePlayerEdit(const std::string& edited, int cursor);

private:
    std::string text_;
    int maxLength_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    bool multiLine_ = false;
};

// The number of characters (Unicode code points) in UTF-8 text.
int characterCount(const std::string& utf8);

}  // namespace controls

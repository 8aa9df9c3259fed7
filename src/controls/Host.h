#pragma once

#include <string>

namespace controls {

class Form;

enum class MessageStyle {
    Stop = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};

// What the forms need from the outside that has a person or a screen behind it.
// The Qt view implements it with real dialogs; tests script it.
class Host {
public:
    virtual ~Host() = default;
    // A modal message box with one OK button; returns when the player closed it.
    virtual void messageBox(const std::string& text, MessageStyle style, const std::string& title) = 0;
    // A modal question with the question-mark icon and the buttons Yes and
    // No; true for Yes. Closing the box answers No.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // A modal one-line input box; cancelling gives an empty answer.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
    virtual void showForm(Form& form) = 0;
    virtual void hideForm(Form& form) = 0;
    // The form was unloaded or is going away: its window goes for good. A
    // host that keeps no window of a hidden form has only to hide it.
    virtual void releaseForm(Form& form) { hideForm(form); }
};

}  // namespace controls

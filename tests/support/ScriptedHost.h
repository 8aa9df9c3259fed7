#pragma once

#include "controls/Host.h"

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// A host that records every message box and input box and answers input
// boxes from a queue (an empty answer when the queue is empty).
class ScriptedHost : public controls::Host {
public:
    struct Message {
        std::string text;
        controls::MessageStyle style;
        std::string title;

        bool operator==(const Message&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Message& message)
        {
            return out << '"' << message.text << "\" " << static_cast<int>(message.style) << " \"" << message.title
                       << '"';
        }
    };

    void messageBox(const std::string& text, controls::MessageStyle style, const std::string& title) override;
    // Records the question as a message of style Question and answers from
    // `yesNoAnswers` (No when the queue is empty).
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void showForm(controls::Form& form) override;
    void hideForm(controls::Form& form) override;

    std::vector<Message> messages;
    std::deque<bool> yesNoAnswers;
    std::deque<std::string> inputAnswers;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputTitles;
    std::vector<const controls::Form*> shownForms;
    // Runs while a message box is "open", so a test can see what exists then.
    std::function<void(const Message&)> whileMessageShown;
};

}  // namespace testing_support

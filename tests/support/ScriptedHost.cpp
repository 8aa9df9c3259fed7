/*
 * Implements ScriptedHost by recording each call into its public vectors and answering yes-no and
 * input boxes from FIFO queues.
 */
#include "support/ScriptedHost.h"

#include <algorithm>

namespace testing_support {

void ScriptedHost::messageBox(const std::string& text, controls::MessageStyle style, const std::string& title)
{
    messages.push_back({text, style, title});
    // The hook gets a reference into messages, which a later push_back may move, so it must not
    // keep that reference.
    if (whileMessageShown)
        whileMessageShown(messages.back());
}

bool ScriptedHost::askYesNo(const std::string& text, const std::string& title)
{
    messages.push_back({text, controls::MessageStyle::Question, title});
    if (whileMessageShown)
        whileMessageShown(messages.back());
    if (yesNoAnswers.empty())
        return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::string ScriptedHost::inputBox(const std::string& prompt, const std::string& title)
{
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    if (inputAnswers.empty())
        return {};
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

void ScriptedHost::showForm(controls::Form& form)
{
    // A form shown twice is listed twice.
    shownForms.push_back(&form);
}

void ScriptedHost::hideForm(controls::Form& form)
{
    // Erases every entry for the form at once.
    std::erase(shownForms, &form);
}

}  // namespace testing_support

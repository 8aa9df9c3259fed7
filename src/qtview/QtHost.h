#pragma once

#include "controls/Host.h"
#include "qtview/FormView.h"

#include <map>
#include <memory>

namespace qtview {

// The host of the forms on a screen: message boxes and the input box are Qt
// dialogs, and every shown form has a window (a FormView), built from the
// form's controls when the form is shown and given up when it is hidden or
// closed; the close box unloads the form. A hidden form therefore holds no
// window, and a form may be destroyed once it is hidden.
class QtHost : public controls::Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    void messageBox(const std::string& text, controls::MessageStyle style, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    void showForm(controls::Form& form) override;
    void hideForm(controls::Form& form) override;

    // The window of a shown form, or nullptr.
    FormView* viewOf(const controls::Form& form) const;

private:
    // Cuts the form's window off and deletes it once the event that is
    // running now has ended: a form is often hidden from a handler that one
    // of its own widgets started.
    void release(const controls::Form& form);

    std::map<const controls::Form*, std::unique_ptr<FormView>> views_;
};

}  // namespace qtview

#pragma once

#include "controls/Host.h"
#include "qtview/FormView.h"

#include <map>
#include <memory>

namespace qtview {

// The host of the forms on a screen: message boxes and the input box are Qt
// dialogs, and every loaded form that has been shown has a window (a
// FormView). The window is built from the form's controls and opens centred
// when the form is first shown; hiding the form only hides it, so that shown
// again it stands where the player left it, as the player left it. It is given
// up when the form is unloaded (the close box unloads it) or destroyed.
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
    void releaseForm(controls::Form& form) override;

    // The window of a shown or hidden form, or nullptr.
    FormView* viewOf(const controls::Form& form) const;

private:
    std::map<const controls::Form*, std::unique_ptr<FormView>> views_;
};

}  // namespace qtview

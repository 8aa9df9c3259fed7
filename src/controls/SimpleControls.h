#pragma once

#include "controls/Control.h"

#include <string>
#include <vector>

namespace controls {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CommandButton) {}
};

// A caption; it may be clicked.
class Label : public Control {
public:
    Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label) {}
};

// A captioned box that holds other controls.
class Frame : public Control {
public:
    Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {}
};

// Tabbed pages; controls on page p are placed in it with page p. While it is
// disabled, nothing on any of its pages can be used.
class TabControl : public Control {
public:
    TabControl(Form& form, std::string name) : Control(form, std::move(name), ControlKind::TabControl) {}

    const std::vector<std::string>& tabCaptions() const { return tabCaptions_; }
    void setTabCaptions(std::vector<std::string> captions) { tabCaptions_ = std::move(captions); }
    int currentTab() const { return currentTab_; }
    void setCurrentTab(int tab);

private:
    std::vector<std::string> tabCaptions_;
    int currentTab_ = 0;
};

// A check box: Value 0 cleared, 1 checked, 2 grayed.
class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::CheckBox) {}

    int value() const { return value_; }
    // Setting a different value raises the click event, as a click would.
    void setValue(int value);

private:
    int value_ = 0;
};

// An option button; setting one on clears the others of its container.
class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name);

    bool value() const { return value_; }
    // Setting it on clears the other option buttons of the same container
    // and page, then raises its click event.
    void setValue(bool value);

private:
    Form& form_;
    bool value_ = false;
};

// A one-shot or repeating timer with no visible part; while it is enabled,
// the host fires it every `interval` milliseconds.
class Timer : public Control {
public:
    Timer(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Timer) { setEnabled(false); }

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    // The timer event.
    Handler onTimer;
    // What the host calls when the interval has passed.
    void fire();

private:
    int interval_ = 0;
};

}  // namespace controls

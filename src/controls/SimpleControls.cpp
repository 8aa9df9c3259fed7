/*
 * Value changes for tab controls, check boxes, option buttons and timers. Each real change is
 * reported to the view, and check boxes and option buttons then raise click as a player's click
 * would.
 */
#include "controls/SimpleControls.h"

#include "controls/Form.h"

namespace controls {

void TabControl::setCurrentTab(int tab)
{
    // An index outside the tab captions is ignored without any error.
    if (tab == currentTab_ || tab < 0 || tab >= static_cast<int>(tabCaptions_.size()))
        return;
    currentTab_ = tab;
    notify(Change::CurrentTab);
}

void CheckBox::setValue(int value)
{
    if (value == value_)
        return;
    value_ = value;
    notify(Change::Value);
    click();
}

OptionButton::OptionButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::OptionButton), form_(form)
{
}

void OptionButton::setValue(bool value)
{
    if (value) {
        // Siblings are cleared first, so the click below already sees this button as the only one
        // on. The cast holds because the kind was checked.
        for (Control* other : form_.controls()) {
            if (other != this && other->kind() == ControlKind::OptionButton &&
                other->container() == container() && other->page() == page())
                static_cast<OptionButton*>(other)->setValue(false);
        }
    }
    if (value == value_)
        return;
    value_ = value;
    notify(Change::Value);
    if (value)
        click();
}

void Timer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    notify(Change::TimerState);
}

void Timer::fire()
{
    // A disabled timer ignores fire.
    if (enabled() && onTimer)
        onTimer();
}

}  // namespace controls

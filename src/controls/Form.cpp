/*
 * A form's state only moves forward, from not loaded to loaded to unloaded. Load runs Form_Load at
 * most once, show loads and then asks the host for the window, and unload runs Form_Unload and
 * then has the host release the window.
 */
#include "controls/Form.h"

#include <algorithm>
#include <stdexcept>

namespace controls {

Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)) {}

Form::~Form()
{
    host_.releaseForm(*this);
}

void Form::setClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
}

Control* Form::find(std::string_view name) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const Control* control) { return control->name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

void Form::load()
{
    if (state_ != State::NotLoaded)
        return;
    // Marked loaded before the handler runs, so a show or load called from inside Form_Load
    // returns at once instead of running it again.
    state_ = State::Loaded;
    try {
        Form_Load();
    } catch (...) {
        // Half filled in: it is never shown, and the next opening starts afresh.
        state_ = State::Unloaded;
        throw;
    }
}

void Form::show()
{
    // A fresh form is needed here, because load would do nothing for an unloaded one.
    if (state_ == State::Unloaded)
        throw std::logic_error("form " + name_ + " was unloaded and cannot be shown again");
    load();
    host_.showForm(*this);
}

void Form::unload()
{
    if (state_ != State::Loaded)
        return;
    // Marked first, so an unload called from inside Form_Unload returns at once.
    state_ = State::Unloaded;
    Form_Unload();
    host_.releaseForm(*this);
}

void Form::hide()
{
    host_.hideForm(*this);
}

}  // namespace controls

#include "controls/Form.h"

#include <algorithm>

namespace controls {

Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)) {}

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
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::show()
{
    load();
    host_.showForm(*this);
}

void Form::hide()
{
    host_.hideForm(*this);
}

}  // namespace controls

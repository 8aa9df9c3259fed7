/*
 * Shared control state: each setter stores its value and reports the change to the single
 * listener, and click runs the click handler only when one is set.
 */
#include "controls/Control.h"

#include "controls/Form.h"

namespace controls {

Control::Control(Form& form, std::string name, ControlKind kind)
    : name_(std::move(name)), kind_(kind)
{
    // Registering in the constructor makes the form's list follow the order in which controls are
    // constructed.
    form.registerControl(*this);
}

void Control::placeIn(Control& container, int page)
{
    container_ = &container;
    page_ = page;
}

void Control::setCaption(std::string caption)
{
    // An unchanged caption notifies nothing, while the tooltip setter below always notifies.
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    notify(Change::Caption);
}

void Control::setTooltip(std::string tooltip)
{
    tooltip_ = std::move(tooltip);
    notify(Change::Tooltip);
}

void Control::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    notify(Change::Enabled);
}

void Control::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    notify(Change::Visible);
}

void Control::click()
{
    if (onClick)
        onClick();
}

void Control::notify(Change change) const
{
    if (listener_)
        listener_(change);
}

}  // namespace controls

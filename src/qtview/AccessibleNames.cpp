#include "qtview/AccessibleNames.h"

namespace qtview {
namespace {

// How far left of a box its label may end, in twips; a label may also reach
// a little into the box.
constexpr int LabelGapMax = 600;
constexpr int LabelOverlapMax = 60;

bool takesCaptionAsName(controls::ControlKind kind)
{
    using controls::ControlKind;
    switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return true;
    default:
        return false;
    }
}

bool takesLabelAsName(controls::ControlKind kind)
{
    using controls::ControlKind;
    return kind == ControlKind::TextBox || kind == ControlKind::ListBox || kind == ControlKind::ComboBox ||
           kind == ControlKind::OptionButton;
}

// The label in the same container that ends closest to the control's left
// edge and shares some of its height, or none.
const controls::Control* labelLeftOf(const controls::Control& control, const controls::Form& form)
{
    const controls::Geometry& box = control.geometry();
    const controls::Control* nearest = nullptr;
    int nearestGap = LabelGapMax + 1;
    for (const controls::Control* other : form.controls()) {
        if (other->kind() != controls::ControlKind::Label || other->caption().empty() ||
            other->container() != control.container() || other->page() != control.page())
            continue;
        const controls::Geometry& label = other->geometry();
        const int gap = box.left - (label.left + label.width);
        const bool overlapsVertically = label.top < box.top + box.height && box.top < label.top + label.height;
        if (gap >= -LabelOverlapMax && gap < nearestGap && overlapsVertically) {
            nearest = other;
            nearestGap = gap;
        }
    }
    return nearest;
}

}  // namespace

std::string accessibleNameOf(const controls::Control& control, const controls::Form& form)
{
    if (takesCaptionAsName(control.kind()) && !control.caption().empty())
        return control.caption();
    if (takesLabelAsName(control.kind())) {
        if (const controls::Control* label = labelLeftOf(control, form))
            return label->caption();
    }
    return control.name();
}

}  // namespace qtview

#include "qtview/AccessibleNames.h"

namespace qtview {
namespace {

// How far left of a box its label may end, in twips; a label may also reach
// a little into the box.
constexpr int LabelGapMax = 600;
constexpr int LabelOverlapMax = 60;

// The label in the same container that ends closest to the control's left
// edge and shares some of its height, or none.
const controls::Control* labelLeftOf(const controls::Control& control, const controls::Form& form)
{
    const controls::Geometry& box = control.geometry();
    const controls::Control* nearest = nullptr;
    int nearestGap = LabelGapMax + 1;
    for (const controls::Control* other : form.controls()) {
        if (other == &control || other->kind() != controls::ControlKind::Label || other->caption().empty() ||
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
    if (!control.caption().empty())
        return control.caption();
    if (const controls::Control* label = labelLeftOf(control, form))
        return label->caption();
    const controls::Control* container = control.container();
    if (container && container->kind() == controls::ControlKind::Frame)
        return container->caption();
    return {};
}

}  // namespace qtview

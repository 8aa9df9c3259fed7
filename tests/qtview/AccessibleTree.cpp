/*
 * Collects the names of accessibility nodes by walking the tree depth first. It then checks that
 * none of them repeats the internal name of a form control.
 */
#include "AccessibleTree.h"

namespace qtview_tests {

QStringList spokenNames(QAccessibleInterface& node, std::optional<QAccessible::Role> role)
{
    QStringList names;
    // The role filter decides only whether this node's own name is kept; its children are searched
    // either way.
    if (!role || node.role() == *role)
        names.append(node.text(QAccessible::Name));
    for (int child = 0; child < node.childCount(); ++child)
        names.append(spokenNames(*node.child(child), role));
    return names;
}

::testing::AssertionResult speaksNoControlName(QWidget& window, const controls::Form& form)
{
    // Walks the whole window with no role filter, so names on every kind of node count.
    const QStringList spoken = spokenNames(*QAccessible::queryAccessibleInterface(&window));
    for (const controls::Control* control : form.controls()) {
        if (spoken.contains(QString::fromStdString(control->name())))
            return ::testing::AssertionFailure() << "a node is spoken as " << control->name();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qtview_tests

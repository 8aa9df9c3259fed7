#pragma once

#include "controls/Form.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace qtview_tests {

// The names a screen reader says for the nodes of the accessibility tree
// under `node`, `node` included, in the order it meets them; only the nodes
// of one role when a role is given.
QStringList spokenNames(QAccessibleInterface& node, std::optional<QAccessible::Role> role = std::nullopt);

// Succeeds when no node under the window is spoken by the internal name of
// one of the form's controls ("List1", "Text14").
::testing::AssertionResult speaksNoControlName(QWidget& window, const controls::Form& form);

}  // namespace qtview_tests

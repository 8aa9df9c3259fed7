#pragma once

#include "controls/Control.h"
#include "controls/ItemList.h"
#include "controls/PictureControls.h"
#include "controls/SimpleControls.h"
#include "controls/TextBox.h"

#include <QWidget>

#include <functional>

// One function per kind of control: each creates the control's widget and
// passes the player's actions on that widget to the control. The window that
// calls them does the rest the same way for every kind: place, font, tooltip,
// enabled and visible states, and the first showing of the control's state.
namespace qtview {

class FormView;

struct Binding {
    QWidget* widget = nullptr;
    // Brings the widget up to date after a change of the control; ignores
    // the changes that this kind of control does not have.
    std::function<void(controls::Change)> follow;
};

Binding bindCommandButton(controls::CommandButton& button, QWidget& parent, FormView& view);
Binding bindCheckBox(controls::CheckBox& box, QWidget& parent, FormView& view);
Binding bindOptionButton(controls::OptionButton& option, QWidget& parent, FormView& view);

Binding bindLabel(controls::Label& label, QWidget& parent, FormView& view);
Binding bindPicture(controls::PictureHolder& holder, QWidget& parent, FormView& view);

Binding bindFrame(controls::Frame& frame, QWidget& parent);
Binding bindTabControl(controls::TabControl& tabs, QWidget& parent, FormView& view);

Binding bindTextBox(controls::TextBox& box, QWidget& parent, FormView& view);

Binding bindListBox(controls::ListBox& list, QWidget& parent, FormView& view);
Binding bindComboBox(controls::ComboBox& list, QWidget& parent, FormView& view);

}  // namespace qtview

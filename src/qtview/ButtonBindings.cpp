#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/QtText.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qtview {
namespace {

Qt::CheckState toCheckState(int value)
{
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

void showCheckValue(QCheckBox& widget, const controls::CheckBox& box)
{
    const QSignalBlocker quiet(widget);
    widget.setCheckState(toCheckState(box.value()));
}

// The option buttons of one container are one exclusive group of radio
// buttons, which is what makes them read as radio buttons. Qt keeps a group's
// checked button from being cleared, but the control may clear every option
// of its container, so the group lets go while the widget takes its value.
void showOptionValue(QRadioButton& widget, const controls::OptionButton& option)
{
    const QSignalBlocker quiet(widget);
    widget.setAutoExclusive(false);
    widget.setChecked(option.value());
    widget.setAutoExclusive(true);
}

}  // namespace

Binding bindCommandButton(controls::CommandButton& button, QWidget& parent, FormView& view)
{
    auto* widget = new QPushButton(&parent);
    QObject::connect(widget, &QPushButton::clicked, &view, [&button, &view] {
        view.runEvent([&button] { button.click(); });
    });
    return {widget, [widget, &button](controls::Change change) {
                if (change == controls::Change::Caption)
                    widget->setText(toQString(button.caption()));
            }};
}

Binding bindCheckBox(controls::CheckBox& box, QWidget& parent, FormView& view)
{
    auto* widget = new QCheckBox(&parent);
    // Every switch that code did not make (a click, the space bar, an
    // accessibility tool's toggle) does what a click does: it checks a cleared
    // or grayed box and clears a checked one. The control decides, and the
    // widget shows what it decided. Code's own changes reach the widget with
    // its signals blocked.
    QObject::connect(widget, &QCheckBox::stateChanged, &view, [widget, &box, &view] {
        view.runEvent([&box] { box.setValue(box.value() == 1 ? 0 : 1); });
        showCheckValue(*widget, box);
    });
    return {widget, [widget, &box](controls::Change change) {
                if (change == controls::Change::Caption)
                    widget->setText(toQString(box.caption()));
                else if (change == controls::Change::Value)
                    showCheckValue(*widget, box);
            }};
}

Binding bindOptionButton(controls::OptionButton& option, QWidget& parent, FormView& view)
{
    auto* widget = new QRadioButton(&parent);
    // Switched on by anything but code (a click, the keyboard, an
    // accessibility tool's toggle), the option is chosen as a click chooses
    // it. It is switched off only when another option of its group is
    // chosen, which that option's control takes care of.
    QObject::connect(widget, &QRadioButton::toggled, &view, [widget, &option, &view](bool on) {
        if (!on)
            return;
        view.runEvent([&option] { option.setValue(true); });
        showOptionValue(*widget, option);
    });
    return {widget, [widget, &option](controls::Change change) {
                if (change == controls::Change::Caption)
                    widget->setText(toQString(option.caption()));
                else if (change == controls::Change::Value)
                    showOptionValue(*widget, option);
            }};
}

}  // namespace qtview

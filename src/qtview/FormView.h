#pragma once

#include "controls/Form.h"
#include "controls/SimpleControls.h"

#include <QWidget>

#include <functional>
#include <unordered_map>

class QTimer;

namespace qtview {

// The window of one form: a fixed-size top-level widget with one widget per
// control, placed at the control's geometry (15 twips = 1 pixel). Both sides
// stay in step: every change of a control updates its widget, and what the
// player does to a widget goes into the control and raises its event.
// Every widget's objectName is its control's name; a timer is a QTimer child
// of the window with that name.
//
// A control's place counts from its container's top-left corner: the window's
// client area, a frame (caption included), or a tab control, tab row
// included, so that children of a tab control stand below its tab row (about
// 390 twips high with the usual fonts).
//
// The window depends on its form, never the other way round: a form's
// controls reach their widgets only through listeners that do nothing once
// the widget is gone.
class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(controls::Form& form);
    ~FormView() override;

    // Shows the window centred on its screen.
    void showCentred();
    // Cuts the window off its form: from now on nothing the player does and
    // no timer reaches the form. For a window that is going away while its
    // form may not outlive it.
    void detach();

    // Passes an event that the player or a timer caused on to the form. An
    // error that escapes its handler is shown to the player in a message box
    // instead of ending the program.
    void runEvent(const std::function<void()>& event);

signals:
    // The player closed the window with its close box.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Placement {
        QWidget* parent = nullptr;
        QPoint offset;  // subtracted from the control's own place
    };

    void addControl(controls::Control& control);
    void addTimer(controls::Timer& timer);
    Placement placementOf(const controls::Control& control);

    controls::Form& form_;
    // The widgets of the controls that hold others: frames and tab controls.
    std::unordered_map<const controls::Control*, QWidget*> containers_;
};

}  // namespace qtview

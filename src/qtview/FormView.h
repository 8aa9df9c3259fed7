#pragma once

#include "controls/Form.h"
#include "controls/SimpleControls.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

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
// The widgets of a tab page are built the first time the page is current,
// from what its controls hold at that moment: until then a control has no
// widget and no listener, and a window opens as fast as its first pages.
// widgetOf() builds a control's page on demand.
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

    // The widget of a control of this window, built now, with the rest of its
    // tab page, if that page has not been current yet; nullptr for a timer
    // or another window's control, and for an unbuilt one once detached.
    QWidget* widgetOf(const controls::Control& control);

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

    // A tab control and the index of one of its pages.
    using Page = std::pair<const controls::Control*, int>;

    void addControl(controls::Control& control);
    void addTimer(controls::Timer& timer);
    Placement placementOf(const controls::Control& control);
    std::optional<Page> closedPageOf(const controls::Control& control) const;
    void openPage(const Page& page);
    void buildOpenControls();

    controls::Form& form_;
    std::unordered_map<const controls::Control*, QWidget*> widgets_;
    // The controls without a widget yet, in the order they were declared.
    std::vector<controls::Control*> waiting_;
    // The pages whose controls have their widgets.
    std::set<Page> openPages_;
    bool building_ = false;
    bool detached_ = false;
};

}  // namespace qtview

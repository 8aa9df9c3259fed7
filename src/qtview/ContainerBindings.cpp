/*
 * Creates the group-box and tab widgets for frames and tab controls and keeps their title or
 * current page in step with the control.
 */
#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/QtText.h"
#include "qtview/TabControlWidget.h"

#include <QGroupBox>
#include <QSignalBlocker>

namespace qtview {

Binding bindFrame(controls::Frame& frame, QWidget& parent)
{
    auto* widget = new QGroupBox(&parent);
    return {widget, [widget, &frame](controls::Change change) {
                if (change == controls::Change::Caption)
                    widget->setTitle(toQString(frame.caption()));
            }};
}

Binding bindTabControl(controls::TabControl& tabs, QWidget& parent, FormView& view)
{
    auto* widget = new TabControlWidget(&parent);
    // Each page is an empty widget; the window places the tab control's children on it later.
    for (const std::string& caption : tabs.tabCaptions())
        widget->addTab(new QWidget, toQString(caption));
    QObject::connect(widget, &QTabWidget::currentChanged, &view, [widget, &tabs, &view](int tab) {
        view.runEvent([&tabs, tab] { tabs.setCurrentTab(tab); });
        // The control may refuse or change the tab, so the widget then shows the control's tab,
        // with signals blocked so that this handler is not entered again.
        const QSignalBlocker quiet(widget);
        widget->setCurrentIndex(tabs.currentTab());
    });
    return {widget, [widget, &tabs](controls::Change change) {
                if (change != controls::Change::CurrentTab)
                    return;
                const QSignalBlocker quiet(widget);
                widget->setCurrentIndex(tabs.currentTab());
            }};
}

}  // namespace qtview

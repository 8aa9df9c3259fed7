#include "qtview/FormView.h"

#include "qtview/AccessibleNames.h"
#include "qtview/Bindings.h"
#include "qtview/QtFonts.h"
#include "qtview/QtText.h"
#include "qtview/TabControlWidget.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qtview {
namespace {

using controls::Change;
using controls::Control;
using controls::ControlKind;

// Every change, to show a control's whole state once.
constexpr Change AllChanges[] = {
    Change::Caption, Change::Tooltip, Change::Enabled, Change::Visible, Change::Text, Change::Items,
    Change::Selection, Change::Value, Change::Picture, Change::CurrentTab, Change::TimerState,
};

// A fixed-size frame with a title and a close box, without minimise and
// maximise boxes.
constexpr Qt::WindowFlags DialogFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

int toPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / controls::TwipsPerPixel));
}

Binding bind(Control& control, QWidget& parent, FormView& view)
{
    switch (control.kind()) {
    case ControlKind::CommandButton:
        return bindCommandButton(static_cast<controls::CommandButton&>(control), parent, view);
    case ControlKind::Label:
        return bindLabel(static_cast<controls::Label&>(control), parent, view);
    case ControlKind::Frame:
        return bindFrame(static_cast<controls::Frame&>(control), parent);
    case ControlKind::TextBox:
        return bindTextBox(static_cast<controls::TextBox&>(control), parent, view);
    case ControlKind::ListBox:
        return bindListBox(static_cast<controls::ListBox&>(control), parent, view);
    case ControlKind::ComboBox:
        return bindComboBox(static_cast<controls::ComboBox&>(control), parent, view);
    case ControlKind::CheckBox:
        return bindCheckBox(static_cast<controls::CheckBox&>(control), parent, view);
    case ControlKind::OptionButton:
        return bindOptionButton(static_cast<controls::OptionButton&>(control), parent, view);
    case ControlKind::PictureBox:
    case ControlKind::Image:
        return bindPicture(static_cast<controls::PictureHolder&>(control), parent, view);
    case ControlKind::TabControl:
        return bindTabControl(static_cast<controls::TabControl&>(control), parent, view);
    case ControlKind::Timer:
        break;
    }
    throw std::logic_error("control " + control.name() + " has no widget");
}

// A control stands in a container declared before it, among
// `declaredBefore`, and on a page that the container has. Checked for every
// control at once, before any page waits to be shown.
void checkPlace(const Control& control, const std::vector<Control*>& declaredBefore)
{
    const Control* container = control.container();
    if (!container)
        return;
    if (std::ranges::find(declaredBefore, container) == declaredBefore.end())
        throw std::logic_error("control " + control.name() + " is declared before its container " +
                               container->name());
    if (container->kind() != ControlKind::TabControl)
        return;
    const auto pages = static_cast<const controls::TabControl&>(*container).tabCaptions().size();
    if (control.page() < 0 || static_cast<std::size_t>(control.page()) >= pages)
        throw std::logic_error("control " + control.name() + " stands on page " + std::to_string(control.page()) +
                               ", which " + container->name() + " does not have");
}

}  // namespace

FormView::FormView(controls::Form& form) : QWidget(nullptr, DialogFrame), form_(form)
{
    setObjectName(toQString(form.name()));
    setWindowTitle(toQString(form.caption()));
    setFixedSize(toPixels(form.clientWidth()), toPixels(form.clientHeight()));
    for (Control* control : form.controls()) {
        checkPlace(*control, waiting_);
        if (control->kind() == ControlKind::Timer)
            addTimer(static_cast<controls::Timer&>(*control));
        else
            waiting_.push_back(control);
    }
    buildOpenControls();
}

FormView::~FormView()
{
    // Widgets being destroyed may still signal; none of that is the player's.
    detach();
}

void FormView::showCentred()
{
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    show();
}

void FormView::detach()
{
    detached_ = true;
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    for (QTimer* timer : findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        timer->stop();
}

void FormView::runEvent(const std::function<void()>& event)
{
    try {
        event();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

QWidget* FormView::widgetOf(const Control& control)
{
    // Pages open from the outside in: a page's widgets stand on those of the
    // pages around it.
    for (auto closed = closedPageOf(control); closed && !detached_; closed = closedPageOf(control))
        openPage(*closed);
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void FormView::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

// Children of a tab control are placed in the tab control's own coordinates,
// tab row included: a child at top 0 would stand on the tabs. A page begins
// below the tab row, at the page origin, so a child's place on its page is
// its own place minus that origin. Children of a frame are placed in the
// frame's coordinates, caption included, as a group box places them.
FormView::Placement FormView::placementOf(const Control& control)
{
    const Control* container = control.container();
    if (!container)
        return {this, {}};
    QWidget* widget = widgets_.at(container);
    if (container->kind() != ControlKind::TabControl)
        return {widget, {}};
    const auto& tabs = static_cast<const TabControlWidget&>(*widget);
    return {tabs.widget(control.page()), tabs.pageOrigin()};
}

// The tab page farthest out among those around `control` whose widgets have
// not been built, if there is one.
std::optional<FormView::Page> FormView::closedPageOf(const Control& control) const
{
    std::optional<Page> closed;
    for (const Control* inner = &control; inner->container(); inner = inner->container()) {
        const Page page{inner->container(), inner->page()};
        if (page.first->kind() == ControlKind::TabControl && !openPages_.contains(page))
            closed = page;
    }
    return closed;
}

void FormView::openPage(const Page& page)
{
    if (openPages_.insert(page).second)
        buildOpenControls();
}

// Builds, in the order they were declared, the waiting controls that stand
// on open pages only. A tab control built on the way opens its current page,
// whose controls come later in that order, so this same pass builds them.
void FormView::buildOpenControls()
{
    if (building_ || detached_)
        return;
    const QScopedValueRollback building(building_, true);
    std::vector<Control*> stillWaiting;
    for (Control* control : waiting_) {
        if (closedPageOf(*control))
            stillWaiting.push_back(control);
        else
            addControl(*control);
    }
    waiting_ = std::move(stillWaiting);
}

void FormView::addControl(Control& control)
{
    const Placement placement = placementOf(control);
    Binding binding = bind(control, *placement.parent, *this);
    QWidget* widget = binding.widget;
    widget->setObjectName(toQString(control.name()));
    const controls::Geometry& place = control.geometry();
    widget->setGeometry(QRect(toPixels(place.left), toPixels(place.top), toPixels(place.width),
                              toPixels(place.height))
                            .translated(-placement.offset));
    applyFont(*widget, control.font());
    widgets_[&control] = widget;

    auto follow = [view = this, widget = QPointer<QWidget>(widget), &control,
                   followKind = std::move(binding.follow)](Change change) {
        if (!widget)
            return;
        switch (change) {
        case Change::Tooltip:
            widget->setToolTip(toQString(control.tooltip()));
            break;
        case Change::Enabled:
            widget->setEnabled(control.enabled());
            break;
        case Change::Visible:
            widget->setVisible(control.visible());
            break;
        case Change::Caption:
            followKind(change);
            widget->setAccessibleName(toQString(accessibleNameOf(control, view->form_)));
            break;
        case Change::CurrentTab:
            followKind(change);
            view->openPage({&control, static_cast<const controls::TabControl&>(control).currentTab()});
            break;
        default:
            followKind(change);
            break;
        }
    };
    for (const Change change : AllChanges)
        follow(change);
    control.setListener(std::move(follow));
}

void FormView::addTimer(controls::Timer& timer)
{
    auto* clock = new QTimer(this);
    clock->setObjectName(toQString(timer.name()));
    connect(clock, &QTimer::timeout, this, [this, &timer] { runEvent([&timer] { timer.fire(); }); });
    // The timer runs while it is enabled; enabling it or setting its interval
    // starts the count afresh.
    auto follow = [clock = QPointer<QTimer>(clock), &timer](Change change) {
        if (!clock || (change != Change::Enabled && change != Change::TimerState))
            return;
        if (timer.enabled() && timer.interval() > 0)
            clock->start(timer.interval());
        else
            clock->stop();
    };
    follow(Change::TimerState);
    timer.setListener(std::move(follow));
}

}  // namespace qtview

/*
 * Shows the form code's dialogs as modal Qt boxes over the active window and keeps one FormView
 * per shown form. showForm builds and centres the window the first time; later it only shows it
 * and raises it. releaseForm hides the window, detaches it and hands it to Qt for deferred
 * deletion.
 */
#include "qtview/QtHost.h"

#include "qtview/DropDownListStyle.h"
#include "qtview/QtText.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace qtview {
namespace {

QMessageBox::Icon iconOf(controls::MessageStyle style)
{
    switch (style) {
    case controls::MessageStyle::Stop:
        return QMessageBox::Critical;
    case controls::MessageStyle::Question:
        return QMessageBox::Question;
    case controls::MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case controls::MessageStyle::Information:
        return QMessageBox::Information;
    }
    // Reached only for a value outside the four named styles.
    return QMessageBox::NoIcon;
}

}  // namespace

QtHost::QtHost()
{
    if (!qobject_cast<DropDownListStyle*>(QApplication::style()))
        QApplication::setStyle(new DropDownListStyle);  // the application owns it
}

QtHost::~QtHost() = default;

void QtHost::messageBox(const std::string& text, controls::MessageStyle style, const std::string& title)
{
    QMessageBox box(iconOf(style), toQString(title), withDisplayLineBreaks(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtHost::askYesNo(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Question, toQString(title), withDisplayLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Enter and Escape both answer No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtHost::inputBox(const std::string& prompt, const std::string& title)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), toQString(title),
                                                 withDisplayLineBreaks(prompt), QLineEdit::Normal, QString(),
                                                 &accepted);
    // A cancelled box gives an empty string, the same as an empty answer.
    return accepted ? answer.toStdString() : std::string();
}

void QtHost::showForm(controls::Form& form)
{
    FormView* view = viewOf(form);
    if (!view) {
        view = views_.emplace(&form, std::make_unique<FormView>(form)).first->second.get();
        // The close box unloads the form, as if its code had unloaded it.
        QObject::connect(view, &FormView::closed, view, [this, view, &form] {
            view->runEvent([&form] { form.unload(); });
            releaseForm(form);
        });
        view->showCentred();
    } else {
        view->show();
    }
    view->raise();
    view->activateWindow();
}

void QtHost::hideForm(controls::Form& form)
{
    if (FormView* view = viewOf(form))
        view->hide();
}

// The window is deleted once the event that is running now has ended: a form
// is often unloaded from a handler that one of its own widgets started.
void QtHost::releaseForm(controls::Form& form)
{
    const auto found = views_.find(&form);
    if (found == views_.end())
        return;
    // Hiding and detaching come first, so nothing reaches a form that may be gone before Qt
    // deletes the widget.
    found->second->hide();
    found->second->detach();
    // The map gives up ownership before erasing, so only deleteLater deletes the window.
    found->second.release()->deleteLater();
    views_.erase(found);
}

FormView* QtHost::viewOf(const controls::Form& form) const
{
    const auto found = views_.find(&form);
    return found == views_.end() ? nullptr : found->second.get();
}

}  // namespace qtview

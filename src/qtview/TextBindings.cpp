#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/QtText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextOption>

// A text box's length limit holds for every change of its text that code did
// not make, so the widgets get no limit of their own (QLineEdit's maxLength
// would also cut what code sets). Code's own changes reach the widgets with
// their signals blocked; every other change (typing, pasting, dropping, an
// input method, an accessibility tool setting the text) goes to the control,
// which keeps what fits; when it kept less, the widget shows the control's
// text again with the cursor right after what was kept.

namespace qtview {
namespace {

Qt::Alignment toQtAlignment(controls::TextAlignment alignment)
{
    return alignment == controls::TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

void showText(QLineEdit& widget, const controls::TextBox& box)
{
    const QString text = toQString(box.text());
    if (widget.text() == text)
        return;
    const QSignalBlocker quiet(widget);
    widget.setText(text);
}

void showText(QPlainTextEdit& widget, const controls::TextBox& box)
{
    const QString text = toMultiLineDisplay(box.text());
    if (widget.toPlainText() == text)
        return;
    const QSignalBlocker quiet(widget);
    widget.setPlainText(text);
}

// Gives the control a text that the widget shows and code did not set. What
// went beyond the limit is cut from the end of the change, found by comparing
// with the control's text: the widget's cursor stands there after typing, but
// not after every change (an accessibility tool's text leaves a multi-line
// box's cursor where it was).
controls::TextBox::PlayerEdit takeShownText(controls::TextBox& box, const QString& shown, FormView& view)
{
    const bool multiLine = box.multiLine();
    const QString before = multiLine ? toMultiLineDisplay(box.text()) : toQString(box.text());
    const int cursor = characterIndex(shown, changeEnd(before, shown), multiLine);
    const std::string edited = multiLine ? fromMultiLineDisplay(shown) : shown.toStdString();
    controls::TextBox::PlayerEdit kept;
    view.runEvent([&] { kept = box.takePlayerEdit(edited, cursor); });
    return kept;
}

Binding bindLineEdit(controls::TextBox& box, QWidget& parent, FormView& view)
{
    auto* widget = new QLineEdit(&parent);
    widget->setAlignment(toQtAlignment(box.alignment()) | Qt::AlignVCenter);
    QObject::connect(widget, &QLineEdit::textChanged, &view, [widget, &box, &view](const QString& shown) {
        const controls::TextBox::PlayerEdit kept = takeShownText(box, shown, view);
        showText(*widget, box);
        if (widget->text() != shown)
            widget->setCursorPosition(widgetPosition(widget->text(), kept.cursor, false));
    });
    return {widget, [widget, &box](controls::Change change) {
                if (change == controls::Change::Text)
                    showText(*widget, box);
            }};
}

Binding bindPlainTextEdit(controls::TextBox& box, QWidget& parent, FormView& view)
{
    auto* widget = new QPlainTextEdit(&parent);
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setTabChangesFocus(true);
    widget->document()->setDefaultTextOption(QTextOption(toQtAlignment(box.alignment())));
    QObject::connect(widget, &QPlainTextEdit::textChanged, &view, [widget, &box, &view] {
        const QString shown = widget->toPlainText();
        if (fromMultiLineDisplay(shown) == box.text())
            return;
        const controls::TextBox::PlayerEdit kept = takeShownText(box, shown, view);
        showText(*widget, box);
        if (widget->toPlainText() != shown) {
            QTextCursor moved = widget->textCursor();
            moved.setPosition(widgetPosition(widget->toPlainText(), kept.cursor, true));
            widget->setTextCursor(moved);
        }
    });
    return {widget, [widget, &box](controls::Change change) {
                if (change == controls::Change::Text)
                    showText(*widget, box);
            }};
}

}  // namespace

Binding bindTextBox(controls::TextBox& box, QWidget& parent, FormView& view)
{
    return box.multiLine() ? bindPlainTextEdit(box, parent, view) : bindLineEdit(box, parent, view);
}

}  // namespace qtview

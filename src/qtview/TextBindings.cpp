#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/QtText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextOption>

// A text box's length limit holds only for the player's typing and pasting,
// so the widgets get no limit of their own (QLineEdit's maxLength would also
// cut what code sets). Every edit goes to the control, which keeps what fits;
// when it kept less, the widget shows the control's text again with the
// cursor right after what was kept.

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

Binding bindLineEdit(controls::TextBox& box, QWidget& parent, FormView& view)
{
    auto* widget = new QLineEdit(&parent);
    widget->setAlignment(toQtAlignment(box.alignment()) | Qt::AlignVCenter);
    QObject::connect(widget, &QLineEdit::textEdited, &view, [widget, &box, &view](QString edited) {
        const int cursor = characterIndex(edited, widget->cursorPosition(), false);
        controls::TextBox::PlayerEdit kept;
        view.runEvent([&] { kept = box.takePlayerEdit(edited.toStdString(), cursor); });
        showText(*widget, box);
        if (widget->text() != edited)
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
        const std::string edited = fromMultiLineDisplay(shown);
        if (edited == box.text())
            return;
        const int cursor = characterIndex(shown, widget->textCursor().position(), true);
        controls::TextBox::PlayerEdit kept;
        view.runEvent([&] { kept = box.takePlayerEdit(edited, cursor); });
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

#include "qtview/Bindings.h"

#include "qtview/FormView.h"
#include "qtview/QtText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <memory>

// A text box's length limit holds for every change of its text that code did
// not make, so the widgets get no limit of their own (QLineEdit's maxLength
// would also cut what code sets). Code's own changes reach the widgets with
// their signals blocked; every other change (typing, pasting, dropping, an
// input method, an accessibility tool setting the text) goes to the control,
// which keeps what typing the same characters at the same place would keep:
// what went beyond the limit is cut from the end of the change. When it kept
// less, the widget shows the control's text again with the cursor right after
// what was kept.
//
// The end of the change is where the widget's cursor stands after typing,
// pasting, dropping and input methods, and after a one-line box's text is
// set whole. Only a multi-line box set or inserted into by an accessibility
// tool leaves its cursor elsewhere; there the old and new texts are compared.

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

// Gives the control a text that the widget shows and code did not set;
// `endOfChange` is where the change ends in `shown`, in the widget's units.
controls::TextBox::PlayerEdit takeShownText(controls::TextBox& box, const QString& shown, int endOfChange,
                                            FormView& view)
{
    const bool multiLine = box.multiLine();
    const int cursor = characterIndex(shown, endOfChange, multiLine);
    const std::string edited = multiLine ? fromMultiLineDisplay(shown) : shown.toStdString();
    controls::TextBox::PlayerEdit kept;
    view.runEvent([&] { kept = box.takePlayerEdit(edited, cursor); });
    return kept;
}

// Where a multi-line box's change ends in `shown`: at the widget's cursor
// when the change was made there, which is when the document's latest change
// ended at the cursor; else (an accessibility tool set or inserted the text)
// where comparing with the control's text finds it.
int multiLineChangeEnd(const QPlainTextEdit& widget, const QString& shown, const controls::TextBox& box,
                       int documentChangeEnd)
{
    const int cursor = widget.textCursor().position();
    if (cursor == std::min(documentChangeEnd, static_cast<int>(shown.size())))
        return cursor;
    return changeEnd(toMultiLineDisplay(box.text()), shown);
}

Binding bindLineEdit(controls::TextBox& box, QWidget& parent, FormView& view)
{
    auto* widget = new QLineEdit(&parent);
    widget->setAlignment(toQtAlignment(box.alignment()) | Qt::AlignVCenter);
    QObject::connect(widget, &QLineEdit::textChanged, &view, [widget, &box, &view](const QString& shown) {
        const controls::TextBox::PlayerEdit kept = takeShownText(box, shown, widget->cursorPosition(), view);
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
    // Where the document's latest change ended. The document counts a final
    // paragraph end that the text does not hold, so a change that reaches the
    // end of the text may seem to end one place later; the comparison with
    // the cursor allows for it.
    auto documentChangeEnd = std::make_shared<int>(0);
    QObject::connect(widget->document(), &QTextDocument::contentsChange, widget,
                     [documentChangeEnd](int position, int /*removed*/, int added) {
                         *documentChangeEnd = position + added;
                     });
    QObject::connect(widget, &QPlainTextEdit::textChanged, &view, [widget, &box, &view, documentChangeEnd] {
        const QString shown = widget->toPlainText();
        if (fromMultiLineDisplay(shown) == box.text())
            return;
        const controls::TextBox::PlayerEdit kept =
            takeShownText(box, shown, multiLineChangeEnd(*widget, shown, box, *documentChangeEnd), view);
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

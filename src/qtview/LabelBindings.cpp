/*
 * Builds labels, picture boxes and image areas as clickable labels whose click runs the control's
 * click through the window. Each comes back with a listener that redraws it on the one change it
 * shows: a label on its caption, a picture holder on its picture.
 */
#include "qtview/Bindings.h"

#include "qtview/ClickableLabel.h"
#include "qtview/FormView.h"
#include "qtview/Pictures.h"
#include "qtview/QtText.h"

namespace qtview {
namespace {

ClickableLabel* clickableLabel(controls::Control& control, QWidget& parent, FormView& view)
{
    auto* widget = new ClickableLabel(&parent);
    // The window is the connection's context, so Qt drops the connection when the window is
    // deleted and the captured references are not used after that.
    QObject::connect(widget, &ClickableLabel::clicked, &view, [&control, &view] {
        view.runEvent([&control] { control.click(); });
    });
    return widget;
}

void showPicture(QLabel& widget, const controls::PictureHolder& holder)
{
    // A null pixmap, from no picture or from bytes that do not decode, empties the label instead
    // of leaving the last picture shown.
    const QPixmap picture = decodePicture(holder.picture());
    if (picture.isNull()) {
        widget.clear();
        return;
    }
    // A picture box shows the picture at its own size from its top-left
    // corner; an image area fits the whole picture into itself.
    if (holder.kind() == controls::ControlKind::Image)
        widget.setPixmap(picture.scaled(widget.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        widget.setPixmap(picture);
}

}  // namespace

Binding bindLabel(controls::Label& label, QWidget& parent, FormView& view)
{
    ClickableLabel* widget = clickableLabel(label, parent, view);
    // Plain text keeps a caption such as "<b>" from being read as markup. Word wrap lets a long
    // caption run onto more lines inside the control's fixed size.
    widget->setTextFormat(Qt::PlainText);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setWordWrap(true);
    return {widget, [widget, &label](controls::Change change) {
                if (change == controls::Change::Caption)
                    widget->setText(withDisplayLineBreaks(label.caption()));
            }};
}

Binding bindPicture(controls::PictureHolder& holder, QWidget& parent, FormView& view)
{
    ClickableLabel* widget = clickableLabel(holder, parent, view);
    const bool fits = holder.kind() == controls::ControlKind::Image;
    widget->setAlignment(fits ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // A picture box has a thin border, inside which its picture starts.
    if (!fits) {
        widget->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget->setLineWidth(1);
    }
    return {widget, [widget, &holder](controls::Change change) {
                if (change == controls::Change::Picture)
                    showPicture(*widget, holder);
            }};
}

}  // namespace qtview

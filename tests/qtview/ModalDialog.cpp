/*
 * Polls every 5 ms for an active modal widget; on the first one found it stops polling, sets the
 * handled flag, then passes that widget to the handler.
 */
#include "ModalDialog.h"

#include <QApplication>

namespace qtview_tests {

ModalDialogHandler::ModalDialogHandler(std::function<void(QWidget& dialog)> handle) : handle_(std::move(handle))
{
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll_.stop();
        handled_ = true;
        handle_(*dialog);
    });
    poll_.start(5);
}

}  // namespace qtview_tests

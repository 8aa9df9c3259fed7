#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace qtview_tests {

// While it exists, waits for the first modal dialog to open and then calls
// `handle` with it, from inside the dialog's own event loop; `handle` reads
// the dialog and closes it.
class ModalDialogHandler {
public:
    explicit ModalDialogHandler(std::function<void(QWidget& dialog)> handle);
    bool handled() const { return handled_; }

private:
    QTimer poll_;
    std::function<void(QWidget& dialog)> handle_;
    bool handled_ = false;
};

}  // namespace qtview_tests

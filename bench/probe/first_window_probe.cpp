// Starts like the editor and exits as soon as the first window is on the
// screen, so that the time a start takes can be measured from outside:
//   first_window_probe editor   the main window of velmora, officer file in place
//   first_window_probe bare     a window with one label, the floor for any Qt start
// Run both under the same conditions (e.g. hyperfine) and compare.

#include "settings/BuildSettings.h"
#include "officer/Form1.h"
#include "platform/Registry.h"
#include "qtview/QtHost.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Quit once the event loop has drawn what was shown.
    QTimer::singleShot(0, &app, &QApplication::quit);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QWidget window;
        QLabel label("基本資料", &window);
        window.show();
        return QApplication::exec();
    }
    qtview::QtHost host;
    const auto registry = platform::openUserRegistry();
    officer::Form1 form(host, velmoraSettings(), *registry);
    form.show();
    return QApplication::exec();
}

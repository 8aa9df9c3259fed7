#include "app/runEditor.h"

#include "officer/Form1.h"
#include "platform/MemoryReuse.h"
#include "platform/Registry.h"
#include "qtview/QtHost.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <exception>
#include <memory>

int runEditor(int argc, char** argv, const BuildSettings& build)
{
    platform::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    try {
        qtview::QtHost host;
        const std::unique_ptr<platform::Registry> registry = platform::openUserRegistry();
        officer::Form1 form(host, build, *registry);
        // Loading runs before the window exists and may already show a message.
        form.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // The editor cannot start; say why instead of vanishing.
        const QString title = QString::fromUtf8(build.WindowTitle.data(), static_cast<qsizetype>(build.WindowTitle.size()));
        QMessageBox::critical(nullptr, title, QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
}

#include "app/desktop.h"
#include "windows/desktop_launcher.h"
#include "windows/fonts.h"
#include "windows/secondary_windows.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A Wayland compositor finds the window's name and icon in this entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORNIX_DESKTOP_ID));
    vornix::substituteDesignFamily();

    vornix::DesktopLauncher launcher;
    vornix::Desktop desktop([&launcher](vornix::FormId form, vornix::Program &program) {
        return vornix::createSecondaryWindow(form, program, launcher);
    });
    QObject::connect(&desktop, &vornix::Desktop::programEnded, &app, [] { QCoreApplication::exit(0); });
    desktop.program().start();
    return app.exec();
}

#include "app/desktop.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Until the secondary windows are built: an empty window with its caption
// and an OK button that closes it as the real one will.
std::unique_ptr<QWidget> placeholderWindow(vornix::FormId form, vornix::Program &program)
{
    using F = vornix::FormId;
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowTitle(form == F::Form2    ? "About"
                           : form == F::Form3  ? "VORNIX Statistics"
                           : form == F::Form4  ? "Info"
                           : form == F::Form8  ? "Lyrics"
                           : form == F::Form10 ? "Big Hobsnell"
                           : form == F::Form11 ? "VORNIX"
                                               : "Help");
    auto *ok = new QPushButton("OK", window.get());
    (new QVBoxLayout(window.get()))->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, [&program, form] { program.okButton(form); });
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vornix::substituteDesignFamily();

    vornix::Desktop desktop(placeholderWindow);
    QObject::connect(&desktop, &vornix::Desktop::programEnded, &app, [] { QCoreApplication::exit(0); });
    desktop.program().start();
    return app.exec();
}

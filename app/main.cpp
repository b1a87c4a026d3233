#include "app/desktop.h"
#include "windows/fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Until the secondary windows are built: an empty window with its caption and
// an OK button, closing through the program as the real one will.
class Placeholder : public QWidget {
public:
    Placeholder(vornix::FormId form, vornix::Program &program) : form_(form), program_(program)
    {
        using F = vornix::FormId;
        setWindowTitle(form == F::Form2    ? "About"
                       : form == F::Form3  ? "VORNIX Statistics"
                       : form == F::Form4  ? "Info"
                       : form == F::Form8  ? "Lyrics"
                       : form == F::Form10 ? "Big Hobsnell"
                       : form == F::Form11 ? "VORNIX"
                                           : "Help");
        setMinimumWidth(240);
        auto *ok = new QPushButton("OK", this);
        (new QVBoxLayout(this))->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] { program_.okButton(form_); });
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        program_.closeBox(form_);
    }

private:
    vornix::FormId form_;
    vornix::Program &program_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vornix::substituteDesignFamily();

    vornix::Desktop desktop([](vornix::FormId form, vornix::Program &program) {
        return std::make_unique<Placeholder>(form, program);
    });
    QObject::connect(&desktop, &vornix::Desktop::programEnded, &app, [] { QCoreApplication::exit(0); });
    desktop.program().start();
    return app.exec();
}

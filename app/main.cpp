#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" VORNIX (beta)"));
    window.setFixedSize(452, 135);
    window.show();
    return app.exec();
}

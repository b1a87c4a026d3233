#include "windows/catalogue_form.h"
#include "windows/fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vornix::substituteDesignFamily();

    vornix::CatalogueForm band(vornix::FormId::Form1);
    QObject::connect(&band, &vornix::CatalogueForm::quitRequested, &app, &QApplication::quit);
    band.show();
    return app.exec();
}

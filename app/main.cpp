#include "app/run.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return vornix::runProgram(app);
}

// The real program, ended at the band window's first paint.

#include "app/run.h"
#include "first_paint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitOnFirstPaint exitOnFirstPaint;
    app.installEventFilter(&exitOnFirstPaint);
    return vornix::runProgram(app);
}

/*
 * Sets up scaling before the application object exists, then returns what VeProgram::run() gives
 * as exit code.
 */
#include "app/VeApplication.h"
#include "mainwindow/VeProgram.h"

int main(int argc, char *argv[])
{
    VeApplication::enableHighDensityScaling();
    VeApplication app(argc, argv);
    return VeProgram::run(app);
}

#include "app/VeApplication.h"
#include "mainwindow/VeProgram.h"

int main(int argc, char *argv[])
{
    VeApplication app(argc, argv);
    return VeProgram::run(app);
}

// The entry function. The command line is not used.

#include "app/startup.h"
#include "forms/fonts.h"
#include "ui/ZELK_IT.h"
#include "ui/reklam.h"

int main(int argc, char** argv) {
    ikt::forms::TApplication application(argc, argv);
    ikt::forms::RegisterTahoma();
    return ikt::RunProgram(application, ikt::Form1, ikt::Form2);
}

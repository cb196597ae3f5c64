// The entry function. The command line is not used.

#include <QIcon>

#include "app/startup.h"
#include "forms/fonts.h"
#include "ui/ZELK_IT.h"
#include "ui/reklam.h"

namespace {

// The program's icon, in the sizes the desktop asks for.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    ikt::forms::TApplication application(argc, argv);
    application.setWindowIcon(ProgramIcon());
    ikt::forms::RegisterTahoma();
    return ikt::RunProgram(application, ikt::Form1, ikt::Form2);
}

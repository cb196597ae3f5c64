// The entry function. The command line is not used: the toolkit gets only the program's name.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/startup.h"
#include "app/window_icon.h"
#include "forms/fonts.h"
#include "ui/ZELK_IT.h"
#include "ui/reklam.h"

namespace {

// The program's window icon, in the sizes window managers draw, from compiled-in pixels, so that
// no image file is decoded before the first window; the larger sizes stay in the icon theme.
QIcon ProgramIcon() {
    QIcon icon;
    for (const ikt::WindowIconPicture& picture : ikt::WindowIconPictures) {
        QImage image(picture.Rgba, picture.Side, picture.Side, picture.Side * 4,
                     QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    ikt::forms::TApplication application(argc > 0 ? argv[0] : nullptr);
    application.setWindowIcon(ProgramIcon());
    ikt::forms::RegisterTahoma();
    return ikt::RunProgram(application, ikt::Form1, ikt::Form2);
}

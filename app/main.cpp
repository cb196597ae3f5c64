// The entry function. The command line is not used: the toolkit gets only the program's name.

#include "app/face_files.h"
#include "app/startup.h"
#include "app/window_icon.h"
#include "forms/fonts.h"
#include "ui/ZELK_IT.h"
#include "ui/reklam.h"

int main(int argc, char** argv) {
    // The name the program's own lines on standard error start with, where none is given.
    ikt::forms::TApplication application(
        argc > 0 && argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : "ikt-kviz");
    // The window icon in the sizes window managers draw, from compiled-in pixels, so that no
    // image file is decoded before the first window; the larger sizes stay in the icon theme.
    for (const ikt::WindowIconPicture& picture : ikt::WindowIconPictures) {
        application.AddIconPicture(picture.Side, picture.Rgba);
    }
    // The toolkit's own texts (a memo's context menu, standard buttons) in Hungarian, like the
    // rest.
    application.UseToolkitLanguage("hu");
    ikt::forms::RegisterTahoma(ikt::TahomaFiles());
    return ikt::RunProgram(application, ikt::Form1, ikt::Form2);
}

// Registers Tahoma as the program does, offscreen, and prints what came of it: the face the
// controls use, whether bold captions are drawn twice, and each file fontconfig gives Tahoma
// from, one to a line. tests/forms/qt/font_folder.py runs it from folders of its own making.

#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <cstdio>

#include "app/face_files.h"
#include "forms/application.h"
#include "forms/fonts.h"
#include "forms/qt/native.h"

int main(int argc, char** argv) {
    ikt::forms::TApplication application(argc > 0 ? argv[0] : nullptr);
    // The folder beside the probe's own, as the program has it.
    const std::string name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    ikt::forms::RegisterTahoma({"../share/" + name + "/fonts", ikt::TahomaFiles().Files});
    QFontDatabase::families();  // the toolkit's database of faces as the controls will use it
    std::printf("family=%s\n", ikt::forms::UiFamily().c_str());
    std::printf("bold_twice=%d\n",
                ikt::forms::DrawsBoldTwice(ikt::forms::ToQFont(ikt::forms::UiFont(16, true))));
    FcPattern* tahoma = FcPatternCreate();
    FcPatternAddString(tahoma, FC_FAMILY, reinterpret_cast<const FcChar8*>("Tahoma"));
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(nullptr, tahoma, file);
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
            std::printf("file=%s\n", reinterpret_cast<const char*>(path));
        }
    }
    if (faces != nullptr) {
        FcFontSetDestroy(faces);
    }
    FcObjectSetDestroy(file);
    FcPatternDestroy(tahoma);
    return 0;
}

#pragma once

#include "forms/fonts.h"

namespace ikt {

// Where the program finds Tahoma: Windows has it among its own fonts; on Debian it is fonts-wine's,
// through the program's own font folder (installed beside the program, as in the build tree)
// where that holds both faces, else from the files. In the browser the site serves the faces.
inline forms::FaceFiles TahomaFiles() {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    return {};
#else
    return {"../share/ikt-kviz/fonts",
            {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}};
#endif
}

}  // namespace ikt

#pragma once

#include <QFont>
#include <QString>

namespace ikt::forms {

// Makes the Tahoma face usable where the system keeps it outside the font folders it scans
// (on Debian, fonts-wine installs it under /usr/share/wine/fonts). Call once, after the
// application object exists. Returns whether Tahoma is now available.
bool RegisterTahoma();

// The face every control uses: Tahoma, or where it is missing a face narrow enough that each
// caption still fits the size laid out for Tahoma.
QString UiFamily();

// The layout's font: Tahoma at a character height in pixels.
QFont UiFont(int pixelSize, bool bold = false);

}  // namespace ikt::forms

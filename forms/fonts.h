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

// Whether a caption in `font` is drawn a second time one pixel to the right. The Tahoma Bold
// that Debian ships puts down no more ink than its regular face at the layout's sizes; drawn
// twice it looks as bold as it is meant to, and keeps its own widths. The ink of the last
// letter stays inside the advance, so a caption still fits the width it was laid out in.
bool DrawsBoldTwice(const QFont& font);

}  // namespace ikt::forms

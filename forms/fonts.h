#pragma once

#include <string>

#include "forms/colors.h"

namespace ikt::forms {

// A control's font as the layout gives it: Tahoma at a character height in pixels, regular or
// bold, and the colour of the text.
struct TFont {
    int PixelHeight = 11;
    bool Bold = false;
    TColor Color = clWindowText;

    constexpr bool operator==(const TFont&) const = default;
};

constexpr TFont UiFont(int pixelHeight, bool bold = false) {
    return TFont{pixelHeight, bold, clWindowText};
}

// Makes the Tahoma face usable where the system keeps it outside the font folders it scans
// (on Debian, fonts-wine installs it under /usr/share/wine/fonts). With Qt, from the program's
// own font folder where it has one (share/<program>/fonts beside the program's folder, links to
// those files), which fontconfig keeps in its cache; else from the files themselves. Call once,
// after the application object exists. Returns whether Tahoma is now available.
bool RegisterTahoma();

// The face every control uses: Tahoma, or where it is missing a face narrow enough that each
// caption still fits the size laid out for Tahoma.
std::string UiFamily();

}  // namespace ikt::forms

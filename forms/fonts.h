#pragma once

#include <string>
#include <vector>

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

// Where a program keeps the Tahoma face for a system that has it outside the font folders it
// scans (on Debian, fonts-wine installs it under /usr/share/wine/fonts): a font folder of the
// program's own, which fontconfig keeps in its cache (absolute, or relative to the program
// file's folder; empty: none), and the files themselves. UTF-8 paths.
struct FaceFiles {
    std::string Folder;
    std::vector<std::string> Files;
};

// Makes the Tahoma face usable: from the folder where it holds both faces, else from the files.
// A system that has Tahoma among its own fonts needs neither. Call once, after the application
// object exists. Returns whether Tahoma is now available.
bool RegisterTahoma(const FaceFiles& where);

// The face every control uses: Tahoma, or where it is missing a face narrow enough that each
// caption still fits the size laid out for Tahoma.
std::string UiFamily();

}  // namespace ikt::forms

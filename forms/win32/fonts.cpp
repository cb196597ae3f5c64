#include <cwchar>
#include <vector>

#include "forms/win32/native.h"

namespace ikt::forms {

namespace {

// Narrower than Tahoma, so that fixed-size buttons and radio buttons show their captions whole.
constexpr const wchar_t* FallbackFamilies[] = {L"Microsoft Sans Serif", L"Arial Narrow"};

bool HasFamily(const wchar_t* family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) CALLBACK -> int {
            *reinterpret_cast<bool*>(data) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Known once RegisterTahoma has found or added it: each asking of the system costs a walk of its
// fonts.
bool tahomaKnown = false;

const std::wstring& Family() {
    static const std::wstring family = []() -> std::wstring {
        if (tahomaKnown || HasFamily(L"Tahoma")) {
            return L"Tahoma";
        }
        for (const wchar_t* candidate : FallbackFamilies) {
            if (HasFamily(candidate)) {
                return candidate;
            }
        }
        return L"MS Shell Dlg 2";
    }();
    return family;
}

// Each font once per size, weight and density, kept until the program ends.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        if (measuring_ != nullptr) {
            DeleteDC(measuring_);
        }
        for (const Entry& entry : fonts_) {
            DeleteObject(entry.Font);
        }
    }

    // Measures on a memory context of the screen, made once: no window is needed for it.
    int Width(const TFont& font, int dpi, std::wstring_view text) {
        if (measuring_ == nullptr) {
            measuring_ = CreateCompatibleDC(nullptr);
        }
        HGDIOBJ before = SelectObject(measuring_, Get(font, dpi));
        SIZE size{};
        GetTextExtentPoint32W(measuring_, text.data(), static_cast<int>(text.size()), &size);
        SelectObject(measuring_, before);
        return size.cx;
    }

    HFONT Get(const TFont& font, int dpi) {
        for (const Entry& entry : fonts_) {
            if (entry.PixelHeight == font.PixelHeight && entry.Bold == font.Bold &&
                entry.Dpi == dpi) {
                return entry.Font;
            }
        }
        // A negative height asks for the character height, as the layout gives it.
        HFONT made = CreateFontW(-MulDiv(font.PixelHeight, dpi, 96), 0, 0, 0,
                                 font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Family().c_str());
        if (made == nullptr) {
            return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        }
        fonts_.push_back({font.PixelHeight, font.Bold, dpi, made});
        return made;
    }

private:
    struct Entry {
        int PixelHeight;
        bool Bold;
        int Dpi;
        HFONT Font;
    };
    std::vector<Entry> fonts_;
    HDC measuring_ = nullptr;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

}  // namespace

// Windows has Tahoma among its own fonts, as a Windows program finds them; the files a program
// keeps for other systems are not needed here.
bool RegisterTahoma(const FaceFiles& /*where*/) {
    if (!tahomaKnown) {
        tahomaKnown = HasFamily(L"Tahoma");
    }
    return tahomaKnown;
}

std::string UiFamily() { return ToUtf8(Family()); }

HFONT FontHandle(const TFont& font, int dpi) { return Fonts().Get(font, dpi); }

int TextWidth(const TFont& font, int dpi, std::wstring_view text) {
    return Fonts().Width(font, dpi, text);
}

}  // namespace ikt::forms

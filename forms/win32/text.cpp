#include "forms/win32/native.h"
#include "runtime/cp1250.h"

namespace ikt::forms {

// Decoded with the program's own table rather than the system's code page 1250, so that every
// byte comes out as on the other back end, an undefined one as U+FFFD.
std::wstring FromWindows1250(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (char c : text) {
        char32_t cp = DecodeCp1250(static_cast<unsigned char>(c)).value_or(0xFFFD);
        out.push_back(static_cast<wchar_t>(cp));
    }
    return out;
}

// File names and the error box's generic title are UTF-8; a malformed sequence becomes U+FFFD.
std::wstring FromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), length);
    return out;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace ikt::forms

/*
 * Converts whole strings between UTF-8 and Windows-1250, one character at a time. Encoding gives
 * up at the first character it can't convert and drops the partial result, while decoding replaces
 * undefined bytes and carries on.
 */
#include "runtime/cp1250.h"

namespace ikt {

std::optional<std::string> Utf8ToCp1250(std::string_view utf8, std::size_t* badOffset) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto step = NextUtf8(utf8, pos);
        auto byte = step ? EncodeCp1250(step->CodePoint) : std::nullopt;
        if (!byte) {
            // Written only on failure; after success the caller's variable is unchanged.
            if (badOffset != nullptr) {
                *badOffset = pos;
            }
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*byte));
        // `step` holds a value here, since without one `byte` would be empty too.
        pos += step->Length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    // A first estimate, not a limit: byte 0x80 becomes three bytes, and the string grows if
    // needed.
    out.reserve(cp1250.size() * 2);
    for (char c : cp1250) {
        AppendUtf8(out, DecodeCp1250(static_cast<unsigned char>(c)).value_or(0xFFFD));
    }
    return out;
}

}  // namespace ikt

#include "forms/qt/native.h"
#include "runtime/cp1250.h"

namespace ikt::forms {

// Decoded with the program's own table rather than a platform codec, so that the result is the
// same on every system whatever codecs its Qt was built with.
QString FromWindows1250(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        char32_t cp = DecodeCp1250(static_cast<unsigned char>(c)).value_or(0xFFFD);
        out.append(QChar(static_cast<char16_t>(cp)));
    }
    return out;
}

}  // namespace ikt::forms

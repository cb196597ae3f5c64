#pragma once

// Windows-1250 (Central European) code page: every text of the program is held in it. These
// helpers turn UTF-8 source text into its bytes, at compile time for literals and at build time
// for the question bank, and back into UTF-8 for developer tools.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ikt {

// Code points of the bytes 0x80 to 0xFF; 0 marks the five bytes the code page leaves undefined.
inline constexpr std::array<char32_t, 128> Cp1250HighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The byte that stands for a code point, if the code page holds it. Control characters other
// than ASCII's are not held (the code page has none in its upper half).
constexpr std::optional<unsigned char> EncodeCp1250(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < Cp1250HighHalf.size(); ++i) {
        if (Cp1250HighHalf[i] != 0 && Cp1250HighHalf[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The code point of a byte; nullopt for the five undefined bytes.
constexpr std::optional<char32_t> DecodeCp1250(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    char32_t codePoint = Cp1250HighHalf[byte - 0x80u];
    if (codePoint == 0) {
        return std::nullopt;
    }
    return codePoint;
}

// One step of UTF-8 decoding: the code point at `pos` and the number of bytes it takes, or
// nullopt for a malformed, overlong or surrogate sequence.
struct Utf8Step {
    char32_t CodePoint;
    std::size_t Length;
};

constexpr std::optional<Utf8Step> NextUtf8(std::string_view text, std::size_t pos) {
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byteAt(pos);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || pos + length > text.size()) {
        return std::nullopt;
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Step{codePoint, length};
}

// UTF-8 to Windows-1250. On failure returns nullopt and sets `badOffset` to the byte offset of
// the first character that is malformed or that the code page cannot hold.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8, std::size_t* badOffset = nullptr);

// Appends a code point (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Windows-1250 to UTF-8; an undefined byte becomes U+FFFD.
std::string Cp1250ToUtf8(std::string_view cp1250);

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char Bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            Bytes[i] = text[i];
        }
    }
};

template <std::size_t N>
struct Cp1250Buffer {
    char Bytes[N]{};
    std::size_t Size = 0;
};

// Fails constant evaluation (and so the build, at the literal's line) on a character that the
// code page cannot hold.
template <std::size_t N>
consteval Cp1250Buffer<N> EncodeLiteral(const Utf8Literal<N>& literal) {
    std::string_view text(literal.Bytes, N - 1);
    Cp1250Buffer<N> out;
    for (std::size_t pos = 0; pos < text.size();) {
        auto step = NextUtf8(text, pos);
        if (!step) {
            throw "malformed UTF-8 in a text literal";
        }
        auto byte = EncodeCp1250(step->CodePoint);
        if (!byte) {
            throw "a character of this text literal is not in Windows-1250";
        }
        out.Bytes[out.Size++] = static_cast<char>(*byte);
        pos += step->Length;
    }
    return out;
}

template <Utf8Literal Text>
inline constexpr auto Cp1250Storage = EncodeLiteral(Text);

}  // namespace detail

// "Következő"_w1250: the Windows-1250 bytes of a UTF-8 source literal, made at compile time.
template <detail::Utf8Literal Text>
constexpr std::string_view operator""_w1250() {
    return {detail::Cp1250Storage<Text>.Bytes, detail::Cp1250Storage<Text>.Size};
}

}  // namespace ikt

/*
 * Checks the conversion between UTF-8 and code page 1250 in both directions, with chosen letters,
 * with single bytes from 1 to 255, with input that must be refused, and with literals converted by
 * the compiler.
 */
#include "runtime/cp1250.h"

#include <gtest/gtest.h>

namespace ikt {
namespace {

struct Letter {
    const char* Utf8;
    unsigned char Byte;
};

// The letters that Latin-1 would get wrong, the typography of the bank, and a plain letter.
constexpr Letter Letters[] = {
    {"ő", 0xF5}, {"ű", 0xFB}, {"„", 0x84}, {"”", 0x94}, {"…", 0x85},
    {"–", 0x96}, {"á", 0xE1}, {"Á", 0xC1}, {"Ő", 0xD5}, {"a", 'a'},
};

TEST(Cp1250, EncodesAndDecodesTheHungarianLetters) {
    for (const Letter& letter : Letters) {
        auto bytes = Utf8ToCp1250(letter.Utf8);
        ASSERT_TRUE(bytes) << letter.Utf8;
        EXPECT_EQ(*bytes, std::string(1, static_cast<char>(letter.Byte))) << letter.Utf8;
        EXPECT_EQ(Cp1250ToUtf8(*bytes), letter.Utf8);
    }
}

TEST(Cp1250, EveryDefinedByteSurvivesTheRoundTrip) {
    for (int byte = 1; byte < 256; ++byte) {
        std::string one(1, static_cast<char>(byte));
        bool defined = DecodeCp1250(static_cast<unsigned char>(byte)).has_value();
        // A byte the code page leaves undefined must not come back as some other byte: its decoded
        // form has to be refused.
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), defined ? std::optional(one) : std::nullopt)
            << byte;
    }
}

TEST(Cp1250, RefusesWhatItCannotHoldAndSaysWhere) {
    struct Case {
        const char* Utf8;
        std::size_t Offset;
    };
    const Case cases[] = {
        {"sz\xC3\xB5r", 2},     // õ, the Latin-1 look-alike of ő
        {"ab\xE2\x86\x92", 2},  // an arrow
        {"a\xC3", 1},           // cut-off sequence
        {"\xC0\xAF", 0},        // overlong "/"
        {"x\xED\xA0\x80", 1},   // surrogate
    };
    for (const Case& c : cases) {
        // No case expects 99, so an offset that was never written fails the comparison. Offsets
        // count bytes: two stand before the õ in the first case.
        std::size_t offset = 99;
        EXPECT_FALSE(Utf8ToCp1250(c.Utf8, &offset)) << c.Utf8;
        EXPECT_EQ(offset, c.Offset) << c.Utf8;
    }
}

TEST(Cp1250, LiteralsAreConvertedAtCompileTime) {
    static_assert("Eltelt idő"_w1250 == "Eltelt id\xF5");
    // Nine letters make nine bytes here, against eleven in UTF-8, where ö and ő take two each.
    static_assert("Következő"_w1250.size() == 9);
    EXPECT_EQ("Letelt az idő"_w1250, "Letelt az id\xF5");
}

}  // namespace
}  // namespace ikt

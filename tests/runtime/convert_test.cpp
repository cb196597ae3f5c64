/*
 * Checks that StrToBool reads decimal numbers, with zero as false, and the words True and False in
 * any letter case, that it refuses other text with an EConvertError, and that IntToStr writes
 * plain digits.
 */
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include "runtime/exceptions.h"

namespace ikt {
namespace {

struct BoolCase {
    const char* Text;
    bool Value;
};

TEST(StrToBool, ReadsNumbersAndTheTwoWordsInAnyCase) {
    // 0.5 must not be cut to 0 before the comparison, and 98765432109876543210, too large for 64
    // bits, must still count as true.
    const BoolCase cases[] = {
        {"True", true}, {"False", false}, {"TRUE", true}, {"false", false},
        {"tRuE", true}, {"1", true},      {"0", false},   {"-1", true},
        {"+2", true},   {"000", false},   {"0.0", false}, {"0.5", true},
        {"1.", true},   {".0", false},    {"-0", false},  {"98765432109876543210", true},
    };
    for (const BoolCase& c : cases) {
        EXPECT_EQ(StrToBool(c.Text), c.Value) << c.Text;
    }
}

TEST(StrToBool, AnythingElseIsAConvertErrorNamingTheText) {
    const char* const texts[] = {"",   "Igen", "yes", " True", "True ",
                                 "1 ", "-",    ".",   "1.2.3", "0x1"};
    for (const char* text : texts) {
        try {
            StrToBool(text);
            // Reached only when nothing was thrown; the loop then goes on.
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid boolean value");
        }
    }
}

TEST(IntToStr, PlainDecimalDigits) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(17), "17");
    EXPECT_EQ(IntToStr(630), "630");
    EXPECT_EQ(IntToStr(-5), "-5");
}

}  // namespace
}  // namespace ikt

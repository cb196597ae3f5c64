#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ikt {

// A decimal number gives true unless it is zero; otherwise "True" or "False" in any letter case.
// Anything else, the empty text included, throws EConvertError.
bool StrToBool(std::string_view text);

// Plain decimal digits, with a minus sign only for negative numbers: "0", "17", "630".
std::string IntToStr(std::int32_t value);

}  // namespace ikt

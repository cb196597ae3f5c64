#pragma once

#include <QString>
#include <string_view>

namespace ikt::forms {

// Every text the program shows is Windows-1250 bytes; this is the one place that turns them into
// what Qt draws.
QString FromWindows1250(std::string_view text);

}  // namespace ikt::forms

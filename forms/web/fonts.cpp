#include "forms/fonts.h"

#include "forms/web/dom.h"

namespace ikt::forms {

// The site serves both faces as web fonts (site.css); they are loaded here, before the first
// window is measured. No files are needed.
bool RegisterTahoma(const FaceFiles& /*where*/) { return native::dom::LoadFonts(); }

std::string UiFamily() { return "Tahoma"; }

}  // namespace ikt::forms

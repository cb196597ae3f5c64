#pragma once

#include <cstdint>

namespace ikt::forms {

// A colour as the form layer names it: a fixed RGB value, or one of the system's colours, which
// the back end looks up at the moment of use.
class TColor {
public:
    enum class SystemColor : std::uint8_t { None, Window, WindowText, BtnFace };

    constexpr static TColor Rgb(int r, int g, int b) { return TColor(r, g, b, SystemColor::None); }
    constexpr static TColor Of(SystemColor which) { return TColor(0, 0, 0, which); }

    constexpr SystemColor Which() const { return which_; }
    constexpr int Red() const { return r_; }
    constexpr int Green() const { return g_; }
    constexpr int Blue() const { return b_; }
    constexpr bool operator==(const TColor&) const = default;

private:
    constexpr TColor(int r, int g, int b, SystemColor which) : r_(r), g_(g), b_(b), which_(which) {}

    int r_, g_, b_;
    SystemColor which_;
};

inline constexpr TColor clSkyBlue = TColor::Rgb(166, 202, 240);
inline constexpr TColor clLime = TColor::Rgb(0, 255, 0);
inline constexpr TColor clRed = TColor::Rgb(255, 0, 0);
inline constexpr TColor clYellow = TColor::Rgb(255, 255, 0);
inline constexpr TColor clBlue = TColor::Rgb(0, 0, 255);
inline constexpr TColor clWindow = TColor::Of(TColor::SystemColor::Window);
inline constexpr TColor clWindowText = TColor::Of(TColor::SystemColor::WindowText);
inline constexpr TColor clBtnFace = TColor::Of(TColor::SystemColor::BtnFace);

}  // namespace ikt::forms

#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace ikt::forms {

// A colour as the form layer names it: a fixed RGB value, or one of the system's colours, which
// the application's palette supplies at the moment of use (never a control's own palette, which
// may hold a colour set earlier).
class TColor {
public:
    constexpr static TColor Rgb(int r, int g, int b) { return TColor(r, g, b); }
    constexpr static TColor System(QPalette::ColorRole role) { return TColor(role); }

    QColor ToQColor() const {
        return system_ ? QGuiApplication::palette().color(QPalette::Active, role_)
                       : QColor(r_, g_, b_);
    }
    constexpr bool operator==(const TColor&) const = default;

private:
    constexpr TColor(int r, int g, int b) : r_(r), g_(g), b_(b) {}
    constexpr explicit TColor(QPalette::ColorRole role) : system_(true), role_(role) {}

    bool system_ = false;
    QPalette::ColorRole role_ = QPalette::NoRole;
    int r_ = 0, g_ = 0, b_ = 0;
};

inline constexpr TColor clSkyBlue = TColor::Rgb(166, 202, 240);
inline constexpr TColor clLime = TColor::Rgb(0, 255, 0);
inline constexpr TColor clRed = TColor::Rgb(255, 0, 0);
inline constexpr TColor clYellow = TColor::Rgb(255, 255, 0);
inline constexpr TColor clBlue = TColor::Rgb(0, 0, 255);
inline constexpr TColor clWindow = TColor::System(QPalette::Base);
inline constexpr TColor clWindowText = TColor::System(QPalette::WindowText);
inline constexpr TColor clBtnFace = TColor::System(QPalette::Button);

// Gives one role of a control's palette a colour, leaving the others as they are.
inline void SetPaletteColor(QWidget& control, QPalette::ColorRole role, TColor color) {
    QPalette palette = control.palette();
    palette.setColor(role, color.ToQColor());
    control.setPalette(palette);
}

}  // namespace ikt::forms

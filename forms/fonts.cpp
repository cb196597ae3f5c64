/*
 * Chooses the family the controls are drawn in and builds fonts from it. RegisterTahoma must run
 * before the first UiFamily or UiFont call, because the family is picked once and kept until the
 * program ends.
 */
#include "forms/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ikt::forms {

namespace {

constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Narrower than Tahoma, so that fixed-size buttons and radio buttons show their captions whole.
constexpr const char* FallbackFamilies[] = {"Liberation Sans Narrow", "DejaVu Sans Condensed"};

bool HasFamily(const QString& family) { return QFontDatabase::families().contains(family); }

}  // namespace

bool RegisterTahoma() {
    if (HasFamily(QStringLiteral("Tahoma"))) {
        return true;
    }
    // A file that fails to load is passed over; only the family check afterwards decides the
    // result.
    for (const char* file : TahomaFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    return HasFamily(QStringLiteral("Tahoma"));
}

QString UiFamily() {
    static const QString family = [] {
        if (HasFamily(QStringLiteral("Tahoma"))) {
            return QStringLiteral("Tahoma");
        }
        for (const char* candidate : FallbackFamilies) {
            if (HasFamily(QString::fromLatin1(candidate))) {
                return QString::fromLatin1(candidate);
            }
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

QFont UiFont(int pixelSize, bool bold) {
    QFont font(UiFamily());
    // Pixels rather than points, so the screen's logical DPI plays no part in the size.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace ikt::forms

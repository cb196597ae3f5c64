#include <QFile>
#include <QFontDatabase>

#include "forms/qt/native.h"

namespace ikt::forms {

namespace {

constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Narrower than Tahoma, so that fixed-size buttons and radio buttons show their captions whole.
constexpr const char* FallbackFamilies[] = {"Liberation Sans Narrow", "DejaVu Sans Condensed"};

bool tahomaRegistered = false;

}  // namespace

// Adds the files directly: asking the font database what it holds first would make it list
// every face of the system, which costs more than the rest of building both windows.
bool RegisterTahoma() {
    for (const char* file : TahomaFiles) {
        QString path = QString::fromLatin1(file);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
            tahomaRegistered = true;
        }
    }
    return tahomaRegistered || QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
}

namespace {

QString Family() {
    static const QString family = [] {
        if (tahomaRegistered || QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
            return QStringLiteral("Tahoma");
        }
        for (const char* candidate : FallbackFamilies) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) {
                return QString::fromLatin1(candidate);
            }
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

}  // namespace

std::string UiFamily() { return Family().toStdString(); }

QFont ToQFont(const TFont& font) {
    QFont qfont(Family());
    qfont.setPixelSize(font.PixelHeight);
    qfont.setBold(font.Bold);
    return qfont;
}

bool DrawsBoldTwice(const QFont& font) {
    return font.bold() && tahomaRegistered && font.family() == QStringLiteral("Tahoma");
}

}  // namespace ikt::forms

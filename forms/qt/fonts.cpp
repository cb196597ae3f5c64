#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <cstring>
#include <system_error>
#include <thread>

#include "forms/qt/native.h"

namespace ikt::forms {

namespace {

// Narrower than Tahoma, so that fixed-size buttons and radio buttons show their captions whole.
constexpr const char* FallbackFamilies[] = {"Liberation Sans Narrow", "DejaVu Sans Condensed"};

bool tahomaRegistered = false;

// fontconfig's start, while the toolkit starts.
std::jthread fontconfigStart;

// A relative folder is the program file's folder's.
QByteArray FontFolder(const std::string& folder) {
    const QString path = QString::fromStdString(folder);
    return QFile::encodeName(
        QDir::cleanPath(QDir::isAbsolutePath(path)
                            ? path
                            : QCoreApplication::applicationDirPath() + QLatin1Char('/') + path));
}

// Whether the faces added for this process hold Tahoma both regular and bold.
bool ProcessFacesHoldTahoma() {
    const FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetApplication);
    bool regular = false;
    bool bold = false;
    for (int i = 0; faces != nullptr && i < faces->nfont; ++i) {
        FcChar8* family = nullptr;
        int weight = 0;
        if (FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(family), "Tahoma") == 0 &&
            FcPatternGetInteger(faces->fonts[i], FC_WEIGHT, 0, &weight) == FcResultMatch) {
            (weight >= FC_WEIGHT_BOLD ? bold : regular) = true;
        }
    }
    return regular && bold;
}

// Adds the program's font folder through fontconfig, which keeps what it read of a folder in its
// cache: a start then reads two cached records instead of parsing both files. A folder that does
// not give both faces is taken back, so that only the files added instead give Tahoma.
bool AddFontFolder(const std::string& where) {
    if (where.empty()) {
        return false;
    }
    const QByteArray folder = FontFolder(where);
    if (!QFileInfo(QFile::decodeName(folder)).isDir() ||
        !FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.constData()))) {
        return false;
    }
    if (!ProcessFacesHoldTahoma()) {
        FcConfigAppFontClear(nullptr);
        return false;
    }
    return true;
}

}  // namespace

void StartFontconfig() {
    try {
        fontconfigStart = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Without a thread of its own, fontconfig starts when the faces are first needed.
    }
}

// Asking the font database what it holds first would make it list every face of the system,
// which costs more than the rest of building both windows; so the faces are added without asking:
// the program's font folder where it gives both, else the files themselves (a test program has
// no such folder).
bool RegisterTahoma(const FaceFiles& where) {
    if (fontconfigStart.joinable()) {
        fontconfigStart.join();
    }
    tahomaRegistered = AddFontFolder(where.Folder);
    if (!tahomaRegistered) {
        for (const std::string& file : where.Files) {
            QString path = QString::fromStdString(file);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                tahomaRegistered = true;
            }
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

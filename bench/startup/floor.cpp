// The start-up floor: a bare Qt Widgets program with the quiz's two windows, the same kinds and
// number of controls and the same font set-up, that shows its dialog modally before its main
// window and does nothing else. Measured beside ikt-kviz, it leaves only the quiz's own cost.
// FLOOR_NO_FONTS=1 leaves the font set-up out, to measure that on its own.

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

bool withFonts = true;

QFont Face(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <typename W>
W* Place(QWidget* parent, int x, int y, int w, int h, const char* text, int pixels,
         bool bold = false) {
    auto* widget = new W(parent);
    widget->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QPlainTextEdit, W>) {
        widget->setPlainText(QString::fromUtf8(text));
    } else if constexpr (!std::is_same_v<W, QFrame>) {
        widget->setText(QString::fromUtf8(text));
    }
    if (withFonts) {
        widget->setFont(Face(pixels, bold));
    }
    return widget;
}

class Notice : public QDialog {
public:
    Notice() {
        setGeometry(293, 269, 440, 144);
        Place<QPlainTextEdit>(this, 8, 8, 417, 89, "Látogass el a\n\nNézz be a", 21);
        Place<QPushButton>(this, 136, 112, 137, 25, "OK", 16);
    }
};

class Main : public QWidget {
public:
    Main() {
        setGeometry(110, 77, 853, 541);
        for (int i = 0; i < 10; ++i) {
            Place<QLabel>(this, 700, 20 + 20 * i, 80, 19, "Label", 16, true);
        }
        for (int i = 0; i < 5; ++i) {
            Place<QPlainTextEdit>(this, 57, 8 + 81 * i, 608, 75, "Memo", 13);
        }
        for (int i = 0; i < 7; ++i) {
            Place<QRadioButton>(this, 102 + 250 * (i / 3), 441 + 32 * (i % 3), 113, 17, "M1", 13);
        }
        for (int i = 0; i < 4; ++i) {
            Place<QCheckBox>(this, 19, 143 + 80 * i, 17, 17, "", 13);
        }
        for (int i = 0; i < 4; ++i) {
            Place<QPushButton>(this, 684 + 20 * i, 503, 75, 25, "Gomb", 13);
        }
        auto* panel = Place<QFrame>(this, 715, 380, 100, 81, "", 13);
        Place<QRadioButton>(panel, 16, 9, 65, 17, "Sorban", 13);
        Place<QRadioButton>(panel, 16, 48, 73, 17, "Véletlen", 13);
        new QTimer(this);
        new QTimer(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (!shown_) {
            shown_ = true;
            notice_.exec();
        }
    }

private:
    Notice notice_;
    bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    withFonts = !qEnvironmentVariableIsSet("FLOOR_NO_FONTS");
    if (withFonts) {
        // As the program adds Tahoma: the build tree's font folder through fontconfig's cache.
        const QByteArray folder =
            QFile::encodeName(application.applicationDirPath() + "/../share/ikt-kviz/fonts");
        FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.constData()));
    }
    Main window;
    window.show();
    return application.exec();
}

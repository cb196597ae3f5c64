// What the Qt back end does beyond the shared declarations' promises: the decoding of the texts,
// work put off until a window is shown, the bold captions' ink, the toolkit's own paths of input
// and its translated texts.

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <QTimer>
#include <memory>
#include "forms/application.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/qt/native.h"
#include "forms/radio_button.h"
#include "forms/timer.h"
#include "runtime/exceptions.h"
#include "tests/support/message_boxes.h"

namespace ikt::forms {
namespace {

using ikt::testing::MessageBoxes;

// The Qt widget behind a control, to drive it as a user would.
template <typename Control>
auto* Q(Control& control) {
    return QtWidget(&control);
}

TEST(FromWindows1250, ShowsTheHungarianLettersAndMarks) {
    EXPECT_EQ(FromWindows1250("\xF5\xFB\xD5\xDB"), QString::fromUtf8("őűŐŰ"));
    EXPECT_EQ(FromWindows1250("\x84id\xE9z\x94 \x85 \x96"), QString::fromUtf8("„idéz” … –"));
}

TEST(Memo, ShowsMarkupAsTextAndTakesTheFocusThoughReadOnly) {
    TForm form;
    TMemo memo(&form);
    memo.AppendLine("KerdesM");
    memo.ClearLines();
    memo.AppendLine("Mit jelent a <b> jel?");
    EXPECT_EQ(memo.Lines(), "Mit jelent a <b> jel?\n");
    form.Show();
    EXPECT_TRUE(Q(memo)->toPlainText().startsWith(QStringLiteral("Mit jelent a <b> jel?")));
    EXPECT_TRUE(Q(memo)->isReadOnly());
    EXPECT_EQ(Q(memo)->focusPolicy(), Qt::StrongFocus);
    memo.ClearLines();
    memo.AppendLine("Shown at once");
    EXPECT_EQ(Q(memo)->toPlainText(), QStringLiteral("Shown at once\n"));
}

TEST(Label, WaitsForItsFormToBeShownBeforeMeasuringItsText) {
    TForm form;
    TLabel label(&form);
    label.SetBounds(700, 40, 10, 19);
    label.SetCaption("Helyes valaszok:");
    EXPECT_EQ(label.Width(), 10);
    bool measuredDuringOnShow = true;
    form.OnShow = [&] { measuredDuringOnShow = label.Width() != 10; };
    form.Show();
    EXPECT_FALSE(measuredDuringOnShow);
    EXPECT_EQ(label.Width(), Q(label)->fontMetrics().horizontalAdvance(Q(label)->text()));
}

// Laying out a memo's text loads its face: a hidden form's memo keeps its font for the show, and
// lays out in it then, whether the font is its own or its form's; shown, it takes a font at once.
TEST(Memo, LaysOutInItsFontOnceItsFormIsShown) {
    TForm form;
    form.SetFont(UiFont(11));
    TMemo own(&form), inherited(&form);
    own.SetFont(UiFont(21));
    own.AppendLine("Figyelem");
    inherited.AppendLine("Figyelem");
    EXPECT_NE(Q(own)->document()->defaultFont().pixelSize(), 21);
    EXPECT_NE(Q(inherited)->document()->defaultFont().pixelSize(), 11);
    form.Show();
    EXPECT_EQ(Q(own)->document()->defaultFont(), ToQFont(UiFont(21)));
    EXPECT_EQ(Q(inherited)->document()->defaultFont(), ToQFont(UiFont(11)));
    own.SetFont(UiFont(13, true));
    EXPECT_EQ(Q(own)->document()->defaultFont(), ToQFont(UiFont(13, true)));
    EXPECT_EQ(Q(own)->toPlainText(), QStringLiteral("Figyelem\n"));
}

// How many pixels of a control are dark: the ink of its caption and frame.
int Ink(TControl& control) {
    QImage image = QtWidget(&control)->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// A bold caption is visibly heavier than the regular face at the same size (as heavy as a bold
// face meant for the screen, a third as much ink again or more) and keeps the bold face's widths.
TEST(Fonts, BoldCaptionsLookBoldAndKeepTheirWidths) {
    if (UiFamily() != "Tahoma") {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    TForm form;
    form.SetClientSize(300, 200);
    TLabel regular(&form), bold(&form);
    regular.SetBounds(0, 0, 10, 19);
    bold.SetBounds(0, 30, 10, 19);
    regular.SetFont(UiFont(16));
    bold.SetFont(UiFont(16, true));
    TButton plain(&form), heavy(&form), empty(&form);
    for (TButton* button : {&plain, &heavy, &empty}) {
        button->SetBounds(0, 60, 100, 55);
    }
    plain.SetFont(UiFont(16));
    heavy.SetFont(UiFont(16, true));
    form.Show();
    for (const char* caption : {"m\xE1sodperc", "perc", "Eltelt id\xF5"}) {
        regular.SetCaption(caption);
        bold.SetCaption(caption);
        EXPECT_GE(Ink(bold), Ink(regular) * 13 / 10) << caption;
        // The ink stays inside the width the label sizes itself to.
        QImage image = Q(bold)->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_GE(qGray(image.pixel(image.width() - 1, y)), 128) << caption;
        }
    }
    bold.SetCaption("m\xE1sodperc");
    EXPECT_EQ(bold.Width(), 88);
    bold.SetCaption("perc");
    EXPECT_LE(bold.Width(), 35);
    plain.SetCaption("START");
    heavy.SetCaption("START");
    const int frame = Ink(empty);
    EXPECT_GE(Ink(heavy) - frame, (Ink(plain) - frame) * 13 / 10);
}

// An object whose own event handling throws, outside every handler of the form layer.
class Throwing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw Exception("Elkapva");
        }
        return QObject::event(event);
    }
};

TEST(ErrorReport, WhatEscapesAnyEventIsCaughtByTheApplicationObject) {
    MessageBoxes boxes;
    Throwing target;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&target, &event);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Elkapva."));
}

// While a form is shown modally the other forms take no input of any kind: clicks, keys, the
// context menu. The events go straight to their controls here, past the toolkit's own modality.
TEST(Form, WhileAFormIsShownModallyTheOthersTakeNoInput) {
    TForm main;
    main.SetClientSize(300, 200);
    TButton button(&main);
    button.SetBounds(0, 0, 80, 25);
    TCheckBox tick(&main);
    tick.SetBounds(0, 40, 17, 17);
    TMemo memo(&main);
    memo.SetBounds(0, 80, 200, 60);
    main.Show();
    QApplication::setActiveWindow(Q(main));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(main)));
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    TForm notice;
    bool menuShown = true, ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        QTest::mouseClick(Q(button), Qt::LeftButton);
        QTest::mouseClick(Q(tick), Qt::LeftButton);
        QTest::keyClick(Q(tick), Qt::Key_Space);
        QTest::mouseClick(Q(memo)->viewport(), Qt::RightButton);
        QContextMenuEvent menuRequest(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      Q(memo)->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Q(memo)->viewport(), &menuRequest);
        menuShown = QApplication::activePopupWidget() != nullptr;
        notice.Close();
    });
    notice.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(Application->ModalForm(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Q(main); }, 2000))
        << "the form is not active again";
    QTest::mouseClick(Q(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the form takes input again once the modal one is closed";
}

// The texts the toolkit draws itself are Hungarian too.
TEST(Translation, AMemosOwnMenuIsInHungarian) {
    TForm form;
    TMemo memo(&form);
    std::unique_ptr<QMenu> menu(Q(memo)->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // The shortcut follows a tab.
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Másolás"))) << texts.join(u',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Copy"))) << texts.join(u',').toStdString();
}

}  // namespace
}  // namespace ikt::forms

// What the Qt back end does beyond the shared declarations' promises: the decoding of the texts,
// work put off until a window is shown, the bold captions' ink, the toolkit's own paths of input
// and its translated texts, the menu of a memo and where assistive tools find the groups.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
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
#include "tests/forms/qt/message_boxes.h"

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

// A control out of use shows it: its caption is drawn in the system's greyed text, whatever
// colour its font asks for while it is in use.
TEST(Fonts, ADisabledControlsCaptionIsGreyed) {
    TForm form;
    form.SetClientSize(300, 100);
    TButton button(&form);
    button.SetBounds(0, 0, 100, 30);
    button.SetFont(UiFont(13));
    button.SetCaption("K\xF6vetkez\xF5");
    form.Show();
    const int inUse = Ink(button);
    button.SetEnabled(false);
    EXPECT_LT(Ink(button), inUse / 2) << "the caption is drawn as dark as in use";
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

// The context menu a memo brings up on a right click, its items' texts; empty if none came up.
QStringList MenuOf(TMemo& memo) {
    QWidget* area = Q(memo)->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            area->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(area, &event);
    QStringList items;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items.append(action->text());
            }
        }
        menu->close();
    }
    return items;
}

// A memo in a form shown modally offers the same menu of a read-only text (copy, select all) as
// one in a form of its own.
TEST(Memo, OffersTheSameContextMenuInAFormShownModally) {
    TForm main;
    main.SetClientSize(300, 200);
    TMemo memo(&main);
    memo.SetBounds(0, 0, 200, 60);
    memo.AppendLine("K\xE9rd\xE9s");
    main.Show();
    QApplication::setActiveWindow(Q(main));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(main)));
    const QStringList outside = MenuOf(memo);
    TForm notice;
    notice.SetClientSize(200, 100);
    TMemo inside(&notice);
    inside.SetBounds(0, 0, 150, 60);
    inside.AppendLine("OK");
    QStringList modal;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        QApplication::setActiveWindow(Q(notice));
        modal = MenuOf(inside);
        notice.Close();
    });
    notice.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(outside.isEmpty());
    EXPECT_EQ(modal, outside);
}

QAccessibleInterface* Face(TControl& control) {
    return QAccessible::queryAccessibleInterface(QtWidget(&control));
}

// Where assistive tools find the groups and the notifications in the tree: a form's own radio
// group is an object among the form's children holding its buttons in order, a panel is the
// group of its buttons, and the form's notification object stands among its children, hidden
// until something is told.
TEST(Accessibility, GroupsAndTheNotificationStandInTheFormsTree) {
    TForm form;
    form.SetClientSize(300, 200);
    form.SetRadioGroupName("T\xE9mak\xF6r");
    TRadioButton first(&form), second(&form);
    first.SetBounds(0, 0, 100, 17);
    second.SetBounds(0, 30, 100, 17);
    TPanel panel(&form);
    panel.SetBounds(150, 0, 100, 81);
    panel.SetRadioGroupName("Sorrend");
    TRadioButton inPanel(&panel);
    inPanel.SetBounds(10, 10, 80, 17);
    form.Show();
    QAccessibleInterface* window = Face(form);
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* group = Face(second)->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->parent(), window);
    EXPECT_GE(window->indexOfChild(group), 0);
    EXPECT_EQ(group->child(1), Face(second));
    EXPECT_EQ(Face(inPanel)->parent(), Face(panel));
    QAccessibleInterface* notification = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Notification) {
            notification = window->child(i);
        }
    }
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(notification->state().invisible) << "nothing is told yet";
    form.Announce("Start");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return notification->text(QAccessible::Name) == QStringLiteral("Start"); }, 1000));
    EXPECT_FALSE(notification->state().invisible);
}

}  // namespace
}  // namespace ikt::forms

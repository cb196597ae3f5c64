#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "forms/application.h"
#include "forms/fonts.h"
#include "tests/ui/program_fixture.h"
#include "ui/ZELK_IT.h"
#include "ui/main_window_layout.h"

namespace ikt {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The main window as the program creates it, on screen and active after the first notice.
class MainWindow : public testing::ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }

    static QWidget* Named(std::string_view name) {
        return QtWidget(Form1)->findChild<QWidget*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static void Click(const forms::TControl* control) { Click(QtWidget(control)); }
    // What a click in the rectangle shared by Evaluate and Next lands on.
    static QWidget* InSharedRectangle() { return QtWidget(Form1)->childAt(802, 515); }
    static QColor Base(forms::TMemo* memo) {
        return QtWidget(memo)->palette().color(QPalette::Base);
    }
    static QString FocusName() { return QApplication::focusWidget()->objectName(); }
};

TEST_F(MainWindow, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const ControlLayout& row : MainWindowLayout()) {
        QWidget* widget = Named(row.Name);
        ASSERT_NE(widget, nullptr) << row.Name;
        EXPECT_EQ(widget->parentWidget(), row.OnPanel ? QtWidget(Form1->Panel1) : QtWidget(Form1))
            << row.Name;
        EXPECT_EQ(widget->x(), row.Left) << row.Name;
        EXPECT_EQ(widget->y(), row.Top) << row.Name;
        EXPECT_EQ(widget->height(), row.Height) << row.Name;
        // A label's width follows its text; the others keep theirs.
        if (qobject_cast<QLabel*>(widget) == nullptr) {
            EXPECT_EQ(widget->width(), row.Width) << row.Name;
        }
        EXPECT_EQ(widget->font().pixelSize(), row.FontPixels) << row.Name;
        EXPECT_EQ(widget->font().bold(), row.Bold) << row.Name;
    }
    EXPECT_EQ(QtWidget(Form1)->size(), QSize(853, 541));
    EXPECT_EQ(QtWidget(Form1)->windowTitle(), Utf8("ZELK IKT alapismeretek"));
    EXPECT_EQ(QtWidget(Form1)->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(QtWidget(Form1->Panel1)->palette().color(QPalette::Window),
              QtWidget(Form1)->palette().color(QPalette::Button));
}

TEST_F(MainWindow, WithTahomaTheLabelsThatKeepTheirTextKeepTheirLaidOutWidth) {
    if (forms::UiFamily() != "Tahoma") {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    for (forms::TLabel* label : {Form1->Label1, Form1->Label5, Form1->Label7, Form1->Label9}) {
        for (const ControlLayout& row : MainWindowLayout()) {
            if (row.Name == label->Name()) {
                EXPECT_EQ(label->Width(), row.Width) << row.Name;
            }
        }
    }
}

TEST_F(MainWindow, StartsWaitingWithEmptyMemosAndZeroCounters) {
    EXPECT_TRUE(QtWidget(Form1->RadioButton9)->isChecked());
    EXPECT_TRUE(QtWidget(Form1->RadioButton8)->isChecked());
    EXPECT_FALSE(QtWidget(Form1->RadioButton7)->isChecked());
    for (forms::TMemo* memo :
         {Form1->KerdesM, Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM, Form1->DvalaszM}) {
        EXPECT_EQ(memo->Lines(), "\n") << memo->Name();
    }
    for (forms::TLabel* label :
         {Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label6, Form1->Label10}) {
        EXPECT_EQ(label->Caption(), "0") << label->Name();
    }
    EXPECT_EQ(QtWidget(Form1->Label8)->text(), Utf8("Eltelt idő"));
    EXPECT_EQ(QtWidget(Form1->Button4)->text(), QStringLiteral("START"));
    EXPECT_EQ(InSharedRectangle(), QtWidget(Form1->Button2));
    EXPECT_EQ(QtWidget(Form1->Button2)->text(), Utf8("Következő"));
    EXPECT_FALSE(QtWidget(Form1->Button2)->isEnabled());
    EXPECT_FALSE(QtWidget(Form1->Button3)->isEnabled());
    EXPECT_FALSE(QtWidget(Form1->Button1)->isVisible());
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer2->Enabled());
    EXPECT_EQ(FocusName(), QStringLiteral("KerdesM"));
}

TEST_F(MainWindow, EvaluateAndNextShareOneRectangle) {
    Click(Form1->Button4);
    EXPECT_EQ(InSharedRectangle(), QtWidget(Form1->Button1));
    EXPECT_EQ(QtWidget(Form1->Button1)->text(), Utf8("Értékel"));
    Click(InSharedRectangle());  // Értékel
    EXPECT_EQ(InSharedRectangle(), QtWidget(Form1->Button2));
    Click(InSharedRectangle());  // Következő
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("2"));
    EXPECT_EQ(InSharedRectangle(), QtWidget(Form1->Button1));
    Click(InSharedRectangle());
    Click(Form1->Button3);  // Vissza
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("1"));
    EXPECT_EQ(InSharedRectangle(), QtWidget(Form1->Button1));
}

TEST_F(MainWindow, NextCanBePressedFromTheKeyboardWhileEvaluateCoversIt) {
    Click(Form1->Button4);
    ASSERT_TRUE(QtWidget(Form1->Button1)->isVisible());
    QtWidget(Form1->Button2)->setFocus();
    QTest::keyClick(QtWidget(Form1->Button2), Qt::Key_Space);
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("2"));
    EXPECT_EQ(QtWidget(Form1->Label4)->text(), QStringLiteral("2"));
    EXPECT_EQ(QtWidget(Form1->Label2)->text(), QStringLiteral("0"));
}

std::vector<QString> TabCycle() {
    std::vector<QString> names = {QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == names.front()) {
            break;
        }
        names.push_back(QApplication::focusWidget()->objectName());
    }
    return names;
}

std::vector<QString> Names(std::initializer_list<const char*> names) {
    std::vector<QString> out;
    for (const char* name : names) {
        out.push_back(QString::fromLatin1(name));
    }
    return out;
}

TEST_F(MainWindow, TabVisitsTheControlsByTabOrderPassingHiddenDisabledAndUnchecked) {
    EXPECT_EQ(TabCycle(),
              Names({"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM", "CheckA", "CheckB",
                     "CheckC", "CheckD", "Button4", "RadioButton8", "RadioButton9"}));
    Click(Form1->Button4);
    Click(Form1->RadioButton7);
    QtWidget(Form1->KerdesM)->setFocus();
    EXPECT_EQ(TabCycle(), Names({"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM",
                                 "CheckA", "CheckB", "CheckC", "CheckD", "Button1", "Button2",
                                 "Button3", "Button4", "RadioButton7", "RadioButton9"}));
}

TEST_F(MainWindow, TheCheckedTopicSelectorDoesNothingAnotherResetsOntoItsTopic) {
    Click(Form1->Button4);
    Click(Form1->Button2);
    Click(Form1->RadioButton9);
    EXPECT_EQ(QtWidget(Form1->Label4)->text(), QStringLiteral("2"));
    EXPECT_EQ(QtWidget(Form1->Button4)->text(), Utf8("Nulláz"));
    Click(Form1->RadioButton3);
    EXPECT_TRUE(QtWidget(Form1->RadioButton3)->isChecked());
    EXPECT_FALSE(QtWidget(Form1->RadioButton9)->isChecked());
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("240"));
    EXPECT_EQ(QtWidget(Form1->Label4)->text(), QStringLiteral("0"));
    EXPECT_EQ(QtWidget(Form1->Button4)->text(), QStringLiteral("Start"));
    EXPECT_FALSE(Form1->Timer1->Enabled());
    Click(Form1->Button4);
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("241"));
}

TEST_F(MainWindow, EvaluationColoursTheAnswersButNeverTheQuestion) {
    const QColor window = Base(Form1->KerdesM);
    Click(Form1->Button4);
    std::array<forms::TMemo*, 4> memos = {Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM,
                                          Form1->DvalaszM};
    std::array<forms::TCheckBox*, 4> checks = {Form1->CheckA, Form1->CheckB, Form1->CheckC,
                                               Form1->CheckD};
    Click(checks[0]);
    Click(InSharedRectangle());
    for (std::size_t c = 0; c < 4; ++c) {
        bool correct = Bank.AnswerFlag()[1][c + 1] == "True";
        bool right = correct == checks[c]->Checked();
        EXPECT_EQ(Base(memos[c]), right ? QColor(0, 255, 0) : QColor(255, 0, 0)) << c;
    }
    EXPECT_EQ(Base(Form1->KerdesM), window);
    Click(InSharedRectangle());  // Következő
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(Base(memos[c]), window) << c;
        EXPECT_FALSE(checks[c]->Checked()) << c;
    }
}

TEST_F(MainWindow, TheClockCaptionTurnsRedAtTheLimitAndBackOnReset) {
    Click(Form1->Button4);
    for (int tick = 0; tick < 2700; ++tick) {
        Form1->Timer1Timer();
    }
    EXPECT_EQ(QtWidget(Form1->Label8)->text(), Utf8("Letelt az idő"));
    EXPECT_EQ(QtWidget(Form1->Label8)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(
        QtWidget(Form1->Label8)->width(),
        QtWidget(Form1->Label8)->fontMetrics().horizontalAdvance(QtWidget(Form1->Label8)->text()));
    EXPECT_EQ(QtWidget(Form1->Label10)->text(), QStringLiteral("45"));
    EXPECT_FALSE(Form1->Timer1->Enabled());
    Click(Form1->Button4);  // Nulláz
    EXPECT_EQ(QtWidget(Form1->Label8)->text(), Utf8("Eltelt idő"));
    EXPECT_EQ(QtWidget(Form1->Label8)->palette().color(QPalette::Window), QColor(166, 202, 240));
}

TEST_F(MainWindow, HungarianLettersShowAsSuch) {
    EXPECT_EQ(QtWidget(Form1->RadioButton6)->text(), Utf8("M1.6 A szerzői jog és a törvény"));
    // The first question of the bank whose text holds ű.
    int slot = 1;
    while (Bank.QuestionText()[static_cast<std::size_t>(slot)].find('\xFB') == std::string::npos) {
        ++slot;
    }
    Click(Form1->Button4);
    while (QtWidget(Form1->Label3)->text().toInt() < slot) {
        Click(Form1->Button2);
    }
    EXPECT_NE(Form1->KerdesM->Lines().find('\xFB'), std::string::npos);
    EXPECT_TRUE(forms::FromWindows1250(Form1->KerdesM->Lines()).contains(QChar(u'ű')));
}

// Controls keep their laid-out sizes, so with whatever face the layer resolved every caption
// must fit its control. Run once with Tahoma and once without it.
TEST(Captions, FitTheirControlsWithTheResolvedFace) {
    forms::Application->CreateForm(Form1);
    // The main window alone, as it is shown.
    Form1->OnShow = nullptr;
    Form1->Show();
    for (const ControlLayout& row : MainWindowLayout()) {
        QWidget* widget = QtWidget(Form1)->findChild<QWidget*>(
            QString::fromLatin1(row.Name.data(), static_cast<qsizetype>(row.Name.size())));
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->text().isEmpty()) {
            int text = button->fontMetrics().horizontalAdvance(button->text());
            QStyle* style = button->style();
            int needed =
                dynamic_cast<QPushButton*>(button) != nullptr
                    ? text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                    : text +
                          style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            EXPECT_LE(needed, row.Width) << row.Name << " in " << forms::UiFamily();
        }
    }
    // A label grows to the right: it must stay inside the window.
    for (forms::TLabel* label : {Form1->Label1, Form1->Label7, Form1->Label8}) {
        QLabel* shown = QtWidget(label);
        EXPECT_LE(shown->x() + shown->fontMetrics().horizontalAdvance(shown->text()), 853)
            << label->Name();
    }
    if (qEnvironmentVariableIsSet("IKT_TEST_WITHOUT_TAHOMA")) {
        EXPECT_NE(QFontInfo(QtWidget(Form1->Label1)->font()).family(), QStringLiteral("Tahoma"));
    } else {
        EXPECT_EQ(QFontInfo(QtWidget(Form1->Label1)->font()).family(), QStringLiteral("Tahoma"));
    }
}

}  // namespace
}  // namespace ikt

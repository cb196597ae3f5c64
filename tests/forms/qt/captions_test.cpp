// The program's main window on the Qt back end: with whatever face the back end resolved, every
// caption fits the control it was laid out for. Run once with Tahoma and once without it.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFontInfo>
#include <QPushButton>
#include <QStyle>

#include "forms/application.h"
#include "forms/fonts.h"
#include "forms/qt/native.h"
#include "ui/ZELK_IT.h"
#include "ui/main_window_layout.h"

namespace ikt {
namespace {

// Controls keep their laid-out sizes, so a caption must fit in the room the style leaves it.
TEST(Captions, FitTheirControlsWithTheResolvedFace) {
    forms::Application->CreateForm(Form1);
    // The main window alone, as it is shown.
    Form1->OnShow = nullptr;
    Form1->Show();
    for (const ControlLayout& row : MainWindowLayout()) {
        QWidget* widget = forms::QtWidget(Form1)->findChild<QWidget*>(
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
        QLabel* shown = forms::QtWidget(label);
        EXPECT_LE(shown->x() + shown->fontMetrics().horizontalAdvance(shown->text()), 853)
            << label->Name();
    }
    const QString family = QFontInfo(forms::QtWidget(Form1->Label1)->font()).family();
    if (qEnvironmentVariableIsSet("IKT_TEST_WITHOUT_TAHOMA")) {
        EXPECT_NE(family, QStringLiteral("Tahoma"));
    } else {
        EXPECT_EQ(family, QStringLiteral("Tahoma"));
    }
    delete Form1;
    Form1 = nullptr;
}

}  // namespace
}  // namespace ikt

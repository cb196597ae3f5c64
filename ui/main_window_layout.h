#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/radio_button.h"

namespace ikt {

class TForm1;

// One control of the main window as laid out: which member it is, where it stands, what it
// shows at first and where it lies in the tab order.
struct ControlLayout {
    using Member = std::variant<forms::TLabel * TForm1::*, forms::TMemo * TForm1::*,
                                forms::TRadioButton * TForm1::*, forms::TCheckBox * TForm1::*,
                                forms::TButton * TForm1::*, forms::TPanel * TForm1::*>;
    static constexpr int NoTabStop = forms::TControl::NoTabStop;

    Member Control;
    std::string_view Name;
    bool OnPanel;  // a child of Panel1 rather than of the window
    int Left, Top, Width, Height;
    std::string_view Text;  // Windows-1250
    int FontPixels;
    bool Bold;
    int TabOrder;
    bool Checked;
    bool Enabled;
};

// The main window's controls in creation order: a control created later lies above an earlier
// one of the same parent.
std::span<const ControlLayout> MainWindowLayout();

// Creates every control of the table on `form`, binds the event handlers and sets the tab order.
void BuildMainWindowLayout(TForm1& form);

}  // namespace ikt

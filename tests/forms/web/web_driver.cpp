// The driver of the DOM back end: what is shown read from the page (page_driver.js), and input
// sent as the browser's own mouse and key events: the runner that loaded the page dispatches them
// over the DevTools protocol (run_in_browser.mjs) while the program waits for it, and the loop
// then handles what the page queued.

#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/web/native.h"
#include "tests/forms/driver.h"

// clang-format off
EM_ASYNC_JS(void, ikt_driver_input, (const char* action), {
    await window.iktInput(UTF8ToString(action));
});
EM_ASYNC_JS(void, ikt_driver_sleep, (int ms), { await new Promise((done) => setTimeout(done, ms)); });
EM_JS(int, ikt_driver_call, (const char* what, int id, int x, int y), {
    const result = String(IktDriver[UTF8ToString(what)](id, x, y));
    IktDriver.result = result;
    return lengthBytesUTF8(result);
});
EM_JS(void, ikt_driver_result, (char* out, int size), { stringToUTF8(IktDriver.result, out, size); });
EM_JS(void, ikt_driver_watch, (), { IktDriver.watchErrorBoxes(); });
EM_JS(int, ikt_driver_box_count, (), { return IktDriver.errorBoxCount(); });
// clang-format on

namespace ikt::testing {

namespace {

namespace web = forms::native::web;

// What page_driver.js answers, as text.
std::string Call(const char* what, int id, int x = 0, int y = 0) {
    const int length = ikt_driver_call(what, id, x, y);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ikt_driver_result(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<std::string> Fields(const std::string& joined) {
    std::vector<std::string> fields(1);
    for (char c : joined) {
        if (c == '\x1f') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

int Number(const std::string& field) { return std::atoi(field.c_str()); }

int IdOf(const forms::TControl& control) {
    if (auto* page = dynamic_cast<web::Page*>(&control.Native())) {
        return page->Id();
    }
    return static_cast<web::Element&>(control.Native()).Id();
}

class WebDriver final : public Driver {
public:
    WebDriver() { ikt_driver_watch(); }

    void ShowActive(forms::TForm& form) override {
        form.Show();
        auto& window = static_cast<forms::native::Window&>(form.Native());
        if (!WaitFor([&] { return window.Active(); }, 2000)) {
            ADD_FAILURE() << "the form did not become active";
        }
    }

    void Click(forms::TControl& control, int x, int y) override {
        Send("click " + Call("point", IdOf(control), x, y));
    }

    void Press(Key key) override {
        // The runner's names of the keys, as the browser's keyboard has them.
        static const char* const strokes[] = {
            "Tab",        "Shift Tab", "ArrowUp", "ArrowDown",   "ArrowLeft",
            "ArrowRight", "Space",     "Enter",   "NumpadEnter", "Shift Enter",
        };
        Send(std::string("key ") + strokes[static_cast<std::size_t>(key)]);
    }

    bool WaitFor(const std::function<bool()>& done, int ms) override {
        return PollUntil(done, ms, [] { ikt_driver_sleep(5); });
    }

    bool OwnedBy(forms::TForm& form, const forms::TForm* owner) override {
        return Number(Call("owner", IdOf(form))) == (owner != nullptr ? IdOf(*owner) : 0);
    }

    Seen Look(forms::TControl& control) override {
        const std::vector<std::string> f = Fields(Call("look", IdOf(control)));
        Seen seen;
        seen.Text = f[0];
        seen.Left = Number(f[1]);
        seen.Top = Number(f[2]);
        seen.Width = Number(f[3]);
        seen.Height = Number(f[4]);
        seen.Background = static_cast<std::uint32_t>(Number(f[5]));
        seen.Foreground = static_cast<std::uint32_t>(Number(f[6]));
        seen.Visible = f[7] == "1";
        seen.Enabled = f[8] == "1";
        seen.Checked = f[9] == "1";
        seen.Focused = f[10] == "1";
        seen.FontPixels = Number(f[11]);
        seen.Bold = f[12] == "1";
        seen.TabStop = f[13] == "1";
        return seen;
    }

    Accessible Told(forms::TControl& control) override {
        const std::vector<std::string> f = Fields(Call("told", IdOf(control)));
        return {f[0], f[1], f[2], f[3] == "1", f[4], Number(f[5]), Number(f[6]), f[7], f[8] == "1"};
    }

    std::string LastAnnouncement(forms::TForm& /*form*/) override {
        forms::Application->ProcessMessages();
        return Call("announced", 0);
    }

    const std::vector<ErrorBox>& ErrorBoxes() override {
        forms::Application->ProcessMessages();
        for (int i = static_cast<int>(boxes_.size()); i < ikt_driver_box_count(); ++i) {
            const std::vector<std::string> f = Fields(Call("errorBox", i));
            boxes_.push_back({f[0], f[1], f[2] == "1"});
        }
        return boxes_;
    }

    forms::TControl* At(forms::TForm& form, int x, int y) override {
        const int id = Number(Call("at", IdOf(form), x, y));
        return id != 0 ? FindControl(form, [id](const forms::TControl& c) { return IdOf(c) == id; })
                       : nullptr;
    }

    // The form's close box, or Escape where the page gives it none but its dialog's.
    void RequestClose(forms::TForm& form) override {
        const std::string closeBox = Call("closeBox", IdOf(form));
        Send(closeBox.empty() ? std::string("key Escape") : "click " + closeBox);
    }

private:
    // Waits until the browser has dispatched the input, then handles what it queued.
    static void Send(const std::string& action) {
        ikt_driver_input(action.c_str());
        forms::Application->ProcessMessages();
    }

    std::vector<ErrorBox> boxes_;
};

}  // namespace

std::unique_ptr<Driver> MakeDriver() { return std::make_unique<WebDriver>(); }

}  // namespace ikt::testing

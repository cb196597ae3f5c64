/*
 * Carries the back end's calls across to the page's script and brings the page's events back. The
 * functions at the top are the script side; the C++ ones below flatten states, colours and enums
 * into the integers and C strings that can cross. Parts and timers are known on both sides by
 * integer ids, which Make and NewTimer return and the later calls pass back. Events come one at a
 * time through Take, and WaitForEvent is for when Take has nothing to give.
 */
#include "forms/web/dom.h"

#include <emscripten.h>

// Each call below is one of dom.js's; the page's side of the back end lives there.

// clang-format off
EM_JS(int, ikt_make, (int kind, int parent), { return IktDom.make(kind, parent); });
EM_JS(void, ikt_destroy, (int id), { IktDom.destroy(id); });
// UTF8ToString copies the text into a script string, up to its first zero byte, so the pointer
// need only be valid during the call. The other calls that pass text work the same way.
EM_JS(void, ikt_name, (int id, const char* name), { IktDom.name(id, UTF8ToString(name)); });
EM_JS(void, ikt_bounds, (int id, int left, int top, int width, int height), {
    IktDom.bounds(id, left, top, width, height);
});
EM_JS(void, ikt_font, (int id, int pixels, int bold, int rgb), {
    IktDom.font(id, pixels, bold, rgb);
});
EM_JS(void, ikt_color, (int id, int rgb, int own), { IktDom.color(id, rgb, own); });
EM_JS(void, ikt_text, (int id, const char* text), { IktDom.text(id, UTF8ToString(text)); });
// The double negation makes a real boolean of the C integer, here and in the calls like it.
EM_JS(void, ikt_visible, (int id, int visible), { IktDom.visible(id, !!visible); });
EM_JS(void, ikt_enabled, (int id, int enabled), { IktDom.enabled(id, !!enabled); });
EM_JS(void, ikt_tab_stop, (int id, int stop), { IktDom.tabStop(id, !!stop); });
EM_JS(void, ikt_checked, (int id, int checked), { IktDom.checked(id, !!checked); });
EM_JS(void, ikt_accessible, (int id, int role, const char* name, const char* description,
                             const char* group, int position, int size, int modal), {
    IktDom.accessible(id, role, UTF8ToString(name), UTF8ToString(description),
                      UTF8ToString(group), position, size, !!modal);
});
EM_JS(void, ikt_show, (int id, int main, int owner), { IktDom.show(id, !!main, owner); });
EM_JS(void, ikt_hide, (int id), { IktDom.hide(id); });
EM_JS(int, ikt_on_screen, (int id), { return IktDom.onScreen(id); });
EM_JS(int, ikt_active, (int id), { return IktDom.active(id); });
EM_JS(void, ikt_activate, (int id), { IktDom.activate(id); });
EM_JS(void, ikt_focus, (int id), { IktDom.focus(id); });
EM_JS(int, ikt_has_focus, (int id), { return IktDom.hasFocus(id); });
EM_JS(void, ikt_announce, (const char* text), { IktDom.announce(UTF8ToString(text)); });
EM_JS(int, ikt_new_timer, (), { return IktDom.newTimer(); });
EM_JS(void, ikt_start_timer, (int id, int ms), { IktDom.startTimer(id, ms); });
EM_JS(void, ikt_stop_timer, (int id), { IktDom.stopTimer(id); });
// Writes the event's numbers straight into the caller's array, which must have room for all of
// them. HEAP32 is indexed in 32-bit units, so the byte address is divided by 4: address 4096 is
// index 1024. With no event, the array is left untouched.
EM_JS(int, ikt_take, (int* out), {
    const event = IktDom.take();
    if (!event) return 0;
    HEAP32.set(event, out >> 2);
    return 1;
});
// The asynchronous calls suspend the C++ stack until the promise settles, which lets the browser
// run its listeners and timers meanwhile. To the C++ caller they look like ordinary blocking
// calls.
EM_ASYNC_JS(void, ikt_wait_for_event, (), { await IktDom.next(); });
EM_ASYNC_JS(void, ikt_yield, (), { await IktDom.yield(); });
EM_ASYNC_JS(void, ikt_error_box, (const char* title, const char* text), {
    await IktDom.errorBox(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(int, ikt_text_width, (int pixels, int bold, const char* text), {
    return IktDom.textWidth(pixels, bold, UTF8ToString(text));
});
EM_ASYNC_JS(int, ikt_load_fonts, (), { return await IktDom.loadFonts(); });
// clang-format on

namespace ikt::forms::native::dom {

namespace {

// A fixed colour as 0xRRGGBB; a system colour as the page draws it.
int Rgb(TColor color) {
    switch (color.Which()) {
        case TColor::SystemColor::Window:
            return 0xFFFFFF;
        case TColor::SystemColor::WindowText:
            return 0x000000;
        case TColor::SystemColor::BtnFace:
            return 0xF0F0F0;
        // Not a system colour, so its own components are used below.
        case TColor::SystemColor::None:
            break;
    }
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456.
    return (color.Red() << 16) | (color.Green() << 8) | color.Blue();
}

}  // namespace

int Make(ControlKind kind, int parent) { return ikt_make(static_cast<int>(kind), parent); }
void Destroy(int id) { ikt_destroy(id); }

// Sends only the part of the state that `property` names, so a change to several properties takes
// a call for each.
void Apply(int id, const State& state, Property property) {
    switch (property) {
        case Property::Name:
            ikt_name(id, state.Name.c_str());
            break;
        case Property::Bounds:
            ikt_bounds(id, state.Bounds.Left, state.Bounds.Top, state.Bounds.Width,
                       state.Bounds.Height);
            break;
        case Property::Font:
            // The text colour travels with the font, so a change of colour alone still has to be
            // applied as Font.
            ikt_font(id, state.Font.PixelHeight, state.Font.Bold, Rgb(state.Font.Color));
            break;
        case Property::Color:
            ikt_color(id, Rgb(state.Color), state.OwnColor);
            break;
        case Property::Text:
            ikt_text(id, state.Text.c_str());
            break;
        case Property::Visible:
            ikt_visible(id, state.Visible);
            break;
        case Property::Enabled:
            ikt_enabled(id, state.Enabled);
            break;
        case Property::TabStop:
            ikt_tab_stop(id, state.TabStop);
            break;
        case Property::Checked:
            ikt_checked(id, state.Checked);
            break;
        case Property::Accessible: {
            const Accessibility& told = state.Accessible;
            // The role crosses as its enumerator's number, as the kind does in Make, so reordering
            // either enum changes what the page receives.
            ikt_accessible(id, static_cast<int>(told.Role), told.Name.c_str(),
                           told.Description.c_str(), told.Group.c_str(), told.Position,
                           told.SetSize, told.Modal);
            break;
        }
    }
}

void Show(int id, bool main, int owner) { ikt_show(id, main, owner); }
void Hide(int id) { ikt_hide(id); }
bool OnScreen(int id) { return ikt_on_screen(id) != 0; }
bool Active(int id) { return ikt_active(id) != 0; }
void Activate(int id) { ikt_activate(id); }
void Focus(int id) { ikt_focus(id); }
bool HasFocus(int id) { return ikt_has_focus(id) != 0; }
void Announce(const std::string& text) { ikt_announce(text.c_str()); }

int NewTimer() { return ikt_new_timer(); }
void StartTimer(int id, int ms) { ikt_start_timer(id, ms); }
void StopTimer(int id) { ikt_stop_timer(id); }

// Returns at once, with nullopt when no event is queued; the waiting is left to WaitForEvent.
std::optional<Event> Take() {
    int fields[3] = {};
    if (ikt_take(fields) == 0) {
        return std::nullopt;
    }
    // The order is target, type, key, and the casts check nothing, so the page must send the
    // enumerators' own numbers.
    return Event{fields[0], static_cast<EventType>(fields[1]), static_cast<Key>(fields[2])};
}

void WaitForEvent() { ikt_wait_for_event(); }
void Yield() { ikt_yield(); }

// Returns only once the page's box has finished, since the script awaits it.
void ErrorBox(const std::string& title, const std::string& text) {
    ikt_error_box(title.c_str(), text.c_str());
}

// Only height and weight are passed, as colour has no bearing on width.
int TextWidth(const TFont& font, const std::string& text) {
    return ikt_text_width(font.PixelHeight, font.Bold, text.c_str());
}

bool LoadFonts() { return ikt_load_fonts() != 0; }

}  // namespace ikt::forms::native::dom

#pragma once

namespace ikt::forms {

// A control that puts off costly work (measuring a text, laying out a document) while its window
// is not on screen. Its form has it catch up when shown, after OnShow and before the window is
// on screen, so that a window shown modally from OnShow comes up first.
class Deferred {
public:
    virtual void CatchUp() = 0;

protected:
    ~Deferred() = default;
};

}  // namespace ikt::forms

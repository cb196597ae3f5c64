#pragma once

// The main window's controls that the engine acts on, named as the window names them.

namespace ikt {

enum class Memo { KerdesM, AvalaszM, BvalaszM, CvalaszM, DvalaszM };
enum class Check { CheckA, CheckB, CheckC, CheckD };
enum class Label { Label2, Label3, Label4, Label6, Label8, Label10 };
enum class Button { Button1, Button2, Button3, Button4 };

// The named colours the engine sets; the window knows their values.
enum class Color { clWindow, clLime, clRed, clSkyBlue };

// Answer column 1 to 4 (a to d): its memo and its tick box.
constexpr Memo AnswerMemo(int column) { return static_cast<Memo>(column); }
constexpr Check AnswerCheck(int column) { return static_cast<Check>(column - 1); }

}  // namespace ikt

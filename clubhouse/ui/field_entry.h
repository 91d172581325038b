#pragma once
// Field entry of the set-up pages: up to a length of characters typed at the text cursor.
#include <string>

#include "platform/machine.h"

namespace ui {

// End codes of a field.
inline constexpr int kFieldEnter = 0;  // Enter, or the field is full
inline constexpr int kFieldUp = -1;    // Up or Shift+Tab
inline constexpr int kFieldDown = 1;   // Down or Tab
inline constexpr int kFieldRight = 2;
inline constexpr int kFieldLeft = -2;
inline constexpr int kFieldPgUp = -3;
inline constexpr int kFieldPgDn = 3;
inline constexpr int kFieldF10 = 100;
inline constexpr int kFieldF1 = 1000;
inline constexpr int kFieldQuit = -100;  // Alt+Q

// Reads at most length characters into text (emptied first), echoing them at the cursor in the
// current text colour, and sets code to the key that ended the field. Backspace takes back the
// last character (a beep on an empty field); Esc is ignored; the double quote is refused with
// the beep, because record files cannot hold it inside a quoted text.
void FieldEntry(platform::Machine& m, std::string& text, int& code, int length);

}  // namespace ui

#pragma once
// How a key press becomes a BIOS key: the physical key's scan code with the modifiers held,
// as the PC BIOS of the time reported it. Kept free of SDL types so that it can be tested.
#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace platform::sdl {

struct Modifiers {
    bool shift = false, ctrl = false, alt = false;  // alt: the left Alt key only (AltGr types)
};

// The BIOS key of a press that does not type text: Enter, Esc, Backspace, Tab, the function
// and cursor keys, and every key held with Ctrl or Alt. Nothing when the press types a
// character, which comes from the text input instead (scan is the key's set-1 scan code).
// keypadDigits: the keypad types digits (the machine's Num Lock), so its keys type text.
std::optional<Key> KeyForPress(uint8_t scan, Modifiers modifiers, bool keypadDigits);

// The character a keypad key types with Num Lock on.
uint8_t KeypadCharacter(uint8_t scan);

// The BIOS key of a typed character: code page 437 character and the scan of the key pressed.
// Where the host's Caps Lock differs from the machine's, letters change case.
Key KeyForText(uint8_t character, uint8_t scan, bool hostCapsLock, bool machineCapsLock);

}  // namespace platform::sdl

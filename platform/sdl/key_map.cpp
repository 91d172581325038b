#include "platform/sdl/key_map.h"

namespace platform::sdl {

namespace {

constexpr uint8_t kEsc = 1, kBackspace = 14, kTab = 15, kEnter = 28, kF1 = 59, kF10 = 68;
constexpr uint8_t kF11 = 133, kF12 = 134;

bool IsLetterScan(uint8_t scan) {
    return (scan >= 16 && scan <= 25) || (scan >= 30 && scan <= 38) || (scan >= 44 && scan <= 50);
}

// The letter of a letter key (US positions), for Ctrl+letter's control character.
char LetterOfScan(uint8_t scan) {
    constexpr const char* kRow1 = "QWERTYUIOP";  // 16-25
    constexpr const char* kRow2 = "ASDFGHJKL";   // 30-38
    constexpr const char* kRow3 = "ZXCVBNM";     // 44-50
    if (scan >= 16 && scan <= 25) return kRow1[scan - 16];
    if (scan >= 30 && scan <= 38) return kRow2[scan - 30];
    return kRow3[scan - 44];
}

bool IsCursorScan(uint8_t scan) { return scan >= 71 && scan <= 83 && scan != 74 && scan != 78; }

}  // namespace

uint8_t KeypadCharacter(uint8_t scan) {
    constexpr const char* kDigits = "789-456+1230.";  // scan 71-83
    return static_cast<uint8_t>(kDigits[scan - 71]);
}

std::optional<Key> KeyForPress(uint8_t scan, Modifiers m, bool keypadDigits) {
    const bool function = scan >= kF1 && scan <= kF10;
    if (m.alt) {
        if (function) return Key{0, static_cast<uint8_t>(104 + scan - kF1)};
        if (scan == kF11) return Key{0, 139};
        if (scan == kF12) return Key{0, 140};
        if (scan >= 2 && scan <= 13) return Key{0, static_cast<uint8_t>(120 + scan - 2)};
        if (IsLetterScan(scan)) return Key{0, scan};
        if (scan == kEsc) return Key{0, 1};
        if (scan == kBackspace) return Key{0, 14};
        if (scan == kEnter) return Key{0, 28};
        if (scan == kTab) return Key{0, 165};
        if (IsCursorScan(scan)) {
            constexpr uint8_t kAltCursor[] = {151, 152, 153, 0,   155, 0,  157,
                                              0,   159, 160, 161, 162, 163};
            return Key{0, kAltCursor[scan - 71]};
        }
        return Key{0, scan};
    }
    if (m.ctrl) {
        if (function) return Key{0, static_cast<uint8_t>(94 + scan - kF1)};
        if (scan == kF11) return Key{0, 137};
        if (scan == kF12) return Key{0, 138};
        if (IsLetterScan(scan))
            return Key{static_cast<uint8_t>(LetterOfScan(scan) - 'A' + 1), scan};
        if (scan == kEnter) return Key{10, kEnter};
        if (scan == kBackspace) return Key{127, kBackspace};
        if (scan == kEsc) return Key{27, kEsc};
        if (scan == kTab) return Key{0, 148};
        if (IsCursorScan(scan)) {
            constexpr uint8_t kCtrlCursor[] = {119, 141, 132, 0,   115, 143, 116,
                                               0,   117, 145, 118, 146, 147};
            return Key{0, kCtrlCursor[scan - 71]};
        }
        return std::nullopt;
    }
    if (function) {
        return Key{0, static_cast<uint8_t>((m.shift ? 84 : kF1) + scan - kF1)};
    }
    if (scan == kF11) return Key{0, static_cast<uint8_t>(m.shift ? 135 : kF11)};
    if (scan == kF12) return Key{0, static_cast<uint8_t>(m.shift ? 136 : kF12)};
    if (scan == kEsc) return Key{27, kEsc};
    if (scan == kBackspace) return Key{8, kBackspace};
    if (scan == kEnter) return Key{13, kEnter};
    if (scan == kTab) return m.shift ? Key{0, kTab} : Key{9, kTab};
    if (IsCursorScan(scan)) {
        if (keypadDigits) return std::nullopt;
        if (scan == 76) return std::nullopt;  // keypad 5 without Num Lock: nothing
        return Key{0, scan};
    }
    return std::nullopt;
}

Key KeyForText(uint8_t character, uint8_t scan, bool hostCapsLock, bool machineCapsLock) {
    if (hostCapsLock != machineCapsLock) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<uint8_t>(character - 'a' + 'A');
        } else if (character >= 'A' && character <= 'Z') {
            character = static_cast<uint8_t>(character - 'A' + 'a');
        }
    }
    if (scan == 0 && character >= 32 && character <= 126) scan = CharacterKey(character).scan;
    return Key{character, scan};
}

}  // namespace platform::sdl

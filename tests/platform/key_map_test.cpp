#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include "platform/font.h"

namespace {

using platform::Key;
using platform::sdl::KeyForPress;
using platform::sdl::Modifiers;

constexpr Modifiers kNone{}, kShift{true, false, false}, kCtrl{false, true, false},
    kAlt{false, false, true};

TEST(KeyMap, PressesBecomeTheBiosKeysTheProgramsRead) {
    struct Case {
        const char* what;
        uint8_t scan;
        Modifiers mods;
        uint8_t character, biosScan;
    };
    const Case cases[] = {
        {"Enter", 28, kNone, 13, 28},     {"Esc", 1, kNone, 27, 1},
        {"Backspace", 14, kNone, 8, 14},  {"Tab", 15, kNone, 9, 15},
        {"Shift+Tab", 15, kShift, 0, 15}, {"Alt+Q", 16, kAlt, 0, 16},
        {"Alt+S", 31, kAlt, 0, 31},       {"Alt+R", 19, kAlt, 0, 19},
        {"Alt+E", 18, kAlt, 0, 18},       {"Alt+C", 46, kAlt, 0, 46},
        {"Alt+F1", 59, kAlt, 0, 104},     {"Ctrl+PgUp", 73, kCtrl, 0, 132},
        {"Ctrl+P", 25, kCtrl, 16, 25},    {"F1", 59, kNone, 0, 59},
        {"F10", 68, kNone, 0, 68},        {"Shift+F1", 59, kShift, 0, 84},
        {"Up", 72, kNone, 0, 72},         {"PgDn", 81, kNone, 0, 81},
        {"Del", 83, kNone, 0, 83},        {"F11", 133, kNone, 0, 133},
    };
    for (const Case& c : cases) {
        auto key = KeyForPress(c.scan, c.mods, false);
        ASSERT_TRUE(key) << c.what;
        EXPECT_EQ(key->character, c.character) << c.what;
        EXPECT_EQ(key->scan, c.biosScan) << c.what;
    }
}

TEST(KeyMap, TypingKeysAreLeftToTheTextInput) {
    EXPECT_FALSE(KeyForPress(30, kNone, false));   // a
    EXPECT_FALSE(KeyForPress(30, kShift, false));  // A
    EXPECT_FALSE(KeyForPress(57, kNone, false));   // space
    // The keypad types digits only with the machine's Num Lock on.
    EXPECT_FALSE(KeyForPress(72, kNone, true));
    EXPECT_EQ(platform::sdl::KeypadCharacter(72), '8');
}

TEST(KeyMap, TextFollowsTheMachinesCapsLock) {
    using platform::sdl::KeyForText;
    // The programs switched Caps Lock off; the host's is on: letters come as typed unshifted.
    EXPECT_EQ(KeyForText('A', 30, true, false).character, 'a');
    EXPECT_EQ(KeyForText('a', 30, false, false).character, 'a');
    EXPECT_EQ(KeyForText('a', 30, false, true).character, 'A');
    EXPECT_EQ(KeyForText('1', 0, true, false).character, '1');
    EXPECT_EQ(KeyForText('y', 0, false, false).scan, 21);  // scan filled from the US layout
    EXPECT_EQ(KeyForText(0x81, 26, false, false).character, 0x81);  // AltGr or dead keys: ü
}

TEST(KeyMap, UnicodeToCodePage437) {
    EXPECT_EQ(platform::UnicodeToCp437(U'a'), 'a');
    EXPECT_EQ(platform::UnicodeToCp437(U'\u00FC'), 0x81);  // ü
    EXPECT_EQ(platform::UnicodeToCp437(U'\u00E9'), 0x82);  // é
    EXPECT_EQ(platform::UnicodeToCp437(U'\u00A3'), 0x9C);  // £
    EXPECT_EQ(platform::UnicodeToCp437(U'\u00DF'), 0xE1);  // ß
    EXPECT_EQ(platform::UnicodeToCp437(U'\u2550'), 0xCD);
    EXPECT_FALSE(platform::UnicodeToCp437(U'\u20AC'));  // € is not in the code page
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(platform::UnicodeToCp437(platform::Cp437ToUnicode(static_cast<uint8_t>(code))),
                  code == 255 ? std::optional<uint8_t>(255) : std::optional<uint8_t>(code))
            << code;
    }
}

}  // namespace

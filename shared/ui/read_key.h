#pragma once
// The menu screens' key reader: one key as a short text word, with an optional clock kept up to
// date while it waits.
#include <string>

#include "platform/machine.h"
#include "shared/ui/clock_display.h"

namespace ui {

// Clock modes: 102 draws the analogue clock at once and becomes 2; 2 moves its hands each
// minute; 1 shows the digital time each time the minute changes; any other value, no clock.
inline constexpr double kClockDrawNow = 102;
inline constexpr double kClockAnalogue = 2;
inline constexpr double kClockDigital = 1;

// Waits for a key the menus use and returns its word: "71" Home, "72" Up, "73" PgUp, "75" Left,
// "77" Right, "79" End, "80" Down, "81" PgDn, "redo" for Esc, the two characters 0 and the scan
// code for the other extended keys outside 70-103, or the character typed. Refused keys sound a
// short 1500 Hz tone and are not returned. The waits sleep until a key or the next minute.
std::string ReadKey(platform::Machine& m, double& clockMode, ClockHands& hands);
// The same for screens without the analogue clock (hands drawn here are not remembered).
std::string ReadKey(platform::Machine& m, double& clockMode);
std::string ReadKey(platform::Machine& m);  // no clock

}  // namespace ui

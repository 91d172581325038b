#pragma once
// The two clocks of the menu screens: the small analogue clock of the Signpost picture and the
// digital time at the bottom right of the course list.
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace ui {

// Where the analogue clock's hands were last drawn (window coordinates), so that the next
// drawing erases them. The screen that shows the clock keeps it for as long as the clock shows.
struct ClockHands {
    double hourX = 0, hourY = 0;
    double minuteX = 0, minuteY = 0;
};

// The digital time for a time of day "HH:MM..." : "  9:05 AM", " 12:30 PM" (nine characters).
std::string DigitalTimeText(std::string_view timeOfDay);
// Shows the digital time of the machine's clock at row 25, column 70 in colour 15 on 1.
void ShowDigitalTime(platform::Machine& m);

// Erases the previous hands, draws the quarter marks and the hands for the time of day in the
// rectangle x 305-321, y 33-45, then resets the view and window to the whole screen.
void DrawClock(platform::Machine& m, ClockHands& hands);

}  // namespace ui

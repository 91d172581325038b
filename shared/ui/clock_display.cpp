#include "shared/ui/clock_display.h"

#include <cmath>
#include <numbers>

#include "shared/ui/labels.h"

namespace ui {
namespace {

int TwoDigits(std::string_view text, size_t at) {
    if (text.size() < at + 2) return 0;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

// A hand at an angle in whole degrees points to (-cos a, sin a): 90 is straight up.
void Direction(double degrees, double& x, double& y) {
    const long whole = std::lround(std::nearbyint(degrees)) % 360;
    const double radians = static_cast<double>(whole) * std::numbers::pi / 180.0;
    x = -std::cos(radians);
    y = std::sin(radians);
}

}  // namespace

std::string DigitalTimeText(std::string_view timeOfDay) {
    int hour = TwoDigits(timeOfDay, 0);
    const bool afternoon = hour >= 12;
    if (hour > 12) hour -= 12;
    if (hour == 0) hour = 12;
    std::string text = hour < 10 ? " " : "";
    text += ' ';  // a number item: the sign blank, then the digits
    text += std::to_string(hour);
    text += ":";
    text += timeOfDay.size() >= 5 ? std::string(timeOfDay.substr(3, 2)) : std::string("00");
    text += afternoon ? " PM" : " AM";
    return text;
}

void ShowDigitalTime(platform::Machine& m) {
    LabelColours colours;
    SetLabelColours(colours, 15, 1);
    m.screen.Locate(25, 70);
    LabelBox(m, colours, DigitalTimeText(m.clock.TimeText()));
}

void DrawClock(platform::Machine& m, ClockHands& hands) {
    platform::Screen& screen = m.screen;
    screen.SetView(305, 33, 321, 45);
    screen.SetWindow(-1, -1, 1, 1);

    screen.Line(0, 0, 0.45 * hands.hourX, 0.45 * hands.hourY, 0);
    screen.Line(0, 0, 0.7 * hands.minuteX, 0.7 * hands.minuteY, 0);

    screen.Line(0, 0.9, 0, 0.7, 8);
    screen.Line(0, -0.9, 0, -0.7, 8);
    screen.Line(0.9, 0, 0.7, 0, 8);
    screen.Line(-0.9, 0, -0.7, 0, 8);
    screen.Line(0, 0.9, 0, 0.8, 15);
    screen.Line(0, -0.9, 0, -0.8, 15);
    screen.Line(0.9, 0, 0.85, 0, 15);
    screen.Line(-0.9, 0, -0.85, 0, 15);

    const std::string time = m.clock.TimeText();
    int hour = TwoDigits(time, 0);
    const int minute = TwoDigits(time, 3);
    if (hour >= 12) hour -= 12;
    Direction(30.0 * hour + minute / 2.0 + 90.0, hands.hourX, hands.hourY);
    Direction(6.0 * minute + 90.0, hands.minuteX, hands.minuteY);
    screen.Line(0, 0, 0.45 * hands.hourX, 0.45 * hands.hourY, 15);
    screen.Line(0, 0, 0.7 * hands.minuteX, 0.7 * hands.minuteY, 15);

    screen.ResetView();
}

}  // namespace ui

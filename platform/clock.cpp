#include "platform/clock.h"

#include <cmath>
#include <cstdio>

#include "platform/backend.h"

namespace platform {

int64_t Clock::Micros() const {
    int64_t now = backend_.NowMicros() % kMicrosPerDay;
    return now < 0 ? now + kMicrosPerDay : now;
}

double Clock::Seconds() const {
    // The BIOS counts whole ticks since midnight; the value moves in steps of 1/18.2 s.
    double ticks = std::floor(static_cast<double>(Micros()) * kTicksPerSecond / 1e6);
    return ticks / kTicksPerSecond;
}

std::string Clock::TimeText() const {
    int64_t seconds = Micros() / 1000000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

std::string Clock::DateText() const { return backend_.DateText(); }

}  // namespace platform

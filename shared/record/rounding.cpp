#include "shared/record/rounding.h"

#include <cmath>

#include "platform/conditions.h"

namespace record {

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

int ToInt(double value, int16_t& target) {
    const double r = RoundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) return platform::kOverflow;
    target = static_cast<int16_t>(r);
    return 0;
}

}  // namespace record

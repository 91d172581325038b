#pragma once
// Rounding of reals as the record files and templates do it.
#include <cstdint>
#include <string>

namespace record {

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// Half away from zero at the given number of decimals, as the scorecard and the formatted-field
// templates round. The value is taken at its 7 significant digits, the digits FormatReal writes
// for a single-precision real, and rounded on those digits: 72.45f (binary 72.4499969...) gives
// 72.5 at 1, as the player reads it. A float widened to double has the same 7 digits, so the
// system's reals may come either way; integers of up to 7 digits are exact.
// The fixed form: "-" for a negative result (none when it rounds to zero), at least one digit
// before the point, `decimals` digits after it ("72.5", "0.05", "-2.3", "100"). A value that is
// not finite is taken as 0.
std::string FixedHalfAway(double value, int decimals);
// The same rounding as a number (the value itself when it is not finite).
double RoundHalfAway(double value, int decimals);

// A real assigned to an integer: rounded halves to even; 6 ("Overflow") and `target` unchanged
// when the result lies outside -32768..32767. Returns 0 when done.
int ToInt(double value, int16_t& target);

}  // namespace record

#pragma once
// Rounding of reals as the record files and templates do it.
#include <cstdint>

namespace record {

// To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// Half away from zero at the given number of decimals (2.25 at 1 -> 2.3, -2.25 -> -2.3); the
// scorecard and the formatted-field templates round this way.
double RoundHalfAway(double value, int decimals);

// A real assigned to an integer: rounded halves to even; 6 ("Overflow") and `target` unchanged
// when the result lies outside -32768..32767. Returns 0 when done.
int ToInt(double value, int16_t& target);

}  // namespace record

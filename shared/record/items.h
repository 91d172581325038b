#pragma once
// Writing record-file items: integers and reals with a sign position and a trailing blank,
// texts plain or between double quotes, lines ended by CR LF. Writers append to a std::string.
#include <cstddef>
#include <string>
#include <string_view>

namespace record {

// Longest text FormatReal produces ("-1.234568E+07" and the like), with room to spare.
inline constexpr std::size_t kRealTextMax = 16;

// The number of a real item without sign position or trailing blank: 7 significant digits,
// trailing zeros dropped, no zero before the point (".5", "-.25", "260"). From 10,000,000 up,
// and below 1E-04, the exponent form "1.234568E+07", "1E-05". Zero (and -0) is "0"; a value
// that is not finite, which no record holds, is written as "0" so that the file stays readable.
// Writes into `out` (at least kRealTextMax chars) and returns the length.
std::size_t FormatReal(float value, char* out);
std::string FormatReal(float value);

// Items as a writer writes them.
void WriteInt(std::string& out, int value);               // " 7 ", "-12 "
void WriteReal(std::string& out, float value);            // " 260 ", " .05 ", "-1 "
void WriteText(std::string& out, std::string_view text);  // unchanged
// Between double quotes. A double quote inside the text would split the field in two when read
// back, so it is written as an apostrophe.
void WriteQuoted(std::string& out, std::string_view text);
void EndLine(std::string& out);  // CR LF

// The number texts of screens and printouts: an item without its trailing blank, that is the
// sign position (blank or "-") and the digits. NumberText(4) is " 4", NumberText(-12) "-12",
// NumberText(.5f) " .5".
std::string NumberText(int value);
std::string NumberText(float value);

}  // namespace record

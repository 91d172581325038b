#pragma once
// Formatted fields for screen and printer: a template turns one value into text of a fixed width.
//   "#" digit position, right-aligned, blanks on the left; a negative number takes one for "-"
//   "+" at the start of a number field: the sign, "+" or "-", directly before the digits, the
//       padding in front of it ("+##": 3 " +3", -12 "-12"); it adds one position to the field
//   "." decimal point; the decimals are rounded half away from zero
//   "\  \" text as wide as the backslashes and the blanks between; cut or padded with blanks
//   "!" the first character of the text; "&" the whole text
//   anything else is copied unchanged
// A number that does not fit its positions is written in full with "%" in front ("%100.0").
// The value goes into the first field of the template; the output stops at a second field.
#include <string>
#include <string_view>

namespace record {

enum class UsingKind { None, Number, Text };

// The kind of the template's first field (None: the template holds no field).
UsingKind UsingFieldKind(std::string_view tmpl);

// A number through a number template. A text template gets the number's item form. Every value
// is one of the system's single-precision reals or 16-bit integers: it is taken at its 7
// significant digits, those FormatReal writes, and rounded on them (72.45f through "##.#" is
// "72.5"). A float widened to double keeps those digits, so floats may be passed as they are.
std::string Using(std::string_view tmpl, double value);
// A text through a text template. A number template gets the text copied into the field place.
std::string Using(std::string_view tmpl, std::string_view text);

}  // namespace record

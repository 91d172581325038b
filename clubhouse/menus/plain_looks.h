#pragma once
// The plain looks, drawn from lines and text for machines that show the pictures badly: the
// Signpost and the title screen.
#include "shared/ui/labels.h"

namespace platform {
class Machine;
}

namespace clubhouse {

inline constexpr int kPlainTitle = 1;
inline constexpr int kPlainSignpost = 3;

// Look 3: the plain Signpost (a pole, an oval top with the club's name, six boards with the
// option texts at rows 12-22). Look 1: the plain title screen.
void ShowPlainSignpost(platform::Machine& m, ui::LabelColours& labels, int look);

// The row of the plain Signpost's option k (1-6): 2k + 10.
inline constexpr int PlainOptionRow(int k) { return 2 * k + 10; }

}  // namespace clubhouse

#pragma once
// Stand-ins for the title, the course list and the Signpost until the real
// screens exist. They do what the dispatcher relies on, with a plain look.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// The club's name on the 640x350 screen; waits up to 45 seconds for a key. `ClearScreenMode`
// becomes 7.
void PlaceholderTitle(platform::Machine& m, Session& s);

// Rebuilds ftable.crx when it does not match the course entry files, lists the courses and lets
// the player pick one (Enter: `StepWord` "1" and the course's fields; F10: `CourseName` "sp";
// Alt+Q: the quit prompt). `ActiveRound` becomes "current".
void PlaceholderCourseList(platform::Machine& m, Session& s);

// Loads a pending resume round, shows the loaded round (course, players, hole) and returns
// `StepWord`: "t" for t, T or 1, the key for r or 5, "c" for c or C; Alt+Q asks to quit.
void PlaceholderSignpost(platform::Machine& m, Session& s);

}  // namespace clubhouse

#include "clubhouse/setup/setup_sequence.h"

#include <string>

#include "platform/machine.h"
#include "shared/layouts/course_scr.h"
#include "shared/layouts/hole_average_hav.h"
#include "shared/layouts/player_stem.h"

namespace clubhouse {

namespace {

std::string WithDataPath(const Session& s, const std::string& file) {
    return file.size() < 14 ? layouts::DataPath(s.round.InstallDrive) + file : file;
}

}  // namespace

// Until the pages exist: reads the chosen course's card and hole-average files into the record,
// clears the round and leaves `StateWord` 0 (finished).
void RunSetupSequence(platform::Machine& m, Session& s) {
    auto& r = s.round;
    // The set-up keeps what it could read of each file.
    r.CourseCardFile = WithDataPath(s, r.CourseCardFile);
    r.CourseAverageFile = WithDataPath(s, r.CourseAverageFile);
    layouts::ReadCourseScr(m.disk, r.CourseCardFile, r, layouts::YardageTableRead::Skip);
    layouts::ReadHoleAverage(m.disk, r.CourseAverageFile, r);

    r.HoleScore = {};
    r.RunningToPar = {};
    r.RoundStats = {};
    r.TotalScore = {};
    for (int p = 1; p <= 4; ++p) {
        r.FinishMark(p) = "f";
        r.RunningValue(p) = 0;
    }
    r.RoundStats(1, 18) = r.StartHole;
    r.HoleFinished = 0;
    s.StateWord = 0;
}

}  // namespace clubhouse

#include "clubhouse/utilities/calibration_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowCalibrationPage(platform::Machine& m, record::Int& stateWord, record::Real&, record::Int&) {
    stateWord = StandInPage(m, 7);
}

}  // namespace clubhouse

#include "clubhouse/setup/weather_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowWeatherPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 4); }

}  // namespace clubhouse

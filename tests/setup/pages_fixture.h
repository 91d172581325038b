#pragma once
// A headless machine with a set-up record of fresh values, to drive one set-up page by keys.
#include <string>
#include <string_view>

#include "clubhouse/core/session.h"
#include "tests/support/toolkit_fixture.h"

namespace pages_test {

using PageEntry = void (*)(platform::Machine&, clubhouse::Session&);

class PageRig : public toolkit_test::Rig {
  public:
    // A fresh installation's set-up for one player, "Guest", at Heron Bay.
    explicit PageRig(std::string_view script = "", std::string_view time = "12:00:00")
        : Rig(script, time) {
        auto& r = s.round;
        r.PlayerCount = 1;
        r.PlayerName(1) = "Guest";
        r.TeeChoice = 7;
        r.PinChoice = 7;
        r.ConditionsMode = "p";
        r.WindMin = 0;
        r.WindMax = 10;
        r.WindInitial = 5;
        r.WindVolatility = "ss";
        r.WindDirection = 360;
        r.Temperature = 72;
        r.PrecipitationLevel = 0;
        r.SkyCondition = 1;
        r.GroundCondition = 3;
        r.PrevailingWindLabel = "SW";
        for (int p = 1; p <= 4; ++p) {
            r.RemovedClubs(p, 1) = 7;
            r.RemovedClubs(p, 2) = 17;
            r.RemovedClubs(p, 3) = 2;
            r.RemovedClubs(p, 4) = 6;
            for (int k = 1; k <= 12; ++k) r.Characteristics(p, k) = 2;
            r.Handedness(p) = 1;
        }
    }

    // Runs the page from the entry `StateWord`; true when it returned, false when it was still
    // waiting for a key as the script ran out.
    bool Run(PageEntry page, int entry = 0) {
        s.StateWord = static_cast<record::Int>(entry);
        try {
            page(m(), s);
            return true;
        } catch (const platform::ScriptEnded&) {
            return false;
        }
    }

    int Fg(int row, int column) const { return Colours(row, column).foreground; }
    int Bg(int row, int column) const { return Colours(row, column).background; }

    clubhouse::Session s;
};

}  // namespace pages_test

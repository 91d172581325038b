// The one host binary of the programs; the name it is started by picks the program.
#include <string>
#include <vector>

#include "clubhouse/core/hmg75.h"
#include "engine/links75.h"
#include "launcher/hmgstart.h"
#include "platform/host.h"
#include "platform/machine.h"

// The start menu joins the table once its entry header is there.
#if __has_include("gamemenu/gamemenu.h")
#include "gamemenu/gamemenu.h"
#define HM_HAVE_GAMEMENU 1
#endif

namespace {

// Shows the (character, scan) pair of every key it reads, on the screen and in the trace.
int KeyTest(platform::Machine& machine, const std::vector<std::string>&) {
    machine.screen.SelectMode(platform::kTextMode);
    machine.screen.Print("keytest: each key as (character, scan)", true);
    for (;;) {
        platform::Key key = machine.TakeKey();
        std::string text =
            "(" + std::to_string(key.character) + ", " + std::to_string(key.scan) + ")";
        machine.trace.Note("key " + text);
        machine.screen.Print(text, true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::ProgramTable programs;
    programs["keytest"] = KeyTest;
    programs["hmg75"] = clubhouse::Hmg75;
    programs["hmgstart"] = launcher::Hmgstart;
    programs["links75"] = engine::Links75;
#ifdef HM_HAVE_GAMEMENU
    programs["gamemenu"] = gamemenu::Gamemenu;
#endif
    return platform::RunHost(argc, argv, programs, "");
}

#pragma once
// The round-name field: the name of a saved round, which becomes a file name in the
// saved-round folder and a quoted text in the best-rounds files.
#include <string>

namespace platform {
class Machine;
}

namespace clubhouse {

struct RoundNameEntry {
    bool aborted = false;  // Esc
    std::string name;      // what was typed when Enter ended it
};

// The characters are taken or refused by layouts::ClassifyNameChar.
// Reads keys until Enter or Esc, echoing at the text cursor. A refused character, one beyond
// maxLength and Backspace on an empty field sound a short 1500 Hz tone; other keys are ignored.
RoundNameEntry EnterRoundName(platform::Machine& m, int maxLength);

}  // namespace clubhouse

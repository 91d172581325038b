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

// What the field does with a character: letters are taken anywhere; digits and
// ! # $ % & - @ [ ] ^ _ { } ~ only after the first character (first: refused with the tone).
// The double quote, < > ? \ and | are refused everywhere with the tone: they would break the
// quoted text of a record file or change which file the name means. Others are ignored.
enum class NameChar { Letter, LaterOnly, Refused, Ignored };
NameChar ClassifyNameChar(unsigned char c);

// Reads keys until Enter or Esc, echoing at the text cursor. A refused character, one beyond
// maxLength and Backspace on an empty field sound a short 1500 Hz tone; other keys are ignored.
RoundNameEntry EnterRoundName(platform::Machine& m, int maxLength);

}  // namespace clubhouse

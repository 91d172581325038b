#pragma once
// The characters a saved round's name may hold. The name becomes a file name in the
// saved-round folder and a quoted text in the best-rounds files, so the clubhouse and the play
// engine check it by the same rules.
#include <string_view>

namespace layouts {

// What the round-name field does with a character: letters are taken anywhere; digits and
// ! # $ % & - @ [ ] ^ _ { } ~ only after the first character (first: refused with the tone).
// The double quote, < > ? \ and | are refused everywhere with the tone: they would break the
// quoted text of a record file or change which file the name means. Others are ignored.
enum class NameChar { Letter, LaterOnly, Refused, Ignored };
NameChar ClassifyNameChar(unsigned char c);

// True for a round name that names a file in the saved-round folder and nothing else: one to
// eight characters that the round-name field takes (digits also in front).
bool SafeRoundName(std::string_view name);

}  // namespace layouts

#pragma once
// Key scripts of the headless harness: words separated by blanks. Key names (Enter, Esc, F1,
// Alt+Q, Ctrl+P, ...), a single character, text in double quotes typed key by key,
// wait:SECONDS (lets virtual time run), shot:FILE.png (a screenshot); # to the end of the line
// is a comment (type # as "#").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform::headless {

struct ScriptStep {
    enum class Kind { Key, Wait, Shot } kind = Kind::Key;
    Key key;
    int64_t waitMicros = 0;
    std::string file;
};

// Parses a whole script. False with one message naming the bad word and where it stands
// ("word 3 (line 1, column 7): unknown key \"Foo\"").
bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace platform::headless

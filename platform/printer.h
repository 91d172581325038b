#pragma once
// LPT1 as a character stream to a sink: a file in the home (default) or a command such as lp.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;
    // 0, or the condition of the failure: 24, 25, 27, 57 or 68.
    virtual int Write(std::string_view bytes) = 0;
    virtual void Close() = 0;  // ends the job
};

}  // namespace platform

#pragma once
// The SDL2 window backend: shows the screen at 4:3, turns key presses into BIOS keys, plays
// the speaker, and waits without spinning.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/settings.h"

namespace platform {

// Null with "no display available: use --headless or set DISPLAY" (or SDL's own reason) when
// no window can be opened.
std::unique_ptr<platform::Backend> MakeSdlBackend(const platform::Settings& settings,
                                                  std::string& error);

}  // namespace platform

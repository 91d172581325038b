#pragma once
// The command-line conventions every program and tool keeps: --help and -h print the usage to
// standard output and exit 0, --version prints the version, and a usage error is one line on
// standard error that ends in "try --help", with exit status 2.
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kUsageStatus = 2;

enum class StandardOption { None, Help, Version };

// --help, -h or --version among the arguments before a "--" (the first one found).
StandardOption FindStandardOption(int argc, char** argv);

// "NAME (Hollowmere) VERSION"
std::string VersionText(std::string_view program);

// Prints the usage (help) or the version line to standard output; returns 0.
int PrintStandard(StandardOption option, std::string_view program, std::string_view usage);

// "NAME: MESSAGE; try --help" on standard error; returns kUsageStatus.
int UsageError(std::string_view program, std::string_view message);

// What a window run without a desktop says, in one line.
inline constexpr const char* kNoDisplay =
    "no display (neither DISPLAY nor WAYLAND_DISPLAY is set, or it cannot be opened): the "
    "window needs a desktop; use --headless to run without one";

// Whether DISPLAY or WAYLAND_DISPLAY names a display (or SDL_VIDEODRIVER a driver).
bool HasDisplay();

// The name a program was started by (the last part of argv[0]), or the fallback.
std::string ProgramName(int argc, char** argv, std::string_view fallback);

}  // namespace platform

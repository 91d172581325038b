#include "platform/host/command_line.h"

#include <cstdlib>
#include <iostream>

#ifndef HM_VERSION
#define HM_VERSION "0.0.0"
#endif

namespace platform {

StandardOption FindStandardOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return StandardOption::Help;
        if (arg == "--version") return StandardOption::Version;
    }
    return StandardOption::None;
}

std::string VersionText(std::string_view program) {
    return std::string(program) + " (Hollowmere) " + HM_VERSION;
}

int PrintStandard(StandardOption option, std::string_view program, std::string_view usage) {
    if (option == StandardOption::Version) {
        std::cout << VersionText(program) << "\n";
    } else {
        std::cout << usage;
        if (!usage.empty() && usage.back() != '\n') std::cout << "\n";
    }
    std::cout.flush();
    return 0;
}

int UsageError(std::string_view program, std::string_view message) {
    std::cerr << program << ": " << message << "; try --help\n";
    return kUsageStatus;
}

bool HasDisplay() {
    // SDL_VIDEODRIVER: a driver chosen by hand (the benchmarks' "dummy").
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::string ProgramName(int argc, char** argv, std::string_view fallback) {
    if (argc < 1 || !argv[0] || !*argv[0]) return std::string(fallback);
    const std::string_view path = argv[0];
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace platform

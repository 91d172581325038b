// hmginstall: lays out a Hollowmere home from the installation image.
//   hmginstall [--home DIR] [--drive LETTER] [--repair]
#include <cctype>
#include <cstdio>
#include <string>

#include "platform/settings.h"
#include "tools/hmginstall/install.h"

namespace {

int Usage(const char* message) {
    std::fprintf(stderr,
                 "hmginstall: %s\nusage: hmginstall [--home DIR] [--drive LETTER] [--repair]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    hmginstall::InstallOptions options;
    options.imageDir = std::string(HM_DATA_DIR) + "/hmgolf";
    options.pictureDir = HM_BUILD_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--home" && i + 1 < argc) {
            options.home = argv[++i];
        } else if (arg == "--drive" && i + 1 < argc) {
            std::string letter = argv[++i];
            if (!letter.empty() && letter.back() == ':') letter.pop_back();
            if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
                return Usage("the drive is one letter, C to Z");
            }
            options.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
            if (options.drive < 'C') return Usage("A and B are the floppy drives; choose C to Z");
            options.driveGiven = true;
        } else if (arg == "--repair") {
            options.repair = true;
        } else if (arg == "--image-list" && i + 1 < argc) {
            // The build's step: the list of the image, beside the pictures.
            std::string error;
            if (!hmginstall::WriteImageList(options, argv[++i], error)) {
                std::fprintf(stderr, "hmginstall: %s\n", error.c_str());
                return 1;
            }
            return 0;
        } else if (arg == "--help" || arg == "-h") {
            Usage("lays out a Hollowmere home");
            return 0;
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    if (options.home.empty()) options.home = platform::DefaultHome();

    const hmginstall::InstallResult result = hmginstall::Install(options);
    for (const std::string& warning : result.warnings) {
        std::fprintf(stderr, "hmginstall: warning: %s\n", warning.c_str());
    }
    if (result.outcome == hmginstall::InstallOutcome::Failed) {
        std::fprintf(stderr, "hmginstall: %s\n", result.message.c_str());
        return 1;
    }
    std::printf("%s\n", result.message.c_str());
    for (const std::string& name : result.replaced) std::printf("  put back: %s\n", name.c_str());
    return 0;
}

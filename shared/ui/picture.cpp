#include <array>
#include <string>

#include "shared/ui/toolkit.h"

namespace ui {
namespace {

constexpr size_t kHeaderBytes = 7;
constexpr size_t kPlaneBytes = 28000;

}  // namespace

void LoadPicture(platform::Machine& m, std::string_view name) {
    // Every plane is read and checked before any is drawn, so a bad picture leaves the screen
    // as it was. The disk reads whole files: no file stays open across a picture load.
    std::array<std::string, 4> planes;
    for (int k = 0; k < 4; ++k) {
        const std::string path = std::string(name) + static_cast<char>('0' + k) + ".GRA";
        const int condition = m.disk.ReadFile(path, planes[k]);
        if (condition != platform::kOk) throw platform::DosError(condition);
        const std::string& file = planes[k];
        if (file.size() < kHeaderBytes + kPlaneBytes || static_cast<uint8_t>(file[0]) != 0xFD) {
            throw platform::DosError(platform::kBadFileMode);
        }
    }
    platform::Screen& screen = m.screen;
    for (int k = 0; k < 4; ++k) {
        screen.SetMapMask(1 << k);
        for (size_t i = 0; i < kPlaneBytes; ++i) {
            screen.WritePlaneByte(static_cast<int>(i),
                                  static_cast<uint8_t>(planes[k][kHeaderBytes + i]));
        }
    }
    screen.SetMapMask(15);
}

bool FileExists(platform::Machine& m, std::string_view name) { return m.disk.Exists(name); }

}  // namespace ui

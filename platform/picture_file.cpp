#include "platform/picture_file.h"

namespace platform {

namespace {
constexpr uint8_t kHeader[kPictureHeaderBytes] = {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x60, 0x6D};
}

std::string PlaneFileName(std::string_view picture, int plane) {
    return std::string(picture) + static_cast<char>('0' + plane) + ".GRA";
}

std::vector<uint8_t> PlaneFileBytes(const Screen& screen, int plane) {
    std::vector<uint8_t> bytes(kHeader, kHeader + kPictureHeaderBytes);
    bytes.reserve(kPictureFileBytes);
    for (int i = 0; i < kPlaneBytes; ++i) bytes.push_back(screen.ReadPlaneByte(plane, i));
    return bytes;
}

bool PlaneData(std::span<const uint8_t> file, std::span<const uint8_t>& data, bool checkHeader) {
    if (file.size() < static_cast<size_t>(kPictureFileBytes)) return false;
    if (checkHeader) {
        for (int i = 0; i < kPictureHeaderBytes; ++i)
            if (file[i] != kHeader[i]) return false;
    }
    data = file.subspan(kPictureHeaderBytes, kPlaneBytes);
    return true;
}

void DrawPlane(Screen& screen, int plane, std::span<const uint8_t> data) {
    screen.SetMapMask(1 << plane);
    for (size_t i = 0; i < data.size(); ++i) screen.WritePlaneByte(static_cast<int>(i), data[i]);
    screen.SetMapMask(15);
}

}  // namespace platform

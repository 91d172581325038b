#pragma once
// The four-plane picture files: NAME0.GRA .. NAME3.GRA, each a 7-byte header (FDh, then the
// words A000h, 0, 28000) and 28,000 bytes of one bit plane of the 640x350 screen.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace platform {

inline constexpr int kPlaneBytes = 28000;
inline constexpr int kPictureHeaderBytes = 7;
inline constexpr int kPictureFileBytes = kPictureHeaderBytes + kPlaneBytes;

// "page1", 0 -> "page10.GRA".
std::string PlaneFileName(std::string_view picture, int plane);
// The whole file of one plane of the screen (mode 9 gives all 28,000 bytes).
std::vector<uint8_t> PlaneFileBytes(const Screen& screen, int plane);
// The plane data of a file: false when it is shorter than a plane file or its header is not
// one. The programs' LoadPicture reads the data bytes whatever the header says; tools check.
bool PlaneData(std::span<const uint8_t> file, std::span<const uint8_t>& data, bool checkHeader);
// Writes data into one plane through the map mask (then enables all planes again).
void DrawPlane(Screen& screen, int plane, std::span<const uint8_t> data);

}  // namespace platform

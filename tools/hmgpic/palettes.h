#pragma once
// The palettes a picture is shown with.
#include <optional>
#include <string_view>

#include "platform/screen.h"

namespace hmgpic {

inline constexpr platform::Palette kNormalPalette = {0,  1,  2,  3,  4,  32, 20, 7,
                                                     56, 24, 16, 59, 60, 48, 62, 63};
inline constexpr platform::Palette kTitlePalette = {0,  32, 16, 4,  7,  2,  46, 20,
                                                    14, 43, 54, 55, 36, 48, 38, 63};
inline constexpr platform::Palette kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                      56, 57, 58, 59, 60, 61, 62, 63};

// "normal", "title" or "default".
inline std::optional<platform::Palette> PaletteByName(std::string_view name) {
    if (name == "normal") return kNormalPalette;
    if (name == "title") return kTitlePalette;
    if (name == "default") return kDefaultPalette;
    return std::nullopt;
}

}  // namespace hmgpic

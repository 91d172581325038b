#pragma once
// The three pictures of the installation, drawn with the screen primitives on a mode-9 screen:
// "page1" (the title, for TitlePalette), "nclubs" (the Signpost, for NormalPalette) and
// "nclub1" (the course-list backdrop, for NormalPalette).
#include <array>
#include <string_view>

#include "platform/screen.h"

namespace hmgpic {

inline constexpr std::array<std::string_view, 3> kBuiltInPictures = {"page1", "nclubs", "nclub1"};

bool IsBuiltInPicture(std::string_view name);

// Switches the screen to mode 9 and draws the named picture, with the palette the picture is
// shown with applied (so that a rendering looks as the game shows it). An unknown name leaves
// the screen cleared.
void DrawBuiltInPicture(platform::Screen& screen, std::string_view name);

}  // namespace hmgpic

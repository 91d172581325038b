#include "tools/hmgpic/testcard.h"

#include <numbers>
#include <string>

#include "tools/hmgpic/palettes.h"

namespace hmgpic {

namespace {

struct NamedPalette {
    const char* name;
    platform::Palette palette;
};

}  // namespace

void DrawTestCard(platform::Screen& s, int paletteIndex) {
    const NamedPalette palettes[] = {{"default", kDefaultPalette},
                                     {"NormalPalette", ui::NormalPalette()},
                                     {"TitlePalette", ui::TitlePalette()}};
    const NamedPalette& p = palettes[paletteIndex % 3];
    s.SelectMode(platform::kMode640x350);
    s.ApplyPalette(p.palette);
    s.SetTextColour(15);
    s.Locate(1, 2);
    s.Print(std::string("Hollowmere test card - palette ") + p.name + " (Space: next, Esc: end)");

    // The 16 attributes with their numbers and palette entries.
    for (int a = 0; a < 16; ++a) {
        const int x = 8 + a * 39;
        s.FillBox(x, 28, x + 35, 69, a);
        s.Box(x, 28, x + 35, 69, 15);
        s.Locate(6, 2 + a * 39 / 8 + (a * 39 % 8 ? 1 : 0));
        s.SetTextColour(a == 0 ? 8 : a);
        s.Print(std::to_string(a));
        s.Locate(7, 2 + a * 39 / 8 + (a * 39 % 8 ? 1 : 0));
        s.SetTextColour(7);
        s.Print(std::to_string(p.palette[a]));
    }

    // Lines, boxes, filled boxes, a painted region, circles and arcs.
    for (int i = 0; i < 16; ++i) s.Line(10, 110, 10 + i * 12, 220, i);
    s.Box(220, 110, 300, 170, 14);
    s.FillBox(230, 120, 290, 160, 4);
    s.Box(310, 110, 390, 170, 8);
    s.Line(310, 110, 390, 170, 8);
    s.Paint(370, 120, 9, 8);
    s.Paint(330, 160, 10, 8);
    s.Arc(450, 140, 30, 15, 0, 2 * std::numbers::pi);
    s.Arc(450, 140, 20, 12, 0, std::numbers::pi, 0.5);
    s.Arc(540, 140, 30, 11, -std::numbers::pi / 4, -7 * std::numbers::pi / 4);
    for (int x = 600; x < 630; x += 3) s.PSet(x, 140, 13);

    // The analogue clock's view and window, as the programs draw it.
    s.SetView(305, 33, 321, 45, 0, 7);
    s.SetWindow(-1, -1, 1, 1);
    s.Arc(0, 0, 1, 15, 0, 2 * std::numbers::pi, 13.0 / 17.0);
    s.Line(0, 0, 0, 0.8, 14);
    s.Line(0, 0, 0.6, 0, 12);
    s.ResetView();

    // Save and put back by exclusive or.
    platform::SavedArea area = s.Save(220, 110, 300, 170);
    s.Put(220, 180, area, platform::PutMode::Replace);
    s.Put(240, 190, area, platform::PutMode::Xor);

    // The character set.
    for (int c = 0; c < 256; ++c) {
        s.DrawGlyph(17 + c / 32, 9 + (c % 32) * 2, static_cast<uint8_t>(c), 15, 0);
    }
    s.SetTextColour(14);
    s.Locate(25, 2);
    s.Print(
        "The quick brown fox jumps over the lazy dog. 0123456789 \x18\x19\x1A\x1B\x10\x11\xCD\xFE");
}

int TestCardProgram(platform::Machine& machine, const std::vector<std::string>&) {
    int paletteIndex = 0;
    for (;;) {
        DrawTestCard(machine.screen, paletteIndex);
        platform::Key key = machine.TakeKey();
        if (key.scan == static_cast<uint8_t>(platform::ScanCode::Esc)) return 0;
        if (key.character == ' ') ++paletteIndex;
    }
}

}  // namespace hmgpic

#include "clubhouse/setup/page_frame.h"

#include <algorithm>

#include "clubhouse/ui/field_entry.h"
#include "shared/ui/labels.h"
#include "shared/ui/toolkit.h"

namespace clubhouse::pages {

void DrawPageFrame(platform::Machine& m, Session& s, int page, std::string_view keyLine) {
    platform::Screen& screen = m.screen;
    if (screen.mode() != platform::kMode320x200) screen.SelectMode(platform::kMode320x200);
    screen.ResetView();
    screen.Clear();
    screen.FillBox(0, 0, 319, 199, kBlue);

    ui::SetLabelColours(s.labels, kBlack, kGrey);
    screen.Locate(1, 17);
    ui::LabelBoxNarrow(m, s.labels, " Page " + std::to_string(page) + " ");
    // The shadow along the title's lower and right edges.
    screen.Line(129, 8, 192, 8, kBlack);
    screen.Line(192, 1, 192, 8, kBlack);

    screen.Line(0, 191, 319, 191, kGrey);
    screen.Locate(25, 1);
    ui::LabelBoxNarrow(m, s.labels, keyLine);
}

void FillPanel(platform::Machine& m, int x1, int y1, int x2, int y2) {
    m.screen.FillBox(x1, y1, x2, y2, kBlack);
    ui::SectionPanel(m, x1, y1, x2, y2, 3);
}

void DrawPanel(platform::Machine& m, int x1, int y1, int x2, int y2, bool active) {
    ui::SectionPanel(m, x1, y1, x2, y2, 3);
    if (active) ui::SectionPanel(m, x1, y1, x2, y2, 16);
}

void PrintPieces(platform::Machine& m, int row, int column, std::initializer_list<Piece> pieces) {
    m.screen.Locate(row, column);
    for (const Piece& piece : pieces) {
        m.screen.SetTextColour(piece.colour);
        m.screen.Print(piece.text);
    }
}

void PrintColoured(platform::Machine& m, int row, int column, std::string_view text, int colour) {
    m.screen.SetTextColour(colour);
    ui::PrintAt(m, row, column, text);
}

void CyanText(platform::Machine& m, int row, int column, std::string_view text, int colour) {
    ui::DrawCells(m.screen, row, column, text, colour, kCyan);
}

void ShowHelpWindow(platform::Machine& m, std::initializer_list<HelpBox> boxes,
                    const std::vector<HelpLine>& lines) {
    platform::Screen& screen = m.screen;
    const platform::SavedArea saved = screen.Save(80, 8, 240, 199);
    const int fg = screen.textForeground();
    const int row = screen.cursorRow(), column = screen.cursorColumn();
    for (const HelpBox& box : boxes) {
        screen.FillBox(80, box.y1, 240, box.y2, kRed);
        ui::SectionPanel(m, 82, box.y1, 238, box.y2, 12);
        if (box.inner) screen.FillBox(88, box.y1 + 4, 231, box.y2 - 4, kBlack);
    }
    for (const HelpLine& line : lines) {
        int column = line.column;
        for (const Piece& piece : line.pieces) {
            ui::DrawCells(screen, line.row, column, piece.text, piece.colour, line.background);
            column += static_cast<int>(piece.text.size());
        }
    }
    m.TakeKey();
    screen.Put(80, 8, saved, platform::PutMode::Replace);
    screen.SetTextColour(fg);
    screen.Locate(row, column);
}

std::string ReadField(platform::Machine& m, int row, int column, int length, int& code, bool flush,
                      int blank) {
    if (flush) m.keyboard.Flush();
    m.screen.Locate(row, column);
    m.screen.SetTextColour(kWhite);
    if (blank > 0) {
        while (!m.keyboard.Pending()) m.WaitKey(platform::kNoDeadline);
        CyanText(m, row, column, std::string(static_cast<size_t>(blank), ' '), kWhite);
    }
    std::string text;
    ui::FieldEntry(m, text, code, length);
    return text;
}

int PagePlayers(const record::RoundRecord& r) {
    return std::clamp(static_cast<int>(r.PlayerCount), 1, 4);
}

}  // namespace clubhouse::pages

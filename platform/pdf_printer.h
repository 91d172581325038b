#pragma once
// LPT1 as pages a player can keep: each print job laid out as a line printer would (80 columns,
// 66 lines a page) and drawn in a monospace font with the code page 437 characters, as a PDF
// with real text or as PNG images.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace platform {

inline constexpr int kPrinterColumns = 80;
inline constexpr int kPrinterLines = 66;

// One printed page: up to 66 lines of Unicode text, blanks at their ends removed.
struct PrintedPage {
    std::vector<std::u32string> lines;
};

// The job's bytes as the printer reads them: CR back to column 1, LF to the next line (and
// column 1), FF to the next page, TAB to the next multiple of 8; other control bytes are
// ignored; a line longer than 80 columns goes on at the next line, the 67th line on the next
// page; a character over another (after a CR) leaves the first where the second is a blank.
// Pages with nothing printed on them are left out.
std::vector<PrintedPage> LayOutJob(std::string_view bytes);

enum class Paper { A4, Letter };

// The paper the settings name ("a4", "letter"), else the locale's paper size, else A4.
Paper PaperFor(std::string_view setting);

// Where a line lands on the paper, in points (1/72 inch) from the top left: the left edge of
// column 1, the baseline of line 1 and the distance between lines, and the font size.
struct PageGeometry {
    double width, height;
    double left, firstBaseline, linePitch, fontSize;
};
PageGeometry GeometryFor(Paper paper);

// What the sink tells the player after a job: the file (or files) it wrote.
using PrintNotice = std::function<void(const std::string& line)>;

// A sink that writes each job to `path` when the job closes: a PDF document, or PNG images
// (one a page) when the name ends in ".png"; page 2 on of a PNG job go beside it as
// NAME-2.png, NAME-3.png. The file is replaced atomically; "%n" in the name numbers the jobs
// instead (1, 2, ...; never overwriting a file that is there). A job with nothing to print
// writes nothing. A folder that is not there, a full disk or a file that cannot be written are
// the printer conditions of the file sink, and the previous file stays whole. `notice` is
// called with one line after each written job (by default it goes to standard error).
std::unique_ptr<Printer> MakePagePrinter(std::string path, Paper paper, PrintNotice notice = {});

}  // namespace platform

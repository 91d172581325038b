#include "platform/pdf_printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/conditions.h"
#include "platform/png.h"
#include "platform/settings.h"
#include "tests/support/machine_fixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::u32string U(std::string_view ascii) { return std::u32string(ascii.begin(), ascii.end()); }

std::vector<std::u32string> Lines(std::initializer_list<std::string_view> lines) {
    std::vector<std::u32string> out;
    for (const std::string_view line : lines) out.push_back(U(line));
    return out;
}

TEST(PrinterPages, LayOutReadsTheBytesAsALinePrinterDoes) {
    struct Case {
        const char* name;
        std::string job;
        std::vector<std::vector<std::u32string>> pages;
    };
    const std::string eighty(80, 'x');
    const Case cases[] = {
        {"CR LF lines", "Hole 1\r\nPar  4\r\n", {Lines({"Hole 1", "Par  4"})}},
        {"LF alone starts the line at column 1", "ab\ncd", {Lines({"ab", "cd"})}},
        {"CR overprints; a blank keeps what is there", "abcd\r  X\r\n", {Lines({"abXd"})}},
        {"tab to the next multiple of 8", "a\tb\t\tc", {Lines({"a       b               c"})}},
        {"control bytes ignored",
         "a\x01\x1b\x07\x7f"
         "b",
         {Lines({"ab"})}},
        {"longer than 80 columns wraps", eighty + "yz", {Lines({eighty, "yz"})}},
        {"form feed: a new page", "one\r\n\fTWO", {Lines({"one"}), Lines({"TWO"})}},
        {"blank lines before a page's text kept", "\r\n\r\nz", {Lines({"", "", "z"})}},
        {"empty pages are left out", "\f\fa\f\f", {Lines({"a"})}},
        {"nothing but blanks: no page", " \r\n\t\f", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PrintedPage> pages = LayOutJob(c.job);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].lines, c.pages[i]);
    }
    // Code page 437 above 127: box lines, shades, accents; below 32 the bytes are controls.
    const std::vector<PrintedPage> card = LayOutJob("\xC9\xCD\xBB \xB0\xDB \x82\x9C\xE1 \x1A\x10!");
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0].lines[0], U"╔═╗ ░█ é£ß !");
}

TEST(PrinterPages, SixtySixLinesAPage) {
    std::string job;
    for (int i = 1; i <= 70; ++i) job += "line " + std::to_string(i) + "\r\n";
    const std::vector<PrintedPage> pages = LayOutJob(job);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].lines.size(), 66u);
    EXPECT_EQ(pages[0].lines[65], U"line 66");
    EXPECT_EQ(pages[1].lines[0], U"line 67");
    EXPECT_EQ(pages[1].lines.size(), 4u);
}

TEST(PrinterPages, GeometryPutsSixtySixLinesAndEightyColumnsOnThePaper) {
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        const PageGeometry g = GeometryFor(paper);
        SCOPED_TRACE(g.height);
        const double lastBaseline = g.firstBaseline + 65 * g.linePitch;
        EXPECT_GT(g.firstBaseline - g.fontSize, 0);
        EXPECT_LT(lastBaseline + g.fontSize * 0.3, g.height);
        EXPECT_GE(g.left, 0);
        EXPECT_NEAR(g.width - g.left - 80 * g.fontSize * 0.6, g.left, 1e-9) << "centred";
    }
    EXPECT_NEAR(GeometryFor(Paper::Letter).width, 612, 1e-9);
    EXPECT_NEAR(GeometryFor(Paper::A4).height, 841.89, 0.01);
    EXPECT_EQ(PaperFor("letter"), Paper::Letter);
    EXPECT_EQ(PaperFor("a4"), Paper::A4);
}

// What pdftotext finds on each page: every word with its box, in points.
struct Word {
    double xMin, yMin, yMax;
    std::string text;
};
using ExtractedPages = std::vector<std::vector<Word>>;

std::string Unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
            s.replace(at, std::string(from).size(), to);
        }
    }
    return s;
}

bool Extract(const std::string& pdf, ExtractedPages& pages) {
    const std::string out = pdf + ".words";
    const std::string command = "pdftotext -bbox '" + pdf + "' '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return false;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<page ") != std::string::npos) pages.emplace_back();
        const size_t word = line.find("<word ");
        if (word == std::string::npos || pages.empty()) continue;
        Word w{};
        std::sscanf(line.c_str() + word,
                    "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%*f\" yMax=\"%lf\"", &w.xMin, &w.yMin,
                    &w.yMax);
        const size_t open = line.find('>', word) + 1;
        w.text = Unescape(line.substr(open, line.find("</word>") - open));
        pages.back().push_back(w);
    }
    return true;
}

bool HavePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (const unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The lines of a page rebuilt from its words: each word at the column its left edge is on, each
// line at the row its top is on. Fails the test when a word is off the grid.
std::map<int, std::string> Rebuild(const std::vector<Word>& words, const PageGeometry& g,
                                   double firstTop) {
    const double column = g.fontSize * 0.6;
    std::map<int, std::string> rows;
    for (const Word& w : words) {
        const double row = (w.yMin - firstTop) / g.linePitch;
        const double col = (w.xMin - g.left) / column;
        EXPECT_NEAR(row, std::round(row), 0.01) << w.text;
        EXPECT_NEAR(col, std::round(col), 0.01) << w.text;
        std::string& text = rows[static_cast<int>(std::lround(row))];
        const size_t at = static_cast<size_t>(std::lround(col));
        while (Utf8Length(text) < at) text += ' ';
        text += w.text;
    }
    return rows;
}

// A scorecard-like job: a card of 27 lines with box lines and a right margin of words.
std::string CardJob() {
    std::string job;
    for (int i = 1; i <= 27; ++i) {
        std::string line =
            "\xBA Hole " + std::to_string(i) + "  Par 4  \xB3 " + std::string(i % 5, '\xCD');
        line.resize(70, ' ');
        line += i == 3 ? "Tournament" : i == 5 ? "Round # 12" : "";
        job += line + "\r\n";
    }
    return job;
}

TEST(PrinterPages, PdfTextIsTheJobsLinesOnTheSixtySixLineGrid) {
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    hmtest::TempDir dir;
    std::vector<std::string> notices;
    auto printer = MakePagePrinter(dir.path() + "/printer.pdf", Paper::A4,
                                   [&](const std::string& line) { notices.push_back(line); });
    std::string job = CardJob();
    for (int i = 28; i <= 66; ++i) job += "\r\n";
    job += "next page & <more>\r\n";
    ASSERT_EQ(printer->Write(job), kOk);
    ASSERT_EQ(printer->Close(), kOk);
    EXPECT_EQ(notices,
              std::vector<std::string>{"LPT1: 2 pages printed to " + dir.path() + "/printer.pdf"});

    ExtractedPages pages;
    ASSERT_TRUE(Extract(dir.path() + "/printer.pdf", pages));
    ASSERT_EQ(pages.size(), 2u);
    const PageGeometry g = GeometryFor(Paper::A4);
    // The first line's glyph box holds its baseline; every other line is whole line pitches
    // below it, and the first line of the next page is where line 1 is.
    double firstTop = pages[0].front().yMin;
    for (const Word& w : pages[0]) firstTop = std::min(firstTop, w.yMin);
    EXPECT_LT(firstTop, g.firstBaseline);
    EXPECT_GT(firstTop, g.firstBaseline - g.fontSize);
    const std::map<int, std::string> rows = Rebuild(pages[0], g, firstTop);
    const std::vector<PrintedPage> expected = LayOutJob(job);
    ASSERT_EQ(rows.size(), 27u);
    for (const auto& [row, text] : rows) {
        EXPECT_EQ(text, Utf8(expected[0].lines.at(static_cast<size_t>(row)))) << "row " << row;
    }
    EXPECT_EQ(rows.at(2).substr(rows.at(2).size() - 10), "Tournament");
    const std::map<int, std::string> next = Rebuild(pages[1], g, firstTop);
    EXPECT_EQ(next, (std::map<int, std::string>{{0, "next page & <more>"}}));
}

// The ink of one character cell of a PNG page: how much there is, where its middle is, and
// whether it reaches the cell's left and right edges (box lines that join their neighbours).
struct CellInk {
    double mass = 0, x = 0, y = 0;
    bool left = false, right = false;
};

// A page image read as a grid of cells of the page geometry, 150 dots an inch.
class InkedPage {
  public:
    InkedPage(const RgbImage& image, const PageGeometry& g) : image_(image), g_(g) {}

    // 0 (white) to 1 (black); -1 for a pixel that is not grey.
    double Darkness(int x, int y) const {
        const uint32_t p = image_.pixels[static_cast<size_t>(y) * image_.width + x];
        const int r = (p >> 16) & 0xFF, gr = (p >> 8) & 0xFF, b = p & 0xFF;
        if (std::abs(r - gr) > 2 || std::abs(r - b) > 2) return -1;
        return (255 - r) / 255.0;
    }

    // The cell's pixels, in pixel coordinates: [x0, x1) x [y0, y1).
    void Box(int row, int column, int& x0, int& x1, int& y0, int& y1) const {
        const double pitch = (g_.width - 2 * g_.left) / kPrinterColumns;
        const double top = g_.firstBaseline - 0.8 * g_.linePitch + row * g_.linePitch;
        x0 = static_cast<int>(std::lround((g_.left + column * pitch) * kScale));
        x1 = static_cast<int>(std::lround((g_.left + (column + 1) * pitch) * kScale));
        y0 = static_cast<int>(std::lround(top * kScale));
        y1 = static_cast<int>(std::lround((top + g_.linePitch) * kScale));
    }

    CellInk Cell(int row, int column) const {
        int x0, x1, y0, y1;
        Box(row, column, x0, x1, y0, y1);
        CellInk ink;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double d = std::max(0.0, Darkness(x, y));
                ink.mass += d;
                ink.x += d * (x - x0);
                ink.y += d * (y - y0);
                if (d > 0.5 && x == x0) ink.left = true;
                if (d > 0.5 && x == x1 - 1) ink.right = true;
            }
        }
        if (ink.mass > 0) {
            ink.x /= ink.mass;
            ink.y /= ink.mass;
        }
        return ink;
    }

    static constexpr double kScale = 150.0 / 72;

  private:
    const RgbImage& image_;
    PageGeometry g_;
};

std::string ShortJob() {
    return "\xC9\xCD\xCD\xCD\xCD\xBB  HOLLOWMERE GOLF\r\n\xBA 72 \xBA  Round # 1\r\n"
           "\xC8\xCD\xCD\xCD\xCD\xBC  \xAF Tournament \xB1\xB2\r\n";
}

// A short job as a PNG page. The font's drawing may differ a little from one build of the font
// libraries to the next, so the page is checked for what a reader sees: the paper's size, ink in
// every printed cell and nowhere else, grey only, box lines that join; and each cell's ink is
// compared with the reference page in tests/platform/printer_golden within a tolerance. A
// missing reference is written there (and the test fails); a page that differs is written
// beside it as -ACTUAL.
TEST(PrinterPages, PngPageOfAShortJob) {
    hmtest::TempDir dir;
    auto printer = MakePagePrinter(dir.path() + "/card.png", Paper::A4, [](const std::string&) {});
    ASSERT_EQ(printer->Write(ShortJob()), kOk);
    ASSERT_EQ(printer->Close(), kOk);
    RgbImage image;
    std::string error;
    ASSERT_TRUE(ReadPng(dir.path() + "/card.png", image, error)) << error;
    EXPECT_EQ(image.width, 1240);  // 210 x 297 mm at 150 dots an inch
    EXPECT_EQ(image.height, 1754);
    const PageGeometry g = GeometryFor(Paper::A4);
    const InkedPage page(image, g);
    const std::vector<PrintedPage> laid = LayOutJob(ShortJob());
    ASSERT_EQ(laid.size(), 1u);
    const std::vector<std::u32string>& lines = laid[0].lines;

    // Printed cells: ink. Glyphs may reach a pixel or two past their cell (box lines run the
    // font's whole height), but no further: everything else stays white, and all of it grey.
    std::vector<std::vector<bool>> inked(static_cast<size_t>(image.height),
                                         std::vector<bool>(static_cast<size_t>(image.width)));
    for (size_t row = 0; row < lines.size(); ++row) {
        for (size_t column = 0; column < lines[row].size(); ++column) {
            if (lines[row][column] == U' ') continue;
            int x0, x1, y0, y1;
            page.Box(static_cast<int>(row), static_cast<int>(column), x0, x1, y0, y1);
            for (int y = std::max(0, y0 - 3); y < std::min(image.height, y1 + 3); ++y) {
                for (int x = std::max(0, x0 - 1); x < std::min(image.width, x1 + 1); ++x) {
                    inked[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
                }
            }
            EXPECT_GT(page.Cell(static_cast<int>(row), static_cast<int>(column)).mass, 5)
                << "row " << row << " column " << column;
        }
    }
    int stray = 0, coloured = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double d = page.Darkness(x, y);
            if (d < 0) ++coloured;
            if (d > 0.1 && !inked[static_cast<size_t>(y)][static_cast<size_t>(x)]) ++stray;
        }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(stray, 0);
    // The double lines of the frame run from cell to cell.
    for (int column = 1; column <= 4; ++column) {
        for (const int row : {0, 2}) {
            const CellInk ink = page.Cell(row, column);
            EXPECT_TRUE(ink.left && ink.right) << "row " << row << " column " << column;
        }
    }
    EXPECT_FALSE(page.Cell(0, 8).left) << "a letter stays inside its cell";

    const std::string golden =
        std::string(HM_SOURCE_DIR) + "/tests/platform/printer_golden/short_job.png";
    const std::string actual = dir.Read("card.png");
    RgbImage reference;
    if (!ReadPng(golden, reference, error)) {
        std::ofstream(golden, std::ios::binary) << actual;
        FAIL() << "no reference: written " << golden;
    }
    ASSERT_EQ(reference.width, image.width);
    ASSERT_EQ(reference.height, image.height);
    const InkedPage expected(reference, g);
    int differing = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kPrinterColumns; ++column) {
            const CellInk a = page.Cell(row, column), e = expected.Cell(row, column);
            const bool same =
                std::abs(a.mass - e.mass) <= 0.2 * std::max(a.mass, e.mass) + 2 &&
                (e.mass < 2 || (std::abs(a.x - e.x) < 1.5 && std::abs(a.y - e.y) < 1.5));
            if (!same) {
                ++differing;
                ADD_FAILURE() << "row " << row << " column " << column << ": ink " << a.mass
                              << " at (" << a.x << ", " << a.y << "), reference " << e.mass
                              << " at (" << e.x << ", " << e.y << ")";
            }
        }
    }
    if (differing > 0) {
        std::ofstream(golden.substr(0, golden.size() - 4) + "-ACTUAL.png", std::ios::binary)
            << actual;
    }
}

TEST(PrinterPages, EachJobIsOneDocument) {
    hmtest::TempDir dir;
    std::vector<std::string> notices;
    auto notice = [&](const std::string& line) { notices.push_back(line); };
    {
        // Numbered: a file that is there already is never overwritten.
        dir.Write("printer-1.pdf", "kept");
        auto printer = MakePagePrinter(dir.path() + "/printer-%n.pdf", Paper::Letter, notice);
        for (const char* job : {"first\r\n", "second\r\n"}) {
            ASSERT_EQ(printer->Write(job), kOk);
            ASSERT_EQ(printer->Close(), kOk);
        }
        EXPECT_EQ(dir.Read("printer-1.pdf"), "kept");
        EXPECT_EQ(dir.Read("printer-2.pdf").substr(0, 5), "%PDF-");
        EXPECT_EQ(dir.Read("printer-3.pdf").substr(0, 5), "%PDF-");
        EXPECT_FALSE(fs::exists(dir.path() + "/printer-4.pdf"));
        ASSERT_EQ(notices.size(), 2u);
        EXPECT_EQ(notices[1], "LPT1: 1 page printed to " + dir.path() + "/printer-3.pdf");
    }
    {
        // One name: the next job replaces the file; nothing is left beside it.
        auto printer = MakePagePrinter(dir.path() + "/one.pdf", Paper::A4, notice);
        ASSERT_EQ(printer->Write("a job of some length\r\n"), kOk);
        ASSERT_EQ(printer->Close(), kOk);
        const std::string first = dir.Read("one.pdf");
        ASSERT_EQ(printer->Write("b\r\n"), kOk);
        ASSERT_EQ(printer->Close(), kOk);
        EXPECT_NE(dir.Read("one.pdf"), first);
        EXPECT_EQ(printer->Close(), kOk) << "closing with no job open";
    }
    {
        // PNG: one image a page; the pages of a longer job before are taken away.
        dir.Write("card-3.png", "old page 3");
        auto printer = MakePagePrinter(dir.path() + "/card.png", Paper::A4, notice);
        ASSERT_EQ(printer->Write("page 1\fpage 2\r\n"), kOk);
        ASSERT_EQ(printer->Close(), kOk);
        EXPECT_EQ(dir.Read("card.png").substr(1, 3), "PNG");
        EXPECT_EQ(dir.Read("card-2.png").substr(1, 3), "PNG");
        EXPECT_FALSE(fs::exists(dir.path() + "/card-3.png"));
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"card-2.png", "card.png", "one.pdf", "printer-1.pdf",
                                               "printer-2.pdf", "printer-3.pdf"}))
        << "no temporaries left";
}

TEST(PrinterPages, FailuresAreThePrintersConditionsAndKeepThePreviousFile) {
    struct Case {
        const char* name;
        const char* file;    // below the folder
        int writeCondition;  // of the job's first Write
        int closeCondition;  // of its Close
        bool limitFileSize;  // a full disk, as the file-size limit
    };
    const Case cases[] = {
        {"folder not there", "none/printer.pdf", kDeviceFault, kOk, false},
        {"the name is a folder", "folder", kDeviceUnavailable, kOk, false},
        {"disk full", "printer.pdf", kOk, kOutOfPaper, true},
        {"disk full, PNG", "printer.png", kOk, kOutOfPaper, true},
    };
    std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hmtest::TempDir dir;
        fs::create_directory(dir.path() + "/folder");
        dir.Write("printer.pdf", "previous");
        dir.Write("printer.png", "previous");
        std::vector<std::string> notices;
        auto printer = MakePagePrinter(dir.path() + "/" + c.file, Paper::A4,
                                       [&](const std::string& line) { notices.push_back(line); });
        EXPECT_EQ(printer->Write(CardJob()), c.writeCondition);
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        if (c.limitFileSize) {
            rlimit small = saved;
            small.rlim_cur = 100;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const int closed = printer->Close();
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(closed, c.closeCondition);
        EXPECT_EQ(dir.Read("printer.pdf"), "previous");
        EXPECT_EQ(dir.Read("printer.png"), "previous");
        EXPECT_TRUE(notices.empty());
        EXPECT_FALSE(fs::exists(dir.path() + "/none"));
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++count;
        EXPECT_EQ(count, 3u) << "no temporaries left";
    }
    {
        // A job of nothing visible writes nothing.
        hmtest::TempDir dir;
        auto printer = MakePagePrinter(dir.path() + "/printer.pdf", Paper::A4);
        EXPECT_EQ(printer->Write("\r\n\f \x1b"), kOk);
        EXPECT_EQ(printer->Close(), kOk);
        EXPECT_FALSE(fs::exists(dir.path() + "/printer.pdf"));
    }
}

TEST(PrinterPages, SettingsSendEachJobToTheFileAndThePages) {
    hmtest::TempDir home;
    home.Write("hollowmere.ini", "[printer]\npdf = out/card-%n.pdf\npaper = Letter\n");
    fs::create_directory(home.path() + "/out");
    Settings s = DefaultSettings(home.path());
    std::string error;
    ASSERT_TRUE(LoadSettings(home.path(), s, error)) << error;
    EXPECT_EQ(s.printerPdf, home.path() + "/out/card-%n.pdf");
    EXPECT_EQ(s.printerPaper, "letter");
    {
        std::unique_ptr<Printer> printer = MakePrinter(s);
        ASSERT_EQ(printer->Write("Hole 1\r\n"), kOk);
        ASSERT_EQ(printer->Close(), kOk);
    }
    EXPECT_EQ(home.Read("printer.txt"), "Hole 1\r\n");
    EXPECT_EQ(home.Read("out/card-1.pdf").substr(0, 5), "%PDF-");
    {
        // A job that fails in one sink on the way makes no page file in the other.
        std::unique_ptr<Printer> printer = MakePrinter(s);
        ASSERT_EQ(printer->Write("Hole 2\r\n"), kOk);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 100;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const int condition = printer->Write(std::string(500, 'x'));
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(condition, kOutOfPaper);
        EXPECT_EQ(printer->Close(), kOk);
        EXPECT_FALSE(fs::exists(home.path() + "/out/card-2.pdf"));
    }
    {
        // Pages that have no folder fail the job before the file is sent any of it.
        Settings lost = s;
        lost.printerPdf = home.path() + "/gone/card.pdf";
        lost.printerFile = home.path() + "/lost.txt";
        std::unique_ptr<Printer> printer = MakePrinter(lost);
        EXPECT_EQ(printer->Write("Hole 3\r\n"), kDeviceFault);
        EXPECT_EQ(printer->Close(), kOk);
        EXPECT_EQ(home.Read("lost.txt"), "");
    }
    // Saved and read back: the same sinks.
    ASSERT_TRUE(SaveSettings(s, error)) << error;
    Settings again = DefaultSettings(home.path());
    ASSERT_TRUE(LoadSettings(home.path(), again, error)) << error;
    EXPECT_EQ(again.printerPdf, s.printerPdf);
    EXPECT_EQ(again.printerPaper, "letter");
}

}  // namespace
}  // namespace platform

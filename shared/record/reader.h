#pragma once
// Reading record-file fields from a whole file held in memory. Each read takes one field into a
// target of a known type and answers with a condition number: 0 done; otherwise the target is
// left as it was (62 "Input past end of file", 6 "Overflow").
//
// Fields begin after blanks. A quoted text runs to the closing quote (or, unterminated, to the
// line end); after it blanks are skipped, then a comma is consumed or a line end ends the field
// and the line. An unquoted text runs to a comma or the line end, which is consumed. A number
// runs to a blank, comma or line end; the blanks and one comma (or the line end) that follow are
// consumed, so numbers are read across lines. A number or a text that meets a line end where it
// should begin (an empty line) is 0 or empty, and the reading goes on with the next line.
// A number field whose text is not a number reads as 0; a strict reader (the inspector's) reports
// it as 13 "Type mismatch" instead and keeps the target. An empty field (two commas) is 0 either
// way. CR LF, a lone CR and a lone LF all end a line; Ctrl+Z (1Ah) ends the file. A field keeps at
// most 255 characters; the rest of a longer one is passed over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace record {

inline constexpr std::size_t kTextMax = 255;

// One item as the reader sees it without a layout (for the inspector).
enum class ItemType { Integer, Real, Text, QuotedText };
struct Item {
    ItemType type = ItemType::Text;
    std::string text;  // the field's characters (quotes removed)
    double value = 0;  // numbers
    int line = 0;      // from 1
    int column = 0;    // from 1
};

class Reader {
  public:
    explicit Reader(std::string_view contents) : s_(contents) {}

    // End of file, asked before a read: nothing (or only Ctrl+Z) is left.
    bool AtEnd() const;

    // Number fields whose text is not a number in full ("12abc", "x") are 13, not 0.
    void SetStrict(bool strict) { strict_ = strict; }

    int ReadInt(int16_t& target);
    int ReadReal(float& target);
    int ReadText(std::string& target);
    // The next field as a number if it reads as one in full, else as a text (inspector). A
    // number too large for a real is 6, with the item filled in and passed over.
    int ReadAny(Item& item);

    // Where the next field begins: its line (from 1), the item number within that line (from
    // 1), the column (from 1) and the byte offset.
    int line() const { return line_; }
    int item() const { return item_; }
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }
    std::size_t offset() const { return pos_; }

  private:
    void SkipBlanks();
    bool AtLineEnd() const;
    void TakeLineEnd();
    bool SkipToField();       // blanks and line ends before an item; false at end of file
    bool EmptyNumberField();  // a line end where a number should begin: taken, true
    std::string_view NumberToken();
    void AfterNumber();

    std::string_view s_;
    std::size_t pos_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
    int item_ = 1;
    bool strict_ = false;
};

// The text of a number field as a value: an optional sign, digits with an optional point, an
// optional exponent ("E" or "D"). The longest such beginning counts; no digits at all is 0.
// Returns 6 when the value does not fit a single-precision real.
int ParseNumber(std::string_view field, double& value);
int ParseReal(std::string_view field, float& value);

}  // namespace record

// The one writer of the program's HTML pages: a page is built as one text in memory and
// written to its file in one piece. Platform-free.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Line ends are CR LF in every build, as the Windows text mode writes them, so a page
// has the same bytes wherever it is built.
class HtmlPage {
 public:
  // Fixed text of the page; each "\n" is written as a line end.
  void Put(std::string_view text);
  // Text from a record: &, <, > and " become entities.
  void PutEscaped(std::string_view text);
  void PutNumber(int64_t value);
  // The number as a field of at least five characters with the given decimals (0 to 9),
  // as "%5.2f" and "%5.0f" write it.
  void PutFixed(double value, int decimals);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The start of a page up to its body: the title, a viewport for phones and the one small
// stylesheet both pages share (system fonts, quiet borders, the card scrolling sideways
// inside a narrow screen). The title is the program's own text, not a record's.
void PutPageHead(HtmlPage& page, std::string_view title);

// HTML for a record text, as PutEscaped writes it.
std::string HtmlEscape(std::string_view text);

// Longest text HtmlSpaces gives (the widened title fits a 256-byte buffer).
constexpr size_t HTML_SPACES_MAX = 255;
// The text with every blank widened to "&nbsp;"; a text that would grow past
// HTML_SPACES_MAX is cut before the piece that does not fit.
std::string HtmlSpaces(std::string_view text);

// String-table texts by id ("" when there is none): the program's resources, or the
// table a test supplies.
using PageTexts = std::function<std::string(int id)>;

// The shared page writer: escaping of record texts, line ends, numbers, the widened
// blanks and the placeholders filled by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/html_writer.h"
#include "pattern_text.h"

namespace {

// Checks the helpers that build HTML text, mostly through tables that pair an input with the exact
// text expected. Escaping goes through both a free function and the page object, which have to
// agree, and the widening of blanks reuses the same pair of texts. A page collects its output in
// one string, so calls on the same object follow one another in the result; the line-end and
// number tests rely on that. The page head is searched for its parts and is not compared whole.
struct EscapeCase {
  const char* text;
  const char* html;
};

TEST(HtmlWriter, RecordTextsAreEscapedAndPercentSignsStayAsTheyAre) {
  const EscapeCase cases[] = {
      {"Pebble Beach", "Pebble Beach"},
      {"Oak & Ash", "Oak &amp; Ash"},
      {"<script>", "&lt;script&gt;"},
      {"The \"Old\" Course", "The &quot;Old&quot; Course"},
      {"100% Golf", "100% Golf"},
      {"%s%d%n%%", "%s%d%n%%"},
      {"&amp;", "&amp;amp;"},
      {"O'Hara", "O'Hara"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(HtmlEscape(c.text), c.html) << c.text;
    HtmlPage page;
    page.PutEscaped(c.text);
    EXPECT_EQ(page.Text(), c.html) << c.text;
  }
}

TEST(HtmlWriter, LineEndsAreCrLfAndFixedTextIsWrittenAsItStands) {
  HtmlPage page;
  page.Put("<tr>\n<td>%d%%</td>\n");
  page.PutEscaped("a\nb");
  EXPECT_EQ(page.Text(), "<tr>\r\n<td>%d%%</td>\r\na\r\nb");
}

// PutFixed pads on the left to at least five characters and does not cut: 4.5 gives " 4.50", while
// 1234567 keeps all seven digits. The decimals are held between 0 and 9, so -3 acts as 0 and 12
// yields nine places.
TEST(HtmlWriter, NumbersAndFixedFields) {
  struct FixedCase {
    double value;
    int decimals;
    const char* text;
  };
  const FixedCase cases[] = {
      {72.25, 2, "72.25"},  {4.5, 2, " 4.50"},  {-0.5, 2, "-0.50"},    {37.5, 0, "   38"},
      {100, 0, "  100"},    {0, 0, "    0"},    {1234567, 0, "1234567"}, {55.5555, 0, "   56"},
      {2.0 / 3, 2, " 0.67"}, {1.4, -3, "    1"}, {1.25, 12, "1.250000000"},
      // Halfway values round to even, as under Wine (pinned there too).
      {0.125, 2, " 0.12"}, {2.5, 0, "    2"},
  };
  for (const FixedCase& c : cases) {
    HtmlPage page;
    page.PutFixed(c.value, c.decimals);
    EXPECT_EQ(page.Text(), c.text) << c.value << " " << c.decimals;
  }
  HtmlPage page;
  page.PutNumber(-2147483648LL);
  page.Put(" ");
  page.PutNumber(0);
  page.Put(" ");
  page.PutNumber(4294967296LL);
  EXPECT_EQ(page.Text(), "-2147483648 0 4294967296");
}

TEST(HtmlSpaces, EveryBlankBecomesANoBreakSpace) {
  const EscapeCase cases[] = {
      {"Score Statistics", "Score&nbsp;Statistics"},
      {"vs. Par", "vs.&nbsp;Par"},
      {"All graph", "All&nbsp;graph"},
      {"  two  ", "&nbsp;&nbsp;two&nbsp;&nbsp;"},
      {"Par", "Par"},
      {"", ""},
      {"100 %", "100&nbsp;%"},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(HtmlSpaces(c.text), c.html) << c.text;
}

TEST(HtmlSpaces, StaysWithinItsBoundAndNeverCutsANoBreakSpace) {
  // 300 blanks would widen to 1800 characters.
  const std::string blanks(300, ' ');
  const std::string wide = HtmlSpaces(blanks);
  EXPECT_LE(wide.size(), HTML_SPACES_MAX);
  EXPECT_EQ(wide.size() % 6, 0u);
  // Each blank takes six characters, so the widest result is the largest multiple of six within
  // the bound: 42 whole entities, 252 characters, for a bound of 255.
  EXPECT_EQ(wide.size(), HTML_SPACES_MAX / 6 * 6);

  const std::string letters(400, 'x');
  EXPECT_EQ(HtmlSpaces(letters), std::string(HTML_SPACES_MAX, 'x'));

  // A blank that would cross the bound is left out with everything after it.
  const std::string mixed = std::string(250, 'a') + " b";
  // 250 letters and six characters make 256, one too many, so neither the blank nor the b after it
  // appears; 249 letters leave just enough room.
  EXPECT_EQ(HtmlSpaces(mixed), std::string(250, 'a'));
  const std::string fits = std::string(249, 'a') + " ";
  EXPECT_EQ(HtmlSpaces(fits), std::string(249, 'a') + "&nbsp;");
}

// Only the d and s placeholders take a value, each the next one in the list. A placeholder without
// a value becomes empty, spare values are dropped, a doubled percent sign becomes one, and other
// percent forms stay as written.
TEST(FillPattern, PlaceholdersTakeTheValuesInOrder) {
  struct Case {
    const char* pattern;
    // The lists are built in place by the braces below, so their backing arrays live as long as
    // the cases array; a copied Case would still point into them.
    std::initializer_list<std::string_view> values;
    const char* text;
  };
  const Case cases[] = {
      {"Player %d", {"3"}, "Player 3"},
      {"%d    (%d with putts tracked)", {"12", "9"}, "12    (9 with putts tracked)"},
      {"Saved as %s.", {"C:\\a%d.htm"}, "Saved as C:\\a%d.htm."},  // values are not read
      {"%d and %d", {"1"}, "1 and "},                                // too few values
      {"no placeholder", {"x"}, "no placeholder"},
      {"100%% sure", {}, "100% sure"},
      {"%x %n %", {"1"}, "%x %n %"},
      {"%s%s", {"a", "b", "c"}, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPattern(c.pattern, c.values), c.text) << c.pattern;
}

}  // namespace

TEST(PageHead, TitleViewportAndOneSmallStylesheet) {
  for (const char* title : {"Pinvale Scorecard", "Pinvale Statistics"}) {
    HtmlPage page;
    PutPageHead(page, title);
    const std::string& text = page.Text();
    SCOPED_TRACE(title);
    EXPECT_EQ(text.rfind("<html>\r\n<head>\r\n", 0), 0u);
    EXPECT_NE(text.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
              std::string::npos);
    EXPECT_NE(text.find(std::string("<title>") + title + "</title>"), std::string::npos);
    // One style element in the page, of system fonts, with the card scrolling sideways.
    const size_t style = text.find("<style>");
    ASSERT_NE(style, std::string::npos);
    EXPECT_EQ(text.find("<style>", style + 1), std::string::npos);
    const size_t end = text.find("</style>");
    ASSERT_NE(end, std::string::npos);
    const std::string sheet = text.substr(style, end - style);
    EXPECT_NE(sheet.find("font:15px/1.4 system-ui"), std::string::npos);
    EXPECT_NE(sheet.find(".card{overflow-x:auto"), std::string::npos);
    EXPECT_LT(sheet.size(), 1000u);  // small
    EXPECT_EQ(sheet.find("http"), std::string::npos);  // nothing fetched from elsewhere
    const std::string tail = "</head>\r\n<body>\r\n";
    // BodyLines in the page fixture looks for this same ending to find where a page's own content
    // starts.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  }
}

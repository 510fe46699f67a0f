#include "html_writer.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view WIDE_BLANK = "&nbsp;";

void AppendLines(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\n')
      out += LINE_END;
    else
      out += c;
  }
}

// The pages keep their table attributes for any reader without styles; the sheet
// restyles them: the green heading cells and the black bars by their colour, and a wide
// table's first column stays in view while the rest scrolls past.
constexpr std::string_view STYLE =
    "<style>\n"
    "body{margin:16px;font:15px/1.4 system-ui,-apple-system,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,sans-serif;"
    "color:#1e2a24;background:#fff}\n"
    "h1{margin:0;font-size:1.5em;font-weight:600}\n"
    "p{margin:2px 0 12px}\n"
    "h1+p{color:#52605a}\n"
    ".card{overflow-x:auto;-webkit-overflow-scrolling:touch;max-width:100%;margin-bottom:16px}\n"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums;background:#fff}\n"
    "td{border:1px solid #d5ddd8;padding:2px 4px;white-space:nowrap;font-size:14px}\n"
    ".card td{padding:2px 3px;font-size:13px}\n"  // a card of 18 holes fits a desktop window
    ".card td:first-child{position:sticky;left:0;background:#fff}\n"
    "td[bgcolor=\"#339933\"],.card td[bgcolor=\"#339933\"]:first-child{background:#2f7a4b;color:#fff;"
    "font-weight:600;border-color:#2f7a4b}\n"
    "table[border=\"0\"] td{border:0;padding:0}\n"
    "table[border=\"0\"] td[bgcolor=\"black\"]{background:#2f7a4b}\n"
    "</style>\n";

}  // namespace

void PutPageHead(HtmlPage& page, std::string_view title) {
  page.Put("<html>\n<head>\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
  page.Put(title);
  page.Put("</title>\n");
  page.Put(STYLE);
  page.Put("</head>\n<body>\n");
}

void HtmlPage::Put(std::string_view text) { AppendLines(text_, text); }

void HtmlPage::PutEscaped(std::string_view text) { AppendLines(text_, HtmlEscape(text)); }

void HtmlPage::PutNumber(int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
}

void HtmlPage::PutFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  // Room for any double: 309 digits before the point, the sign, the point, 9 decimals.
  char number[330];
  const int n = std::snprintf(number, sizeof number, "%5.*f", decimals, value);
  if (n > 0 && static_cast<size_t>(n) < sizeof number) text_.append(number, static_cast<size_t>(n));
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string HtmlSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    const std::string_view piece = c == ' ' ? WIDE_BLANK : std::string_view(&c, 1);
    if (out.size() + piece.size() > HTML_SPACES_MAX) break;
    out += piece;
  }
  return out;
}

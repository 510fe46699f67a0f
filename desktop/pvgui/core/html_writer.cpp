#include "html_writer.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kWideBlank = "&nbsp;";

void AppendLines(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\n')
      out += kLineEnd;
    else
      out += c;
  }
}

}  // namespace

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
    const std::string_view piece = c == ' ' ? kWideBlank : std::string_view(&c, 1);
    if (out.size() + piece.size() > HTML_SPACES_MAX) break;
    out += piece;
  }
  return out;
}

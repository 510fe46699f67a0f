/*
 * Converts texts between UTF-8 and the ANSI code page and tells whether bytes are well-formed
 * UTF-8. NextChar is the shared decoder: IsUtf8 stops at its first INVALID, while AnsiFromUtf8
 * goes on with a substitute and reports the loss. Windows supplies the system's code page;
 * elsewhere Windows-1252 is built in. Both builds define AnsiToUtf8 and AppendAnsiChar, and the
 * rest is common.
 */
#include "ansi_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <array>
#include <cstdint>
#endif

namespace pvdata {

namespace {

// Lies above U+10FFFF, so it cannot be mistaken for a decoded character.
constexpr char32_t INVALID = 0xFFFFFFFF;

// Decodes one character at *at and moves past it; INVALID (one byte consumed) when the
// bytes there are not well-formed UTF-8.
char32_t NextChar(std::string_view s, size_t* at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(*at);
  size_t length;
  char32_t c;
  char32_t least;
  if (lead < 0x80) {
    ++*at;
    // 0xC0 and 0xC1 are left out below because they could only start overlong forms, and leads
    // above 0xF4 would pass U+10FFFF.
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    ++*at;
    return INVALID;
  }
  // Checked before the loop so that it never reads past the end. Since only one byte is consumed,
  // a cut-off E2 82 yields INVALID twice.
  if (*at + length > s.size()) {
    ++*at;
    return INVALID;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(*at + i);
    if ((next & 0xC0) != 0x80) {
      ++*at;
      return INVALID;
    }
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (next & 0x3F);
  }
  // Refuses overlong forms, such as E0 80 80 for 0, values past the Unicode range and UTF-16
  // surrogates.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++*at;
    return INVALID;
  }
  *at += length;
  return c;
}

// Closest letters of the Latin letters with marks, U+00C0 to U+017F ('?' where none).
constexpr std::string_view LATIN_BASE =
    "AAAAAAACEEEEIIIIDNOOOOO?OUUUUY?s"
    "aaaaaaaceeeeiiiidnooooo?ouuuuy?y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(LATIN_BASE.size() == 0x180 - 0xC0, "one letter per character");

// Called only for characters the code page lacks. U+0101 has index 0x41 in the table and gives
// "a".
char ClosestChar(char32_t c) {
  if (c >= 0xC0 && c < 0x180) return LATIN_BASE[c - 0xC0];
  if (c >= 0x2010 && c <= 0x2015) return '-';   // hyphens and dashes
  if (c >= 0x2018 && c <= 0x201B) return '\'';  // single quotes
  if (c >= 0x201C && c <= 0x201F) return '"';   // double quotes
  if (c == 0x00A0 || c == 0x2007 || c == 0x202F) return ' ';  // no-break spaces
  return '?';
}

}  // namespace

// c must be a valid code point. The length follows from its size: U+20AC takes three bytes, E2 82
// AC.
void AppendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (c >> 18));
    *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();)
    if (NextChar(bytes, &at) == INVALID) return false;
  return true;
}

// Each malformed byte becomes one "?". *changed, which may be null, is set either way and is true
// as soon as one character was replaced.
std::string AnsiFromUtf8(std::string_view utf8, bool* changed) {
  std::string out;
  out.reserve(utf8.size());
  bool lost = false;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t c = NextChar(utf8, &at);
    // ASCII skips the code page lookup.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c == INVALID || !AppendAnsiChar(c, &out)) {
      out += c == INVALID ? '?' : ClosestChar(c);
      lost = true;
    }
  }
  if (changed) *changed = lost;
  return out;
}

#ifdef _WIN32

// Windows has no direct conversion between the two, so the text passes through UTF-16, each step
// measured before it is done.
std::string AnsiToUtf8(std::string_view text) {
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  if (wide <= 0) return std::string();
  std::wstring w(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, &w[0], wide);
  const int utf8 = WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
  if (utf8 <= 0) return std::string();
  std::string out(static_cast<size_t>(utf8), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), wide, &out[0], utf8, nullptr, nullptr);
  return out;
}

// Appends only on success; on false *out is untouched and the caller chooses the substitute.
bool AppendAnsiChar(char32_t c, std::string* out) {
  if (c > 0xFFFF) return false;  // beyond every ANSI code page
  const wchar_t wide = static_cast<wchar_t>(c);
  char bytes[8];
  BOOL usedDefault = FALSE;
  // No best fit: the system's guesses ("\u221E" as "8") are worse than a "?".
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes,
                                    nullptr, &usedDefault);
  // usedDefault means the system put in its own default character, which counts as not
  // representable here.
  if (n <= 0 || usedDefault) return false;
  out->append(bytes, static_cast<size_t>(n));
  return true;
}

#else

namespace {
// Windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined map to the C1 controls of
// the same value, as Windows maps them.
constexpr std::array<uint16_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

// One byte is one character here: 0x93 becomes U+201C, three bytes in UTF-8, so the result can
// outgrow the reserved size.
std::string AnsiToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(byte < 0x80 ? byte : byte < 0xA0 ? HIGH_CONTROLS[byte - 0x80] : byte, &out);
  }
  return out;
}

bool AppendAnsiChar(char32_t c, std::string* out) {
  // In these ranges the byte equals the code point.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    *out += static_cast<char>(c);
    return true;
  }
  // Searches the table backwards: U+20AC is found at index 0 and becomes byte 0x80.
  for (size_t i = 0; i < HIGH_CONTROLS.size(); ++i) {
    if (HIGH_CONTROLS[i] == c) {
      *out += static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

#endif

}  // namespace pvdata

#include "ansi_text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <array>
#include <cstdint>
#endif

namespace pvdata {

#ifdef _WIN32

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

#else

namespace {
// Windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined map to the C1 controls of
// the same value, as Windows maps them.
constexpr std::array<uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

std::string AnsiToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const uint32_t code = byte < 0x80 ? byte : byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

#endif

}  // namespace pvdata

/*
 * Converts texts between UTF-16 and the ANSI or UTF-8 code page, asking Windows for the length
 * first and converting on a second call. Empty input and a failed length query both give an empty
 * string.
 */
#include "wide_text.h"

#include <windows.h>

namespace {
std::wstring ToWide(UINT codePage, std::string_view text) {
  // The API treats a length of 0 as an error, so empty text never reaches it.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  // With an explicit input length no terminator is needed or counted, so n is exactly the length
  // of the result.
  const int n = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, &out[0], n);
  return out;
}
}  // namespace

std::wstring WideFromAnsi(std::string_view ansi) { return ToWide(CP_ACP, ansi); }

std::wstring WideFromUtf8(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &out[0], n, nullptr, nullptr);
  return out;
}

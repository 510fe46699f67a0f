// Texts from the string table, and dialog units for the views' column widths.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

// Loads a string-table text into one shared 256-byte buffer; id 0 or a missing string
// gives "". Each call overwrites the previous result.
const char* GetResString(UINT id);

// Loads a string-table text into the caller's buffer (cut to fit); returns its length.
int LoadResText(UINT id, char* buffer, int size);

// The string-table text id with its "%d" and "%s" slots filled by the pieces, in order;
// "%%" is one percent sign. The text is never handed to a formatter, so a text whose
// slots do not match its arguments cannot misread them.
std::string FillResPieces(UINT id, const std::string_view* pieces, size_t count);
// Copies a text into the caller's buffer, cut to fit; returns the length written.
int CopyResText(const std::string& text, char* buffer, int size);

namespace res_text_detail {
inline std::string Piece(const char* text) { return text ? text : ""; }
inline std::string Piece(std::string_view text) { return std::string(text); }
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
std::string Piece(T value) {
  return std::to_string(value);
}
}  // namespace res_text_detail

// The one filler of string-table texts: the arguments (numbers in decimal, texts as
// they are) go into the slots of the text id, in order.
template <typename... Args>
std::string FillResText(UINT id, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{res_text_detail::Piece(args)...};
  std::array<std::string_view, sizeof...(Args) + 1> pieces{};
  for (size_t i = 0; i < texts.size(); ++i) pieces[i] = texts[i];
  return FillResPieces(id, pieces.data(), texts.size());
}

// FillResText into the caller's buffer, cut to fit; returns the length written.
template <typename... Args>
int FormatResText(char* buffer, int size, UINT id, const Args&... args) {
  return CopyResText(FillResText(id, args...), buffer, size);
}

// Horizontal dialog units to pixels, from the system's message font.
int DialogXToPixels(int n);

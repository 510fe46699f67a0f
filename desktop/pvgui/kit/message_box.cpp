/*
 * Builds message texts from the string table and shows them. The ANSI, string-table and filled
 * variants all end in the wide ShowMessage, which alone loads the caption and calls MessageBoxW.
 */
#include "message_box.h"

#include <array>
#include <string>

#include "pattern_text.h"
#include "res_text.h"
#include "resources/resource.h"
#include "shell/app_state.h"
#include "wide_text.h"

namespace {
std::wstring ResTextWide(UINT id) {
  // Room for the longest message.
  std::array<wchar_t, 1024> text{};
  // The array is zeroed, so a missing string gives an empty text.
  LoadStringW(AppInstance(), id, text.data(), static_cast<int>(text.size()));
  return text.data();
}
}  // namespace

std::wstring FormatResMessage(UINT id, std::initializer_list<std::wstring_view> texts) {
  return FillPattern(ResTextWide(id), texts.begin(), texts.size());
}

int ShowMessage(HWND owner, const wchar_t* text, UINT flags) {
  return MessageBoxW(owner, text, ResTextWide(IDS_CAPTION).c_str(), flags);
}

// A null text shows an empty message.
int ShowMessage(HWND owner, const char* text, UINT flags) {
  return ShowMessage(owner, WideFromAnsi(text ? text : "").c_str(), flags);
}

int ShowResMessage(HWND owner, UINT id, UINT flags) {
  return ShowMessage(owner, ResTextWide(id).c_str(), flags);
}

int ShowFilledMessage(HWND owner, UINT id, std::string_view argument, UINT flags) {
  // A named local, because the view in the list below points into it and must stay valid until the
  // box closes.
  const std::wstring wide = WideFromAnsi(argument);
  return ShowResMessageWithPaths(owner, id, {wide}, flags);
}

int ShowResMessageWithPaths(HWND owner, UINT id, std::initializer_list<std::wstring_view> texts,
                            UINT flags) {
  return ShowMessage(owner, FormatResMessage(id, texts).c_str(), flags);
}

#include "message_box.h"

#include <array>

#include "res_text.h"
#include "resources/resource.h"

int ShowMessage(HWND owner, const char* text, UINT flags) {
  std::array<char, 64> caption;
  LoadResText(IDS_CAPTION, caption.data(), static_cast<int>(caption.size()));
  return MessageBoxA(owner, text, caption.data(), flags);
}

int ShowResMessage(HWND owner, UINT id, UINT flags) {
  std::array<char, 1024> text;
  LoadResText(id, text.data(), static_cast<int>(text.size()));
  return ShowMessage(owner, text.data(), flags);
}

int ShowResMessageWithText(HWND owner, UINT id, const char* argument, UINT flags) {
  // Room for the longest message and a full path.
  std::array<char, 1024> text;
  FormatResText(text.data(), static_cast<int>(text.size()), id, argument ? argument : "");
  return ShowMessage(owner, text.data(), flags);
}

#include "kit/clipboard_text.h"

#include <cstring>

namespace {
// Owns a clipboard that was opened, for every way out of a copy.
struct ClipboardSession {
  bool open;
  explicit ClipboardSession(HWND owner) : open(OpenClipboard(owner) != 0) {}
  ~ClipboardSession() {
    if (open) CloseClipboard();
  }
};
}  // namespace

int ClearClipboard(HWND owner) {
  ClipboardSession clipboard(owner);
  if (!clipboard.open) return 0;
  EmptyClipboard();
  return 1;
}

int PutClipboardText(HWND owner, std::string_view text) {
  ClipboardSession clipboard(owner);
  if (!clipboard.open) return 0;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (!block) return 0;
  if (char* target = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(target, text.data(), text.size());
    target[text.size()] = 0;
    GlobalUnlock(block);
    if (SetClipboardData(CF_TEXT, block)) return 1;  // the clipboard owns the block now
  }
  GlobalFree(block);
  return 0;
}

// The clipboard as the program writes it: plain ANSI text, owned by a window.
#pragma once

#include <windows.h>

#include <string_view>

// Empties the clipboard; nonzero when it could be opened.
int ClearClipboard(HWND owner);
// Replaces the clipboard's contents with the text (CF_TEXT); nonzero on success.
int PutClipboardText(HWND owner, std::string_view text);

// Message boxes with the program's caption. Shown wide, so that a path in the text keeps
// every letter; ANSI texts (string table, records) are turned wide on the way.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

// The string-table text id with its %s slots filled by the texts, in order.
std::wstring FormatResMessage(UINT id, std::initializer_list<std::wstring_view> texts);

// Shows the text with the caption "Pinvale"; returns the button pressed.
int ShowMessage(HWND owner, const char* text, UINT flags);
int ShowMessage(HWND owner, const wchar_t* text, UINT flags);
// Shows the string-table text id.
int ShowResMessage(HWND owner, UINT id, UINT flags);
// Shows the string-table text id with its one "%s" or "%d" filled in by the argument.
int ShowFilledMessage(HWND owner, UINT id, std::string_view argument, UINT flags);
// The same with wide texts for its %s slots, in order (paths, a reason).
int ShowResMessageWithPaths(HWND owner, UINT id, std::initializer_list<std::wstring_view> texts,
                            UINT flags);

// String-table texts with one placeholder filled in without using the text as a format:
// the first "%s" or "%d" becomes the argument, "%%" becomes "%".
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::string FillResText(UINT id, std::string_view argument);
std::string FillResNumber(UINT id, long long value);
// A message box with the caption "Pinvale" showing FillResText.
int ShowFilledMessage(HWND owner, UINT id, std::string_view argument, UINT flags);

// The About box (Help > About): product, version, legal notice, the modules with their
// versions and sizes, the licence text and a button that opens the maker's web page.
#pragma once

#include <windows.h>

#include <cstddef>

// Opens the About box modally over the owner.
void AboutDialog(HWND owner);

// Starts the program registered for ".html" with the address; failures do nothing.
void BrowserLaunch(const char* address);

// Copies the template into output (cut to size; *fits false when it was cut): "%1".."%9"
// become arguments 1..argCount (empty past them), "%" and any other character that
// character, a final "%" nothing. Returns whether any argument was put in.
bool ExpandCommandTemplate(char* output, size_t size, const char* commandTemplate,
                           const char* const* arguments, int argumentCount, bool* fits);

// The file version text of a module: its FileVersion string, else the fixed product
// version ("3.5.2.1", or "3.5" when the low word is 0); empty without a version resource.
void ModuleVersionText(const wchar_t* path, char* buffer, int size);

// A whole number in the user's format: his thousands separator and grouping, no decimals.
void FormatWholeNumber(unsigned long long value, char* buffer, int size);

// The version and size texts of the About box's module list.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "about_box.h"

// Prefers the FileVersion string of the first listed language and falls back to the numbers of the
// fixed block. The buffer is emptied first, so a file without version data, or one that cannot be
// read, leaves an empty text.
void ModuleVersionText(const wchar_t* path, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  buffer[0] = 0;
  DWORD ignored = 0;
  const DWORD length = GetFileVersionInfoSizeW(path, &ignored);
  if (length == 0) return;
  // The queries below return pointers into this block, so their results must be copied before it
  // goes out of scope.
  std::vector<char> info(length);
  if (!GetFileVersionInfoW(path, 0, length, info.data())) return;

  struct Translation {
    WORD language, codePage;
  };
  Translation* translation = nullptr;
  UINT translationLength = 0;
  if (VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translation), &translationLength) &&
      translation && translationLength >= sizeof(Translation)) {
    char query[64];
    // String tables are keyed by language and code page in four hex digits each: 0x0409 with
    // 0x04b0 gives \StringFileInfo\040904b0\FileVersion.
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\FileVersion",
                  translation->language, translation->codePage);
    char* text = nullptr;
    UINT textLength = 0;
    if (VerQueryValueA(info.data(), query, reinterpret_cast<void**>(&text), &textLength) && text &&
        textLength > 0) {
      // Copied bounded by both the string's length and the buffer.
      int n = 0;
      for (; n < size - 1 && n < static_cast<int>(textLength) && text[n]; ++n) buffer[n] = text[n];
      buffer[n] = 0;
      return;
    }
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedLength = 0;
  if (!VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) ||
      !fixed || fixedLength < sizeof(VS_FIXEDFILEINFO))
    return;
  if (fixed->dwProductVersionLS == 0)
    std::snprintf(buffer, static_cast<size_t>(size), "%d.%d", HIWORD(fixed->dwProductVersionMS),
                  LOWORD(fixed->dwProductVersionMS));
  else
    std::snprintf(buffer, static_cast<size_t>(size), "%d.%d.%d.%d",
                  HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                  HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
}

// Writes the number with the user's own digit grouping, for example 1234567 as 1,234,567 where
// groups of three are parted by commas.
void FormatWholeNumber(unsigned long long value, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%llu", value);
  std::array<char, 8> decimal{}, thousand{}, grouping{};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal.data(), static_cast<int>(decimal.size()));
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousand.data(),
                 static_cast<int>(thousand.size()));
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SGROUPING, grouping.data(),
                 static_cast<int>(grouping.size()));
  NUMBERFMTA format{};
  format.NumDigits = 0;
  format.LeadingZero = 0;
  // The locale gives the grouping as a list such as "3;0", of which atoi reads the 3 and stops at
  // the semicolon.
  format.Grouping = static_cast<UINT>(std::atoi(grouping.data()));  // its first number
  format.lpDecimalSep = decimal.data();
  format.lpThousandSep = thousand.data();
  format.NegativeOrder = 1;
  // When formatting fails, for example because the buffer is too small for the separators, the
  // plain digits are copied instead, cut to fit.
  if (!GetNumberFormatA(LOCALE_USER_DEFAULT, 0, digits, &format, buffer, size))
    lstrcpynA(buffer, digits, size);
}

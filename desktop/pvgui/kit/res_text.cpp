/*
 * Loads string-table texts into caller, shared or temporary buffers. LoadResText does the reading
 * for the others and ends its buffer with a 0 even when nothing is found, so they use the result
 * unchecked.
 */
#include "res_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "shell/app_state.h"
#include "dpi_scale.h"
#include "pattern_text.h"
#include "ui_font.h"

namespace {
std::array<char, 256> g_shared;
}  // namespace

int LoadResText(UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = 0;
  if (id == 0) return 0;
  int n = LoadStringA(AppInstance(), id, buffer, size);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  return n;
}

const char* GetResString(UINT id) {
  LoadResText(id, g_shared.data(), static_cast<int>(g_shared.size()));
  return g_shared.data();
}

// The pattern is cut to 1023 bytes before filling; the filled text can be longer.
std::string FillResPieces(UINT id, const std::string_view* pieces, size_t count) {
  std::array<char, 1024> pattern;
  LoadResText(id, pattern.data(), static_cast<int>(pattern.size()));
  return FillPattern(pattern.data(), pieces, count);
}

int CopyResText(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte is kept for the terminator: size 8 takes 7 bytes of a longer text.
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

int DialogXToPixels(int n) { return DialogXToPixelsForDpi(n, SystemDpi()); }

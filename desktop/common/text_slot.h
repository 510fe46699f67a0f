// Fills the one "%s" of a loaded text with an argument by hand, so that no text from a
// string table is ever used as a format string.
#pragma once

#include <string>
#include <string_view>

inline std::string FillTextSlot(std::string_view text, std::string_view argument) {
  const size_t slot = text.find("%s");
  if (slot == std::string_view::npos) return std::string(text);
  std::string filled(text.substr(0, slot));
  filled.append(argument.data(), argument.size());
  filled.append(text.substr(slot + 2).data(), text.size() - slot - 2);
  return filled;
}

// Text fields of records are fixed arrays that may arrive without their 0 byte.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  const void* end = std::memchr(field, 0, N);
  return {field, end ? static_cast<size_t>(static_cast<const char*>(end) - field) : N};
}

// Copies text into a fixed field, cut to fit, always 0-terminated; the rest is zeroed.
template <size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), n);
}

// Copies a view into a caller's buffer of the given size, cut to fit and terminated.
inline size_t CopyText(char* buffer, size_t size, std::string_view text) {
  if (size == 0) return 0;
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

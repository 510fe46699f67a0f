// The maker's web page in the user's browser: the command registered for ".html", read
// bounded and terminated, environment strings expanded, the address put in its slot.
#include <array>
#include <cstdio>
#include <cstring>

#include "about_box.h"

namespace {
constexpr DWORD FILE_TYPE_SIZE = 128;
constexpr DWORD COMMAND_SIZE = 260;
constexpr size_t COMMAND_LINE_SIZE = 2048;

// The default value of a key under HKEY_CLASSES_ROOT, 0-terminated inside the buffer,
// with environment strings expanded when it is stored to be expanded.
bool ReadClassValue(const char* keyName, char* buffer, DWORD size) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return false;
  std::array<char, COMMAND_SIZE> raw{};
  DWORD type = 0;
  // Reads no more than the smaller of the caller's size and 260 bytes. A longer value makes the
  // query fail, and the function returns false instead of a cut text.
  DWORD length = size < raw.size() ? size : static_cast<DWORD>(raw.size());
  const LONG status = RegQueryValueExA(key, nullptr, nullptr, &type,
                                       reinterpret_cast<BYTE*>(raw.data()), &length);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  // The stored bytes need not end in a 0.
  const DWORD limit = (size < raw.size() ? size : static_cast<DWORD>(raw.size())) - 1;
  // With size 128 the limit is 127: a value of 20 bytes gets its 0 at index 20, and one that fills
  // the buffer loses its last byte to it.
  raw[length < limit ? length : limit] = 0;
  if (type == REG_EXPAND_SZ) {
    // The count includes the closing 0. More than size means the expanded text did not fit, which
    // counts as failure.
    const DWORD needed = ExpandEnvironmentStringsA(raw.data(), buffer, size);
    return needed != 0 && needed <= size;
  }
  // Fits in the caller's buffer, because the 0 stands at size - 1 at the latest.
  std::memcpy(buffer, raw.data(), std::strlen(raw.data()) + 1);
  return buffer[0] != 0;
}

// Adds the whole text or nothing: when text and closing 0 don't fit, output stays as it was.
bool Append(char* output, size_t size, const char* text) {
  const size_t used = std::strlen(output);
  const size_t length = std::strlen(text);
  if (used + length + 1 > size) return false;
  std::memcpy(output + used, text, length + 1);
  return true;
}
}  // namespace

bool ExpandCommandTemplate(char* output, size_t size, const char* commandTemplate,
                           const char* const* arguments, int argumentCount, bool* fits) {
  bool inserted = false;
  bool whole = true;
  size_t used = 0;
  auto put = [&](char c) {
    // Keeps one place free for the closing 0. Once a character is dropped, whole stays false and
    // the caller learns of the cut through fits.
    if (used + 1 < size) output[used++] = c;
    else whole = false;
  };
  for (const char* p = commandTemplate ? commandTemplate : ""; *p; ++p) {
    if (*p != '%') {
      put(*p);
      continue;
    }
    const char next = p[1];
    if (next == 0) break;  // a final "%" is dropped
    ++p;
    if (next >= '1' && next <= '9') {
      const int index = next - '1';
      // Set even when the argument is missing: "%2" with one argument puts in nothing, yet counts
      // as a slot. "%%" gives "%" and doesn't count.
      inserted = true;
      if (index < argumentCount && arguments && arguments[index])
        for (const char* a = arguments[index]; *a; ++a) put(*a);
    } else {
      put(next);
    }
  }
  if (size > 0) output[used] = 0;
  if (fits) *fits = whole && size > 0;
  return inserted;
}

void BrowserLaunch(const char* address) {
  if (!address) return;
  std::array<char, FILE_TYPE_SIZE> fileType{};
  // Two lookups: the value under ".html" names a file type, and the open command is stored under
  // that type's own key. If either is missing or empty, nothing is started.
  if (!ReadClassValue(".html", fileType.data(), FILE_TYPE_SIZE)) return;
  // The fixed part has 19 characters, so the longest type name needs 127 + 19 + 1 = 147 of the 160
  // bytes.
  std::array<char, FILE_TYPE_SIZE + 32> commandKey{};
  std::snprintf(commandKey.data(), commandKey.size(), "%s\\shell\\open\\command", fileType.data());
  std::array<char, COMMAND_SIZE> commandTemplate{};
  if (!ReadClassValue(commandKey.data(), commandTemplate.data(), COMMAND_SIZE)) return;

  std::array<char, COMMAND_LINE_SIZE> commandLine{};
  bool fits = false;
  const char* const arguments[] = {address};
  const bool slotted = ExpandCommandTemplate(commandLine.data(), commandLine.size(),
                                             commandTemplate.data(), arguments, 1, &fits);
  if (!fits) return;  // a cut command line could run something else
  // A command without a slot gets the address as its last argument, after a space. If that doesn't
  // fit, nothing is started.
  if (!slotted && !(Append(commandLine.data(), commandLine.size(), " ") &&
                    Append(commandLine.data(), commandLine.size(), address)))
    return;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process)) {
    // Closing the handles doesn't end the browser; it only releases what this process holds.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

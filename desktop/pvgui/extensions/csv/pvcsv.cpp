// The CSV export extension that ships with Pinvale: the selected rounds as one CSV
// file for spreadsheets. It takes version 200 records only, writes the file before it
// returns (the records are the program's) and lets nothing escape into the program.
#include <windows.h>
#include <commdlg.h>

#include <array>
#include <cstdio>
#include <string>

#include "extensions/csv/csv_rows.h"
#include "pvcsv_ids.h"
#include "pattern_text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {
HINSTANCE Self() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::string Text(UINT id) {
  std::array<char, 512> buffer{};
  const int length = LoadStringA(Self(), id, buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
}

void CopyOut(UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  lstrcpynA(buffer, Text(id).c_str(), size);
}

CsvTexts LoadTexts() {
  CsvTexts texts;
  const std::string header = Text(IDS_CSV_HEADER);
  size_t from = 0;
  for (size_t bar; (bar = header.find('|', from)) != std::string::npos; from = bar + 1)
    texts.header.push_back(header.substr(from, bar - from));
  texts.header.push_back(header.substr(from));
  texts.male = Text(IDS_CSV_MALE);
  texts.female = Text(IDS_CSV_FEMALE);
  return texts;
}

bool AskForFile(HWND owner, std::array<char, MAX_PATH>* path) {
  std::string filter = Text(IDS_CSV_FILTER);
  for (char& c : filter)
    if (c == '|') c = 0;
  filter.push_back(0);
  const std::string title = Text(IDS_CSV_TITLE);
  lstrcpynA(path->data(), Text(IDS_CSV_DEFAULT_NAME).c_str(), static_cast<int>(path->size()));
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path->data();
  dialog.nMaxFile = static_cast<DWORD>(path->size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = "csv";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return GetSaveFileNameA(&dialog) != 0;
}

// Written beside the target first and then put in its place, so that a full disk or a
// failed write never leaves a file the user had before half overwritten.
bool WriteFile(const char* path, const std::string& bytes) {
  const std::string part = std::string(path) + ".part";
  FILE* file = std::fopen(part.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (written && closed && MoveFileExA(part.c_str(), path, MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileA(part.c_str());
  return false;
}

void ReportWriteFailure(HWND owner, const char* path) {
  const std::string text = FillPattern(Text(IDS_CSV_WRITE_FAILED), {path});
  MessageBoxA(owner, text.c_str(), Text(IDS_CSV_CAPTION).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

extern "C" {
__declspec(dllexport) int __cdecl RegisterExportRound(int version, char* menuText, int menuSize,
                                                      char* helpText, int helpSize) {
  if (version != EXPORT_VERSION_200) return 0;
  try {
    CopyOut(IDS_CSV_MENU, menuText, menuSize);
    CopyOut(IDS_CSV_HELP, helpText, helpSize);
    return 1;
  } catch (...) {
    return 0;
  }
}

__declspec(dllexport) int __cdecl ExportRound(HWND owner, int count, const ExportRoundV200* rounds) {
  if (count <= 0 || !rounds) return 0;
  try {
    // Everything is taken from the records now: they are gone once this returns.
    const std::string bytes = CsvRows(rounds, count, LoadTexts());
    std::array<char, MAX_PATH> path{};
    if (!AskForFile(owner, &path)) return 0;
    if (!WriteFile(path.data(), bytes)) {
      ReportWriteFailure(owner, path.data());
      return 0;
    }
    return 1;
  } catch (...) {
    return 0;
  }
}
}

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
#include "wide_text.h"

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

// Paths are wide: the user's folders may be named in any language.
bool AskForFile(HWND owner, std::array<wchar_t, MAX_PATH>* path) {
  std::wstring filter = WideFromAnsi(Text(IDS_CSV_FILTER));
  for (wchar_t& c : filter)
    if (c == L'|') c = 0;
  filter.push_back(0);
  const std::wstring title = WideFromAnsi(Text(IDS_CSV_TITLE));
  lstrcpynW(path->data(), WideFromAnsi(Text(IDS_CSV_DEFAULT_NAME)).c_str(),
            static_cast<int>(path->size()));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path->data();
  dialog.nMaxFile = static_cast<DWORD>(path->size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = L"csv";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return GetSaveFileNameW(&dialog) != 0;
}

// Written beside the target first and then put in its place, so that a full disk or a
// failed write never leaves a file the user had before half overwritten.
bool WriteFile(const wchar_t* path, const std::string& bytes) {
  const std::wstring part = std::wstring(path) + L".part";
  FILE* file = _wfopen(part.c_str(), L"wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (written && closed && MoveFileExW(part.c_str(), path, MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileW(part.c_str());
  return false;
}

void ReportWriteFailure(HWND owner, const wchar_t* path) {
  const std::wstring_view slots[] = {path};
  const std::wstring text = FillPattern(WideFromAnsi(Text(IDS_CSV_WRITE_FAILED)), slots, 1);
  MessageBoxW(owner, text.c_str(), WideFromAnsi(Text(IDS_CSV_CAPTION)).c_str(),
              MB_OK | MB_ICONEXCLAMATION);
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
    std::array<wchar_t, MAX_PATH> path{};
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

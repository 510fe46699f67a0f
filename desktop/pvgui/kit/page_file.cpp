/*
 * Asks for a page's path and replaces the file there in one step. SavePageFile goes through
 * WriteInPlaceOf, which writes, flushes and closes a temporary file and only then moves it over
 * the target. A failure on the way deletes the temporary and leads to the warning.
 */
#include "page_file.h"

#include <array>
#include <string>

#include "file_dialog.h"
#include "message_box.h"
#include "pattern_text.h"
#include "res_text.h"
#include "resources/resource.h"

namespace {

// Closes its handle once: Close resets it, so the destructor does nothing after an explicit Close.
struct FileHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~FileHandle() { Close(); }
  bool Close() {
    if (handle == INVALID_HANDLE_VALUE) return true;
    const bool closed = CloseHandle(handle) != 0;
    handle = INVALID_HANDLE_VALUE;
    return closed;
  }
};

// The folder part of a path, with its last separator ("." for a bare name).
std::wstring FolderOf(const wchar_t* path) {
  // "C:\web\round.htm" gives "C:\web\", and "round.htm" gives ".".
  const std::wstring text = path;
  const size_t slash = text.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  return text.substr(0, slash + 1);
}

// Writes at most 1 MiB per call, so 2.5 MiB takes at least three. A call that writes nothing
// counts as failure, or the loop would never end. No bytes at all is a success.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 1u << 20 ? 1u << 20 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool WriteInPlaceOf(const wchar_t* path, std::string_view bytes) {
  // A read-only file stays as it is; not every file system refuses to replace it.
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  wchar_t temporary[MAX_PATH];
  // The same folder means the same volume, so the final move is a rename. This call already
  // creates the file, which is why later failures must delete it.
  if (!GetTempFileNameW(FolderOf(path).c_str(), L"pvp", 0, temporary)) return false;
  FileHandle file;
  file.handle = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool written = file.handle != INVALID_HANDLE_VALUE && WriteAll(file.handle, bytes) &&
                       FlushFileBuffers(file.handle);
  // A failed close can still lose buffered bytes: it counts as a failed write.
  const bool closed = file.Close();
  // The file was opened without sharing, so it has to be closed before it can be moved or deleted.
  if (written && closed &&
      MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(temporary);
  return false;
}

}  // namespace

int AskPagePath(HWND owner, UINT titleId, wchar_t* path, int pathSize) {
  const FileDialogRequest request{owner,  IDS_FILTER_HTML, titleId, L"htm",
                                  OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                  true};
  return RunFileDialog(request, path, pathSize);
}

int SavePageFile(HWND owner, const wchar_t* path, std::string_view bytes) {
  if (WriteInPlaceOf(path, bytes)) return 1;
  ShowResMessageWithPaths(owner, IDS_MSG_PAGE_NOT_SAVED, {path}, MB_OK | MB_ICONWARNING);
  return 0;
}

PageTexts ProgramPageTexts() {
  return [](int id) {
    // Left unset because LoadResText writes a terminator even for a missing text.
    std::array<char, 1024> text;  // room for a paragraph, such as the record's notes
    LoadResText(static_cast<UINT>(id), text.data(), static_cast<int>(text.size()));
    return std::string(text.data());
  };
}

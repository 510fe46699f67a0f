/*
 * Offers file access by UTF-8 path in two versions, one per platform, with the same functions. On
 * Windows a path turns into UTF-16 just before each system call; on POSIX its bytes go to the
 * system as they are. The reading functions at the end are common to both and use OpenForReading,
 * and ReadWholeFile first has LookAt tell why a path cannot be read. Failures come back as return
 * values, and only a FileReader keeps a file open between calls.
 */
#include "platform_file.h"

#include "ansi_text.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#endif

namespace pvdata {

namespace {
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;
}  // namespace

#ifdef _WIN32

namespace {
// A length of -1 makes the count include the closing null, which the last resize drops: "a.db"
// gives n = 5 and a string of 4. A failed conversion gives an empty string.
std::wstring Wide(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &w[0], n);
  w.resize(static_cast<size_t>(n - 1));
  return w;
}
}  // namespace

FILE* OpenForReading(const std::string& path) { return _wfopen(Wide(path).c_str(), L"rb"); }

std::string PathFromWide(const wchar_t* path) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path, -1, &out[0], n, nullptr, nullptr);
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

std::string PathFromAnsi(const char* path) {
  const int n = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  if (n <= 0) return std::string();
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path, -1, &w[0], n);
  return PathFromWide(w.c_str());
}

namespace {
// What is at the path, in the terms of a whole-file read (Done: a file, size filled).
FileRead LookAt(const std::string& path, uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND: return FileRead::NoFile;
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION: return FileRead::Unreadable;
      default: return FileRead::NoFolder;  // no such folder, drive or share, or not ready
    }
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileRead::Folder;
  *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return FileRead::Done;
}
}  // namespace

// Unlike LookAt, this counts a missing folder as a missing file, while a locked or forbidden file
// is Unreadable and so not mistaken for an absent one.
FileState StatFile(const std::string& path, uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileState::Missing
                                                                          : FileState::Unreadable;
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileState::Unreadable;
  *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return FileState::Present;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(Wide(path).c_str()) != 0; }

// Replaces a file already at the target and returns only once the move is on the disk. Without
// MOVEFILE_COPY_ALLOWED a move to another volume fails.
bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Compares volume and file index instead of the text, so different spellings of one path, or links
// to one file, match. A path that cannot be opened matches nothing.
bool SameFile(const std::string& a, const std::string& b) {
  auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
    HANDLE h = CreateFileW(Wide(path).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const BOOL ok = GetFileInformationByHandle(h, info);
    CloseHandle(h);
    return ok != 0;
  };
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!identity(a, &ia) || !identity(b, &ib)) return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

// The size counts characters, not bytes. The result is empty when the system gives no name;
// MakeOwnerIfMissing then falls back to "Owner".
std::string LoginName() {
  wchar_t name[257];
  DWORD size = sizeof name / sizeof name[0];
  if (!GetUserNameW(name, &size)) return std::string();
  name[256] = 0;
  return PathFromWide(name);
}

#else

FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

// Takes each wchar_t as one whole code point. A surrogate half or a value above 0x10FFFF gives up
// the whole path: 0x1F3CC is accepted, 0xD83C returns an empty string.
std::string PathFromWide(const wchar_t* path) {
  std::string out;
  for (; *path; ++path) {
    const auto c = static_cast<char32_t>(*path);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::string();
    AppendUtf8(c, &out);
  }
  return out;
}

// POSIX file names are bytes; the library's own tests hand it UTF-8.
std::string PathFromAnsi(const char* path) { return path; }

namespace {
FileRead LookAt(const std::string& path, uint64_t* size) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      // Missing file or missing folder: the folder tells.
      const size_t slash = path.find_last_of('/');
      // The slash is kept so that the root is not an empty name: "/a.txt" asks about "/",
      // "in/a.txt" about "in/", and a bare "a.txt" about ".".
      const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
      struct stat folder;
      return stat(dir.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) ? FileRead::NoFile
                                                                           : FileRead::NoFolder;
    }
    return errno == ENOTDIR ? FileRead::NoFolder : FileRead::Unreadable;
  }
  if (S_ISDIR(st.st_mode)) return FileRead::Folder;
  if (!S_ISREG(st.st_mode)) return FileRead::Unreadable;
  *size = static_cast<uint64_t>(st.st_size);
  return FileRead::Done;
}
}  // namespace

FileState StatFile(const std::string& path, uint64_t* size) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  if (!S_ISREG(st.st_mode)) return FileState::Unreadable;
  *size = static_cast<uint64_t>(st.st_size);
  return FileState::Present;
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool MoveFileOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // Make the new directory entry durable as well.
  const size_t slash = to.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : to.substr(0, slash == 0 ? 1 : slash);
  // The rename has already happened, so a folder that cannot be opened or synced does not turn it
  // into a failure.
  FILE* d = std::fopen(dir.c_str(), "r");
  if (d) {
    fsync(fileno(d));
    std::fclose(d);
  }
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string LoginName() {
  const char* user = std::getenv("USER");
  return user ? std::string(user) : std::string();
}

#endif

// A file shorter than want is no failure: asking for 100 bytes of a 40-byte file returns true with
// 40 bytes, so the caller must look at the length.
bool ReadFilePrefix(const std::string& path, size_t want, std::string* bytes) {
  FilePtr f(OpenForReading(path));
  if (!f) return false;
  bytes->assign(want, '\0');
  const size_t got = std::fread(&(*bytes)[0], 1, want, f.get());
  bytes->resize(got);
  return !std::ferror(f.get());
}

// A file of exactly maxBytes passes. After any result but Done, bytes may be untouched or hold
// only the part read so far.
FileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes) {
  uint64_t size = 0;
  const FileRead found = LookAt(path, &size);
  if (found != FileRead::Done) return found;
  if (size > maxBytes) return FileRead::TooLarge;
  FilePtr f(OpenForReading(path));
  if (!f) return FileRead::Unreadable;
  bytes->clear();
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
    // The file may have grown since LookAt measured it, so the limit is checked again before each
    // append.
    if (bytes->size() + got > maxBytes) return FileRead::TooLarge;
    bytes->append(chunk, got);
  }
  return std::ferror(f.get()) ? FileRead::Unreadable : FileRead::Done;
}

// A failed open leaves file_ null, and every ReadAt then returns false.
FileReader::FileReader(const std::string& path) : file_(OpenForReading(path)) {}

FileReader::~FileReader() {
  if (file_) std::fclose(file_);
}

// A seek past the end succeeds, so it is the short read that reveals missing bytes. The buffer has
// its full size even then, so only the result tells whether it may be used.
bool FileReader::ReadAt(uint64_t offset, size_t size, std::string* bytes) {
  if (!file_) return false;
#ifdef _WIN32
  // Plain fseek takes a long, 32 bits on Windows, which could not reach past 2 GB.
  const bool placed = _fseeki64(file_, static_cast<__int64>(offset), SEEK_SET) == 0;
#else
  const bool placed = fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
  if (!placed) return false;
  bytes->assign(size, '\0');
  return std::fread(&(*bytes)[0], 1, size, file_) == size;
}

}  // namespace pvdata

#include "platform_file.h"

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

bool ReadFilePrefix(const std::string& path, size_t want, std::string* bytes) {
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  bytes->assign(want, '\0');
  const size_t got = std::fread(&(*bytes)[0], 1, want, f.get());
  bytes->resize(got);
  return !std::ferror(f.get());
}

FileReader::FileReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

FileReader::~FileReader() {
  if (file_) std::fclose(file_);
}

bool FileReader::ReadAt(uint64_t offset, size_t size, std::string* bytes) {
  if (!file_) return false;
#ifdef _WIN32
  const bool placed = _fseeki64(file_, static_cast<__int64>(offset), SEEK_SET) == 0;
#else
  const bool placed = fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
  if (!placed) return false;
  bytes->assign(size, '\0');
  return std::fread(&(*bytes)[0], 1, size, file_) == size;
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes) {
  uint64_t size = 0;
  if (StatFile(path, &size) != FileState::Present || size > maxBytes) return false;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  bytes->clear();
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
    if (bytes->size() + got > maxBytes) return false;
    bytes->append(chunk, got);
  }
  return !std::ferror(f.get());
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

#ifdef _WIN32

FileState StatFile(const std::string& path, uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileState::Missing
                                                                          : FileState::Unreadable;
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileState::Unreadable;
  *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return FileState::Present;
}

std::string PathForSqlite(const std::string& path) {
  const int wide = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (wide <= 0) return std::string();
  std::wstring w(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &w[0], wide);
  const int utf8 = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (utf8 <= 0) return std::string();
  std::string out(static_cast<size_t>(utf8), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, &out[0], utf8, nullptr, nullptr);
  out.resize(static_cast<size_t>(utf8 - 1));
  return out;
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
    HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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

std::string LoginName() {
  char name[257];
  DWORD size = sizeof name;
  if (!GetUserNameA(name, &size)) return std::string();
  name[sizeof name - 1] = 0;
  return name;
}

#else

FileState StatFile(const std::string& path, uint64_t* size) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  if (!S_ISREG(st.st_mode)) return FileState::Unreadable;
  *size = static_cast<uint64_t>(st.st_size);
  return FileState::Present;
}

std::string PathForSqlite(const std::string& path) { return path; }

bool MoveFileOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  // Make the new directory entry durable as well.
  const size_t slash = to.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : to.substr(0, slash == 0 ? 1 : slash);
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

}  // namespace pvdata

// The few file operations the library needs outside SQLite, on ANSI paths as the program
// passes them. Windows and POSIX implementations live in platform_file.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace pvdata {

enum class FileState { Missing, Present, Unreadable };

// Whether a path names an existing regular file; size filled when present.
FileState StatFile(const std::string& path, uint64_t* size);
// Up to `want` bytes from the start of the file; false when it cannot be read.
bool ReadFilePrefix(const std::string& path, size_t want, std::string* bytes);
// Parts of a file, read through one handle opened for reading only.
class FileReader {
 public:
  explicit FileReader(const std::string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  bool IsOpen() const { return file_ != nullptr; }
  // `size` bytes at `offset`; false unless every one of them was read.
  bool ReadAt(uint64_t offset, size_t size, std::string* bytes);

 private:
  std::FILE* file_;
};
// The whole file, refused when larger than maxBytes.
bool ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes);
// The path in UTF-8, as SQLite wants it (the program's paths are in the ANSI code page).
std::string PathForSqlite(const std::string& path);
// Replaces `to` by `from` in one step.
bool MoveFileOver(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// True when both paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);
// The login name of the current user, or "" when unknown.
std::string LoginName();

}  // namespace pvdata

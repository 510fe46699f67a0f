// The few file operations the library needs outside SQLite. Paths inside the library are
// UTF-8, as SQLite takes them; the entry points turn the program's ANSI or wide paths
// into UTF-8 first. Windows (wide calls) and POSIX implementations live in
// platform_file.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace pvdata {

enum class FileState { Missing, Present, Unreadable };
// How reading a whole file went.
enum class FileRead { Done, NoFile, NoFolder, Folder, Unreadable, TooLarge };

// UTF-8 path from a path in the ANSI code page (the narrow entry points).
std::string PathFromAnsi(const char* path);
// UTF-8 path from a wide path (UTF-16 on Windows, code points elsewhere).
std::string PathFromWide(const wchar_t* path);

// The file opened for reading in binary ("rb"), or null; every read of a file in the
// library opens it through here, so that any path opens.
std::FILE* OpenForReading(const std::string& path);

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
FileRead ReadWholeFile(const std::string& path, size_t maxBytes, std::string* bytes);
// Replaces `to` by `from` in one step.
bool MoveFileOver(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// True when both paths name the same existing file.
bool SameFile(const std::string& a, const std::string& b);
// The login name of the current user in UTF-8, or "" when unknown.
std::string LoginName();

}  // namespace pvdata

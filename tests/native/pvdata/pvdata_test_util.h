// Temporary folders and files for the database library's suites.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lcwin.h"
#include "records.h"

// Gives a test its own folder under /tmp, with helpers to read, write and find files and to list
// record ids. The folder lasts as long as its TempDir, which closes the library's database before
// removing it. Copying is deleted so that two objects never remove one folder.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the final name into this array, so it can't be a literal.
    char pattern[] = "/tmp/pvdata-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? made : "";
  }
  ~TempDir() {
    LcWinCloseGolfDatabase();
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Every record of a type in delivery order, by id.
inline std::vector<int> ListIds(int type) {
  std::vector<int> ids;
  // Must hold the largest record type; the id is read at byte 8.
  alignas(8) unsigned char buffer[4096];
  for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
    int id;
    std::memcpy(&id, buffer + 8, sizeof id);
    ids.push_back(id);
  }
  return ids;
}

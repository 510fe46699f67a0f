// pvdata.dll as the program uses it: loaded as a normal import, called through its
// undecorated exports, on real Windows paths in the ANSI code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "demo_generator.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "records.h"

namespace {

// A folder for one test's files, removed with them when the test ends, also when an ASSERT leaves
// it early. The name is made of the process id and the tick count, so two of these made within one
// tick would share a folder.
class TempFolder {
 public:
  TempFolder() {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    char name[MAX_PATH];
    // GetTempPathA's result ends in a backslash, so the format adds none.
    std::snprintf(name, sizeof name, "%spvdata-%lu-%lu", base, GetCurrentProcessId(), GetTickCount());
    path_ = name;
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~TempFolder() {
    // Windows does not delete a file that is held open, so the database is closed first. Tests may
    // have closed it already, so a close with nothing open has to be harmless.
    LcWinCloseGolfDatabase();
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        // The search also yields "." and "..", on which the delete just fails. Subfolders are not
        // handled; one would keep the folder itself from being removed.
        DeleteFileA((path_ + "\\" + found.cFileName).c_str());
      } while (FindNextFileA(h, &found));
      FindClose(h);
    }
    RemoveDirectoryA(path_.c_str());
  }
  std::string File(const char* name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Binary mode keeps line ends and zero bytes as they are, which the byte comparisons need; a
// missing file gives an empty text.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes on return, so the library can open the file right afterwards.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Works for each record type listed here because the id lies at byte 8 in all of them and none may
// be larger than a RoundRecord, whose size the buffer has. The ids come in the library's own
// order.
std::vector<int> ListIds(int type) {
  std::vector<int> ids;
  alignas(8) unsigned char buffer[sizeof(RoundRecord)];
  for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
    int id;
    std::memcpy(&id, buffer + 8, sizeof id);
    ids.push_back(id);
  }
  return ids;
}

TEST(PvdataDll, IsLoadedAsADllWithUndecoratedExportsAndAVersion) {
  // GetModuleHandleA loads nothing, so a handle proves that the program's import brought the DLL
  // in.
  HMODULE dll = GetModuleHandleA("pvdata.dll");
  ASSERT_NE(dll, nullptr);
  for (const char* name :
       {"LcWinOpenGolfDatabase", "LcWinCloseGolfDatabase", "LcWinSaveGolfDatabaseAs",
        "LcWinProcessPilotUser", "LcWinImportGolfFile", "LcWinGetRecordByID",
        "LcWinGetFirstRecord", "LcWinGetNextRecord", "LcWinNewRecord", "LcWinUpdateRecord",
        "LcWinMarkRecordDeleted", "PvDataBeginBatch", "PvDataCommitBatch", "PvDataRollbackBatch"}) {
    EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
  }
  EXPECT_EQ(GetProcAddress(dll, "_LcWinOpenGolfDatabase"), nullptr);
  EXPECT_EQ(GetProcAddress(dll, "PvDataImportCourseText"), nullptr);  // internal, not exported

  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(dll, path, sizeof path), 0u);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &handle);
  ASSERT_GT(size, 0u);
  // VerQueryValueA returns pointers into this buffer, so it must outlive fixed and text.
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1u);
  char* text = nullptr;
  // The block's name is language 0409 (US English) and code page 04E4 (1252 in hexadecimal); it
  // must match the DLL's version resource exactly.
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\StringFileInfo\\040904E4\\OriginalFilename",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, "pvdata.dll");
}

TEST(PvdataDll, RecordsRulesAndReopen) {
  TempFolder dir;
  // An ANSI name with a character outside ASCII (e acute in code page 1252).
  const std::string path = dir.File("golf \xE9t\xE9.gdb");
  // The file does not exist yet: opening creates it, which the Exists check after the close
  // confirms.
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  ASSERT_TRUE(LcWinProcessPilotUser(0));
  PlayerRecord owner;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  // Windows user names have up to 256 characters, plus the ending zero.
  char login[257];
  DWORD loginSize = sizeof login;
  ASSERT_TRUE(GetUserNameA(login, &loginSize));
  // A longer login name is expected cut to its first 19 characters.
  EXPECT_EQ(FieldText(owner.fullName), std::string(login).substr(0, 19));

  DemoRng rng(5);
  CourseRecord course;
  DemoCourse(rng, &course);
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course));
  EXPECT_EQ(course.recordId, 1);
  PlayerRecord player;
  DemoPlayer(rng, &player);
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
  EXPECT_EQ(player.recordId, 2);
  PlayerRecord twin = player;
  // With id 0 the twin is offered as a new record. The library must refuse it and put the id of
  // the player it equals, 2, into the record.
  twin.recordId = 0;
  EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, &twin));
  EXPECT_EQ(twin.recordId, 2);
  const int32_t seats[] = {OWNER_PLAYER_ID, player.recordId};
  RoundRecord round;
  DemoRound(rng, course, seats, 2, 6, &round);
  // A pattern in the reserved bytes lets the memcmp after reopening show that they are stored too,
  // not cleared.
  std::memset(round.reserved1, 0xA5, sizeof round.reserved1);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  // A course cannot go while a round refers to it; the same call succeeds below once the round is
  // deleted.
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_COURSE, course.recordId));

  LcWinCloseGolfDatabase();
  ASSERT_TRUE(Exists(path));
  // SQLite keeps its rollback journal under this name; one left behind would mean an unfinished
  // transaction.
  EXPECT_FALSE(Exists(path + "-journal"));
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  RoundRecord read;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &read, round.recordId));
  EXPECT_EQ(0, std::memcmp(&read, &round, sizeof read));
  EXPECT_EQ(ListIds(RECORD_PLAYER), (std::vector<int>{1, 2}));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId));
  EXPECT_TRUE(LcWinMarkRecordDeleted(RECORD_COURSE, course.recordId));
  EXPECT_TRUE(ListIds(RECORD_ROUND).empty());
  // The local record still carries the deleted round's id, and an update must not bring it back.
  EXPECT_FALSE(LcWinUpdateRecord(RECORD_ROUND, &round, 1));
}

TEST(PvdataDll, ImportSaveAsAndForeignFiles) {
  TempFolder dir;
  const std::string path = dir.File("golf.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  DemoRng rng(6);
  std::string text;
  for (int i = 0; i < 20; ++i) {
    CourseRecord c;
    DemoCourse(rng, &c);
    AppendCourseExchangeText(c, &text);
  }
  const std::string gdx = dir.File("courses.gdx");
  WriteBytes(gdx, text + text);  // every course twice
  // Starting from -1 shows that the import really writes both counts.
  int added = -1, ignored = -1;
  // The path is passed in quotes here and without them further down; the import has to accept both
  // forms.
  ASSERT_TRUE(LcWinImportGolfFile(("\"" + gdx + "\"").c_str(), &added, &ignored));
  // Each of the 40 entries is either added or ignored. The second 20 repeat the first, so at least
  // 20 are ignored, and more if two generated courses happen to be equal.
  EXPECT_EQ(added + ignored, 40);
  EXPECT_GE(ignored, 20);
  EXPECT_EQ(static_cast<int>(ListIds(RECORD_COURSE).size()), added);
  WriteBytes(gdx, "not a course file\r\n");
  EXPECT_FALSE(LcWinImportGolfFile(gdx.c_str(), &added, &ignored));
  EXPECT_EQ(added, 0);

  const std::string copy = dir.File("copy.gdb");
  // Save As must replace a file that is already there, even one that is no database.
  WriteBytes(copy, "old");
  EXPECT_TRUE(LcWinSaveGolfDatabaseAs(copy.c_str()));
  // Saving onto the open database's own path must succeed as well; the course count taken next is
  // compared with the copy's.
  EXPECT_TRUE(LcWinSaveGolfDatabaseAs(path.c_str()));
  const size_t courses = ListIds(RECORD_COURSE).size();
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(copy.c_str()));
  EXPECT_EQ(ListIds(RECORD_COURSE).size(), courses);
  LcWinCloseGolfDatabase();

  // The last sample is a real database cut to its first 4096 bytes. Each file must be refused and
  // left byte for byte as it was.
  const std::string foreign[] = {"", "plain text, not a database\r\n",
                                 ReadBytes(copy).substr(0, 4096)};
  for (const std::string& bytes : foreign) {
    const std::string f = dir.File("foreign.gdb");
    WriteBytes(f, bytes);
    EXPECT_FALSE(LcWinOpenGolfDatabase(f.c_str()));
    EXPECT_EQ(ReadBytes(f), bytes);
    EXPECT_FALSE(Exists(f + "-journal"));
  }
}

}  // namespace

// Texts of the ANSI code page reach the file's text columns as UTF-8, where any SQLite
// tool reads them, and the lookups on them still find the records by their ANSI texts.
TEST(PvdataDll, TextColumnsHoldUtf8OfTheAnsiTexts) {
  // The bytes E9 and 80 used below stand for é and the euro sign only in this code page.
  ASSERT_EQ(GetACP(), 1252u);
  TempFolder folder;
  const std::string path = folder.File("accents.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  PlayerRecord player{};
  SetFieldText(player.fullName, "Ren\xE9 \x80uro");
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
  // Equal to the first player, so the insert must fail and hand back that one's id: the lookup has
  // to convert the ANSI name the same way as the write did.
  PlayerRecord same{};
  SetFieldText(same.fullName, "Ren\xE9 \x80uro");
  EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, &same));
  EXPECT_EQ(same.recordId, player.recordId);
  LcWinCloseGolfDatabase();
  const std::string bytes = ReadBytes(path);
  // In UTF-8, E9 becomes C3 A9 and 80 becomes E2 82 AC. A conversion that took the bytes for
  // Latin-1 would turn 80 into C2 80 and fail here.
  EXPECT_NE(bytes.find("Ren\xC3\xA9 \xE2\x82\xACuro"), std::string::npos);
}

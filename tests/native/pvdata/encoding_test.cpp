// Course files in other encodings and paths beyond ASCII: the UTF-8 to ANSI turn of
// texts, the reader's recognition of UTF-8 and UTF-16 files, the import's report, and
// the wide entry points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_text.h"
#include "bounded_text.h"
#include "core/exchange_text.h"
#include "exchange_reader.h"
#include "lcwin.h"
#include "pvdata_test_util.h"

namespace {

using pvdata::AnsiFromUtf8;
using pvdata::ReadCourseExchangeText;

// A letter the code page lacks becomes its base letter where there is one and otherwise a question
// mark, one for each character: six Cyrillic letters in twelve bytes give six marks. Malformed
// input is replaced too and counts as changed, while a plain re-encoding such as D6 for C3 96 does
// not.
TEST(AnsiText, KeepsWhatTheCodePageHoldsAndGivesTheClosestLetterOtherwise) {
  struct Case {
    const char* utf8;
    const char* ansi;  // Windows-1252, as the portable build has it
    bool changed;
  };
  const Case cases[] = {
      {"Pine Hill", "Pine Hill", false},
      {"\xC3\x96lberg", "\xD6lberg", false},                        // Ölberg
      {"\xE2\x82\xAC 5", "\x80 5", false},                          // € in 0x80
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "L\xF3" "dz", true},         // Łódź
      {"\xC5\x81ukasz", "Lukasz", true},                            // Łukasz
      {"Ko\xC5\x9B" "ci\xC3\xB3\xC5\x82", "Kosci\xF3l", true},      // Kościół
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "??????", true},  // Москва
      {"a\xE2\x80\x91" "b", "a-b", true},                           // non-breaking hyphen
      {"\xF0\x9F\x8F\x8C golf", "? golf", true},                    // a golfer emoji
      {"bad \xC3 byte", "bad ? byte", true},                        // cut-off sequence
      {"\xC0\xAF", "??", true},                                     // overlong form
      {"", "", false},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected value, so a call that leaves it unset fails
    // in either case.
    bool changed = !c.changed;
    EXPECT_EQ(AnsiFromUtf8(c.utf8, &changed), c.ansi) << c.utf8;
    EXPECT_EQ(changed, c.changed) << c.utf8;
  }
}

// Being made of high bytes is not enough: surrogates, values past the Unicode range and cut-off
// sequences are all refused. This lets the reader tell an ANSI file from a UTF-8 one without a
// byte-order mark.
TEST(AnsiText, RecognisesWellFormedUtf8Only) {
  EXPECT_TRUE(pvdata::IsUtf8("plain"));
  EXPECT_TRUE(pvdata::IsUtf8("\xC3\x96lberg \xF0\x9F\x8F\x8C"));
  EXPECT_FALSE(pvdata::IsUtf8("\xD6lberg"));          // Ölberg in Windows-1252
  EXPECT_FALSE(pvdata::IsUtf8("\xED\xA0\x80"));       // a surrogate
  EXPECT_FALSE(pvdata::IsUtf8("\xF4\x90\x80\x80"));   // beyond U+10FFFF
  EXPECT_FALSE(pvdata::IsUtf8("\xE2\x82"));           // cut off
}

// Builds a course with one tee and zeros elsewhere; 18 holes of par 4 give the tee par of 72. The
// texts are stored as the bytes passed in, so the caller's choice of encoding decides the encoding
// of the exchange text made from it.
CourseRecord Named(const char* name, const char* city, const char* tee) {
  CourseRecord c{};
  c.syncFlag = 1;
  SetFieldText(c.name, name);
  SetFieldText(c.city, city);
  SetFieldText(c.teeName[0], tee);
  for (int h = 0; h < HOLE_COUNT; ++h) c.holePar[0][h] = 4;
  c.teePar[0] = 72;
  return c;
}

std::string TextOf(const CourseRecord& c) {
  std::string text;
  AppendCourseExchangeText(c, &text);
  return text;
}

// The text as UTF-16 with its byte-order mark, little- or big-endian (ASCII and Latin-1).
std::string Utf16(const std::string& latin1, bool little) {
  // Each input byte becomes one 16-bit unit with a high byte of 0. That suits Latin-1, where D6 is
  // U+00D6, but not the Windows-1252 range from 80 to 9F, whose characters have other code points.
  std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : latin1) {
    const char units[2] = {c, 0};
    // The letter N, 4E, becomes 4E 00 in little-endian order and 00 4E in big-endian order.
    out += little ? units[0] : units[1];
    out += little ? units[1] : units[0];
  }
  return out;
}

TEST(ExchangeEncodings, UtfFilesBecomeAnsiTextsAndAnsiFilesStayByteForByte) {
  // The same course written by an editor in four ways.
  const std::string utf8 = TextOf(Named("\xC3\x96lberg \xC5\x81\xC4\x85ka", "K\xC3\xB6ln", "Wei\xC3\x9F"));
  // Only the name loses letters, as the city and tee exist in Windows-1252. That is why the two
  // UTF-8 cases expect one changed text, not three.
  const CourseRecord expected = Named("\xD6lberg Laka", "K\xF6ln", "Wei\xDF");
  struct Case {
    const char* what;
    std::string file;
    int changed;
  };
  // The ANSI and UTF-16 files are made from texts that already have their replacement letters, so
  // nothing is left to change and they expect 0.
  const std::string ansiFile = TextOf(expected);
  const Case cases[] = {
      {"UTF-8 without a byte-order mark", utf8, 1},
      {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + utf8, 1},
      {"ANSI", ansiFile, 0},
      {"UTF-16 little-endian", Utf16(ansiFile, true), 0},
      {"UTF-16 big-endian", Utf16(ansiFile, false), 0},
  };
  for (const Case& c : cases) {
    std::vector<int> changed;
    const std::vector<CourseRecord> read = ReadCourseExchangeText(c.file, &changed);
    // This has to stop the test on failure, because the lines below index the first course.
    ASSERT_EQ(read.size(), 1u) << c.what;
    EXPECT_EQ(FieldText(read[0].name), FieldText(expected.name)) << c.what;
    EXPECT_EQ(FieldText(read[0].city), FieldText(expected.city)) << c.what;
    EXPECT_EQ(FieldText(read[0].teeName[0]), FieldText(expected.teeName[0])) << c.what;
    // The par of the eighteenth hole comes near the end of the file, so it shows that the reading
    // did not stop early.
    EXPECT_EQ(read[0].holePar[0][17], 4) << c.what;
    EXPECT_EQ(changed, std::vector<int>{c.changed}) << c.what;
  }
}

TEST(ExchangeEncodings, UtfFilesJoinedTogetherGiveEveryCourse) {
  const std::string bom = "\xEF\xBB\xBF";
  // The second byte-order mark lands in the middle of the text, directly before the second
  // course's opening line. The reader has to drop it there too, or that line would not match and
  // the course would be lost.
  const std::string joined = bom + TextOf(Named("\xC5\x81\xC4\x85ka", "", "T")) + bom +
                             TextOf(Named("Pine Hill", "", "T"));
  std::vector<int> changed;
  const std::vector<CourseRecord> read = ReadCourseExchangeText(joined, &changed);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(FieldText(read[0].name), "Laka");
  EXPECT_EQ(FieldText(read[1].name), "Pine Hill");
  // There is one count for each course, in file order, and it does not add up: the second course
  // starts again from 0.
  EXPECT_EQ(changed, (std::vector<int>{1, 0}));
}

TEST(ExchangeEncodings, ATextCutToItsFieldIsCutAfterTheTurn) {
  // 39 two-byte letters: 78 bytes of UTF-8, 39 ANSI characters, which fit the name.
  std::string name;
  for (int i = 0; i < 39; ++i) name += "\xC3\xA9";  // é
  std::string text = TextOf(Named("X", "", "T"));
  // The long name goes into the finished text because the name field, which holds at most 40
  // bytes, could not carry 78. Cutting to 40 bytes before the conversion would leave 20 letters
  // instead of 39.
  text.replace(text.find("N: X"), 4, "N: " + name);
  const std::vector<CourseRecord> read = ReadCourseExchangeText(text);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(FieldText(read[0].name), std::string(39, '\xE9'));
}

// Gives each test its own folder with a newly opened database. Import keeps the call's return
// value in ok_, so a test can check it beside the report; the next Import overwrites it.
class WideImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LcWinOpenGolfDatabase(dir_.File("golf.gdb").c_str())); }
  // Widening byte by byte is right for ASCII alone, so the temporary folder's path must be ASCII
  // as well.
  static std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }
  LcWinImportReport Import(const std::wstring& path) {
    // The fields start at -1, a value no test expects, so a field the import does not fill shows
    // up as a failure.
    LcWinImportReport report{-1, -1, -1, -1};
    ok_ = LcWinImportGolfFileW(path.c_str(), &report);
    return report;
  }
  TempDir dir_;
  int ok_ = -1;
};

TEST_F(WideImportTest, ReportsWhatWasAddedAndHowManyNamesChanged) {
  const std::string text = TextOf(Named("\xC5\x81\xC3\xB3\x64\xC5\xBA Golf", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "Bia\xC5\x82y")) +
                           TextOf(Named("Pine Hill", "Pinvale", "White"));
  WriteBytes(dir_.File("kursy.gdx"), text);
  LcWinImportReport report = Import(Wide(dir_.File("kursy.gdx")));
  EXPECT_EQ(ok_, 1);
  EXPECT_EQ(report.problem, LCWIN_IMPORT_DONE);
  EXPECT_EQ(report.added, 2);
  EXPECT_EQ(report.ignored, 0);
  EXPECT_EQ(report.changedNames, 3);  // name, city and tee of the first
  CourseRecord stored;
  // The first course of the file gets ID 1 in the new database.
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &stored, 1));
  EXPECT_EQ(FieldText(stored.name), "L\xF3" "dz Golf");
  EXPECT_EQ(FieldText(stored.teeName[0]), "Bialy");
  // Again: both are present now, none is added, so no name was changed.
  report = Import(Wide(dir_.File("kursy.gdx")));
  EXPECT_EQ(ok_, 1);
  EXPECT_EQ(report.added, 0);
  EXPECT_EQ(report.ignored, 2);
  EXPECT_EQ(report.changedNames, 0);
}

TEST_F(WideImportTest, SaysWhyAFileCouldNotBeImported) {
  WriteBytes(dir_.File("letter.txt"), "Dear golfer,\n");
  struct Case {
    std::string path;
    int problem;
  };
  // A missing file, a missing folder, a path that is itself a folder and a file without courses
  // each have their own problem code.
  const Case cases[] = {
      {dir_.File("missing.gdx"), LCWIN_IMPORT_NO_FILE},
      {dir_.File("no folder/missing.gdx"), LCWIN_IMPORT_NO_FOLDER},
      {dir_.File(""), LCWIN_IMPORT_FOLDER},
      {dir_.File("letter.txt"), LCWIN_IMPORT_NO_COURSES},
  };
  for (const Case& c : cases) {
    const LcWinImportReport report = Import(Wide(c.path));
    EXPECT_EQ(ok_, 0) << c.path;
    EXPECT_EQ(report.problem, c.problem) << c.path;
    EXPECT_EQ(report.added, 0) << c.path;
    // Checking a file must give the same verdict as importing it, so both calls are held to the
    // same code.
    LcWinImportReport checked{-1, -1, -1, -1};
    EXPECT_EQ(LcWinCheckGolfFileW(Wide(c.path).c_str(), &checked), 0) << c.path;
    EXPECT_EQ(checked.problem, c.problem) << c.path;
  }
  // None of the failed imports may leave a course behind.
  EXPECT_TRUE(ListIds(RECORD_COURSE).empty());
  // A good file with no database open: readable, but nowhere to store it.
  WriteBytes(dir_.File("good.gdx"), TextOf(Named("Pine Hill", "Pinvale", "White")));
  LcWinImportReport checked{-1, -1, -1, -1};
  // Checking comes while the database is still open. After the close below, the same file is still
  // readable, but the import has nowhere to put its course.
  EXPECT_EQ(LcWinCheckGolfFileW(Wide(dir_.File("good.gdx")).c_str(), &checked), 1);
  EXPECT_EQ(checked.problem, LCWIN_IMPORT_DONE);
  LcWinCloseGolfDatabase();
  EXPECT_EQ(Import(Wide(dir_.File("good.gdx"))).problem, LCWIN_IMPORT_NOT_STORED);
  // This reads the return value kept by the Import call in the line above, so the two must stay in
  // this order.
  EXPECT_EQ(ok_, 0);
}

TEST(WidePaths, OpenSaveAsAndImportByPathsBeyondTheCodePage) {
  TempDir dir;
  const std::string folder = dir.File("Kursy \xC5\x81\xC3\xB3\x64\xC5\xBA");  // Kursy Łódź
  // The single quotes keep the blank in the folder name from splitting it into two arguments.
  ASSERT_EQ(std::system(("mkdir '" + folder + "'").c_str()), 0);
  const std::string base = dir.File("");
  const std::wstring wideFolder = std::wstring(base.begin(), base.end()) + L"Kursy \u0141\u00F3d\u017A";
  const std::wstring database = wideFolder + L"/golf.gdb";
  ASSERT_TRUE(LcWinOpenGolfDatabaseW(database.c_str()));
  // Looking the file up by its UTF-8 name shows that the wide path reached the disk with its
  // letters intact, not replaced by the nearest code page ones.
  EXPECT_TRUE(Exists(folder + "/golf.gdb"));
  WriteBytes(folder + "/kursy.gdx", TextOf(Named("Pine Hill", "Pinvale", "White")));
  LcWinImportReport report{};
  // The path is passed inside double quotes, which the import has to strip.
  EXPECT_TRUE(LcWinImportGolfFileW((L"\"" + wideFolder + L"/kursy.gdx\"").c_str(), &report));
  EXPECT_EQ(report.added, 1);
  EXPECT_TRUE(LcWinSaveGolfDatabaseAsW((wideFolder + L"/copy.gdb").c_str()));
  LcWinCloseGolfDatabase();
  // The original is closed first, so the course listed next can only come from the copy.
  ASSERT_TRUE(LcWinOpenGolfDatabaseW((wideFolder + L"/copy.gdb").c_str()));
  EXPECT_EQ(ListIds(RECORD_COURSE), std::vector<int>{1});
  LcWinCloseGolfDatabase();
  // A null or empty path is refused with a false result, and the import also has to bear a null
  // report.
  EXPECT_FALSE(LcWinOpenGolfDatabaseW(nullptr));
  EXPECT_FALSE(LcWinOpenGolfDatabaseW(L""));
  EXPECT_FALSE(LcWinImportGolfFileW(nullptr, nullptr));
}

}  // namespace

// Reading course exchange text back: the reader on its own, and LcWinImportGolfFile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "demo_generator.h"
#include "exchange_reader.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "pvdata_batch.h"
#include "pvdata_test_util.h"

namespace {

using pvdata::ReadCourseExchangeText;

// The same seed gives the same course, which lets tests build a duplicate by calling Demo(1)
// twice.
CourseRecord Demo(uint64_t seed) {
  DemoRng rng(seed);
  CourseRecord c;
  DemoCourse(rng, &c);
  c.syncFlag = 1;  // what the reader gives every course
  return c;
}

std::string TextOf(const std::vector<CourseRecord>& courses) {
  std::string text;
  for (const CourseRecord& c : courses) AppendCourseExchangeText(c, &text);
  return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

// Compares whole records, so bytes behind a text's end and reserved fields count too; the names
// only label a failure.
void ExpectSameCourse(const CourseRecord& a, const CourseRecord& b) {
  EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a)) << FieldText(a.name) << " / " << FieldText(b.name);
}

// Thirty generated courses and one with extreme values go through the writer and back. What the
// text doesn't carry over as stored, the tee pars and reserved1, is adjusted in the expected
// record first.
TEST(ExchangeReader, WriterTextReadsBackByteForByte) {
  std::vector<CourseRecord> courses;
  for (uint64_t seed = 1; seed <= 30; ++seed) courses.push_back(Demo(seed));
  CourseRecord odd{};
  odd.syncFlag = 1;
  SetFieldText(odd.name, "  Leading blanks, trailing blanks  ");
  SetFieldText(odd.teeName[0], "Only");
  // The bits of -1 read as unsigned are 4294967295, and ratings are kept in tenths.
  odd.rating[0][0] = -1;  // printed as 429496729.5
  odd.slope[0][0] = INT32_MIN;
  odd.holePar[0][3] = -4;
  odd.holeLength[0][17] = INT32_MAX;
  odd.flags = 0xFFFF;
  courses.push_back(odd);
  const std::string text = TextOf(courses);
  const std::vector<CourseRecord> read = ReadCourseExchangeText(text);
  ASSERT_EQ(read.size(), courses.size());
  for (size_t i = 0; i < read.size(); ++i) {
    CourseRecord expected = courses[i];
    for (int t = 0; t < COURSE_MAX_TEES; ++t) {
      int32_t par = 0;
      if (t < 5 && expected.teeName[t][0]) {
        // For the odd course the only par set is -4 on the fourth hole, so its first tee sums to
        // -4; tees without a name stay at 0.
        for (int h = 0; h < HOLE_COUNT; ++h) par += expected.holePar[t][h];
      }
      expected.teePar[t] = par;  // the reader sums the hole pars
    }
    std::memset(expected.reserved1, 0, sizeof expected.reserved1);
    ExpectSameCourse(read[i], expected);
  }
  EXPECT_EQ(ReadCourseExchangeText(Replace(text, "\r\n", "\n")).size(), courses.size());
}

// Each text is cut to its field, leaving room for the terminator where there is one: 100 letters
// become 39 in the name, 50 become 19 in the city. The tee name keeps 12 characters, the last of
// them a blank. A rating of 70.1 is stored as 701.
TEST(ExchangeReader, LongFieldsAreCutToFit) {
  const std::string text =
      "***BEGIN COURSE***\nN: " + std::string(100, 'n') + "\nC: " + std::string(50, 'c') +
      "\nW: Deutschland\n***T1***\nN: A very long tee name\nM: 70.1 120\n***END COURSE***\n";
  const std::vector<CourseRecord> read = ReadCourseExchangeText(text);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(FieldText(read[0].name), std::string(39, 'n'));
  EXPECT_EQ(FieldText(read[0].city), std::string(19, 'c'));
  EXPECT_EQ(FieldText(read[0].country), "Deu");
  EXPECT_EQ(FieldText(read[0].teeName[0]), "A very long ");
  EXPECT_EQ(read[0].rating[0][0], 701);
  EXPECT_EQ(read[0].slope[0][0], 120);
}

// A bad line is dropped whole and reading goes on with the next. E: 70000 doesn't fit the 16-bit
// flags, the W line has text left over, hole 19 doesn't exist, and holes 02 and 03 have a letter
// and an overflowing number. Only holes 01 and 04 count, so the tee par is 4 + 3 = 7.
TEST(ExchangeReader, UnknownAndBrokenLinesAreIgnored) {
  const std::string text =
      "garbage before\r\n***BEGIN COURSE***\r\nN: Kept\r\nX: what is this\r\nE: 70000\r\n"
      "***T1***\r\nN: Blue\r\nM: abc 12\r\nW: 71.0 125 extra\r\n01 4 07 385\r\n19 4 1 300\r\n"
      "02 5 x 500\r\n03 99999999999 1 1\r\n04 3 18 160\r\n***END COURSE***\r\ntrailing\r\n";
  const std::vector<CourseRecord> read = ReadCourseExchangeText(text);
  ASSERT_EQ(read.size(), 1u);
  const CourseRecord& c = read[0];
  EXPECT_EQ(FieldText(c.name), "Kept");
  EXPECT_EQ(c.flags, 0);
  EXPECT_EQ(c.rating[0][0], 0);
  EXPECT_EQ(c.rating[0][1], 0);
  EXPECT_EQ(c.holePar[0][0], 4);
  EXPECT_EQ(c.holeHandicap[0][0], 7);
  EXPECT_EQ(c.holeLength[0][0], 385);
  EXPECT_EQ(c.holePar[0][1], 0);
  EXPECT_EQ(c.holePar[0][2], 0);
  EXPECT_EQ(c.holePar[0][3], 3);
  EXPECT_EQ(c.teePar[0], 7);
}

// The number in the marker doesn't choose the index: three blocks marked T5 land in different
// places. The tee with an empty name takes no index, so Two gets index 1, and Six is dropped
// because five named tees already fill the record.
TEST(ExchangeReader, TeesTakeIndexesInFileOrderWithoutGaps) {
  std::string text = "***BEGIN COURSE***\nN: Tees\n";
  for (const char* tee : {"***T1***\nN: One", "***T3***\nN: ", "***T2***\nN: Two", "***T4***\nN: 3",
                          "***T5***\nN: 4", "***T5***\nN: 5", "***T5***\nN: Six"}) {
    text += std::string(tee) + "\nM: 70.0 113\n";
  }
  text += "***END COURSE***\n";
  const std::vector<CourseRecord> read = ReadCourseExchangeText(text);
  ASSERT_EQ(read.size(), 1u);
  const char* names[] = {"One", "Two", "3", "4", "5"};
  for (int t = 0; t < COURSE_MAX_TEES; ++t) EXPECT_EQ(FieldText(read[0].teeName[t]), names[t]);
}

TEST(ExchangeReader, IncompleteBlocksAddNothing) {
  const std::string whole = TextOf({Demo(1)});
  const std::string cases[] = {
      "",
      "just some text\r\nN: a name\r\n",
      whole.substr(0, whole.size() - 20),                                // no end line
      Replace(whole, "***END COURSE***", "") + whole.substr(0, 30),      // two unfinished
      "***BEGIN COURSE***\r\nC: city only\r\n***END COURSE***\r\n",      // no name line
      "***END COURSE***\r\n",
  };
  for (const std::string& text : cases) EXPECT_TRUE(ReadCourseExchangeText(text).empty()) << text;
  // A block cut short by the next block's start adds only the complete one.
  const std::string cut = whole.substr(0, 200) + whole;
  // The first 200 characters start a block that never ends; it must neither be added nor spoil the
  // whole block after it.
  EXPECT_EQ(ReadCourseExchangeText(cut).size(), 1u);
}

// Every test starts with its own new database, so record ids count from 1.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LcWinOpenGolfDatabase(dir_.File("golf.gdb").c_str())); }
  // The text always goes to courses.gdx; pathText only changes how that path is spelled in the
  // call. Both counts are set to -1 first, so a count the import failed to set can't pass for 0.
  int Import(const std::string& fileText, const std::string& pathText = "") {
    const std::string file = dir_.File("courses.gdx");
    WriteBytes(file, fileText);
    added_ = ignored_ = -1;
    return LcWinImportGolfFile((pathText.empty() ? file : pathText).c_str(), &added_, &ignored_);
  }
  TempDir dir_;
  int added_ = -1;
  int ignored_ = -1;
};

// A course counts as present when name and city both match, so the same name in another city is
// added. The present course has id 1, Demo(1) gets 2 and the one from Elsewhere gets 3, in file
// order.
TEST_F(ImportTest, AddsNewCoursesAndIgnoresExistingOnes) {
  CourseRecord present = Demo(2);
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &present));
  CourseRecord sameNameElsewhere = Demo(3);
  std::memcpy(sameNameElsewhere.name, present.name, sizeof present.name);
  SetFieldText(sameNameElsewhere.city, "Elsewhere");
  ASSERT_TRUE(Import(TextOf({Demo(1), Demo(2), sameNameElsewhere, Demo(1)})));
  EXPECT_EQ(added_, 2);
  EXPECT_EQ(ignored_, 2);  // Demo(2) is present; the second Demo(1) came in just before
  EXPECT_EQ(ListIds(RECORD_COURSE), (std::vector<int>{1, 2, 3}));
  CourseRecord read;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &read, 2));
  EXPECT_EQ(FieldText(read.name), FieldText(Demo(1).name));
  EXPECT_EQ(read.syncFlag, 1);
  ASSERT_TRUE(Import(TextOf({Demo(1)})));
  EXPECT_EQ(added_, 0);
  EXPECT_EQ(ignored_, 1);
}

// A deleted course doesn't count as present. The import adds it as a new record with id 2; id 1 is
// not used again.
TEST_F(ImportTest, DeletedCourseCanComeBack) {
  CourseRecord c = Demo(4);
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_COURSE, c.recordId));
  ASSERT_TRUE(Import(TextOf({Demo(4)})));
  EXPECT_EQ(added_, 1);
  EXPECT_EQ(ListIds(RECORD_COURSE), std::vector<int>{2});
}

// Blanks around the quotes are accepted, and so is an opening quote without a closing one.
TEST_F(ImportTest, PathMayBeQuotedAndLinesEndWithLfOnly) {
  const std::string file = dir_.File("courses.gdx");
  ASSERT_TRUE(Import(Replace(TextOf({Demo(5)}), "\r\n", "\n"), " \"" + file + "\" "));
  EXPECT_EQ(added_, 1);
  ASSERT_TRUE(Import(TextOf({Demo(6)}), "\"" + file));
  EXPECT_EQ(added_, 1);
}

TEST_F(ImportTest, UnreadableFilesAddNothingAndReturnZero) {
  CourseRecord c = Demo(7);
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  const std::string broken = TextOf({Demo(8)});
  for (const std::string& text : {std::string(), std::string("\x01\x02 not a course\n"),
                                  broken.substr(0, broken.size() / 2)}) {
    EXPECT_FALSE(Import(text));
    EXPECT_EQ(added_, 0);
    EXPECT_EQ(ignored_, 0);
  }
  // Set back to -1 because the loop above left it at 0, which would hide a call that never sets
  // it.
  added_ = -1;
  EXPECT_FALSE(LcWinImportGolfFile(dir_.File("missing.gdx").c_str(), &added_, &ignored_));
  EXPECT_EQ(added_, 0);
  EXPECT_EQ(ListIds(RECORD_COURSE), std::vector<int>{1});
  WriteBytes(dir_.File("courses.gdx"), TextOf({Demo(9)}));
  // Both counts are optional. This good file also shows that the failed imports left the database
  // usable.
  EXPECT_TRUE(LcWinImportGolfFile(dir_.File("courses.gdx").c_str(), nullptr, nullptr));
  EXPECT_EQ(ListIds(RECORD_COURSE).size(), 2u);
}

TEST_F(ImportTest, ImportIsOneTransaction) {
  // A batch already open: the import refuses rather than mixing into it.
  ASSERT_TRUE(PvDataBeginBatch());
  // The rollback that follows must leave no courses, which shows that the refused import wrote
  // nothing of its own either.
  EXPECT_FALSE(Import(TextOf({Demo(10)})));
  PvDataRollbackBatch();
  EXPECT_TRUE(ListIds(RECORD_COURSE).empty());
  // Many courses, one commit: the journal is gone and all of them are there after reopen.
  std::vector<CourseRecord> many;
  for (uint64_t s = 100; s < 400; ++s) many.push_back(Demo(s));
  ASSERT_TRUE(Import(TextOf(many)));
  // Generated courses may share name and city, so only the sum of both counts is certain to be
  // 300.
  EXPECT_EQ(added_ + ignored_, 300);
  EXPECT_GT(added_, 0);
  LcWinCloseGolfDatabase();
  EXPECT_FALSE(Exists(dir_.File("golf.gdb-journal")));
  ASSERT_TRUE(LcWinOpenGolfDatabase(dir_.File("golf.gdb").c_str()));
  EXPECT_EQ(static_cast<int>(ListIds(RECORD_COURSE).size()), added_);
}

}  // namespace

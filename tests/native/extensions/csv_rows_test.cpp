// The CSV export extension's rows: quoting, the formula guard, the columns of each
// player, and two demo rounds against a small expected file.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "demo_generator.h"
#include "export_test_database.h"
#include "extensions/csv/csv_rows.h"
#include "extensions/records/export_builders.h"

namespace {

// The header has 7 leading columns, 18 holes and 7 totals, 32 in all. No title holds a comma,
// which lets a test count the columns by counting commas.
CsvTexts TestTexts() {
  CsvTexts texts;
  texts.header = {"Date", "Start", "Course", "Tee", "Player", "Sex", "Course Handicap"};
  for (int h = 1; h <= 18; ++h) texts.header.push_back(std::to_string(h));
  for (const char* title : {"Out", "In", "Total", "Putts", "Penalties", "Fairways Hit",
                            "Greens in Regulation"})
    texts.header.push_back(title);
  texts.male = "M";
  texts.female = "F";
  return texts;
}

// Splits at every CR LF, even one inside quotes, so it suits only rows whose texts hold no line
// break. Text after the last CR LF is not returned but fails the check: "a\r\nb" stops at 3 of 4
// characters.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  EXPECT_EQ(from, text.size()) << "every line ends in CR LF";
  return lines;
}

// The guard puts an apostrophe before a text that starts with =, +, - or @, and a spreadsheet then
// shows it instead of calculating it. It is applied before the quoting, so the apostrophe stands
// inside the quotes. The same sign later in the text, as in a=b, changes nothing.
TEST(CsvCells, QuotingAndTheFormulaGuard) {
  struct Case {
    const char* text;
    const char* cell;
  };
  for (const Case& c : {
           Case{"Pine Valley", "Pine Valley"},
           Case{"", ""},
           Case{"Smith, Bud", "\"Smith, Bud\""},
           Case{"Bud \"The Club\"", "\"Bud \"\"The Club\"\"\""},
           Case{"two\r\nlines", "\"two\r\nlines\""},
           Case{"line\nfeed", "\"line\nfeed\""},
           Case{"=SUM(A1:A9)", "'=SUM(A1:A9)"},
           Case{"+1", "'+1"},
           Case{"-2", "'-2"},
           Case{"@cmd", "'@cmd"},
           Case{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
           Case{"a=b", "a=b"},
           Case{"'quoted'", "'quoted'"},
       }) {
    EXPECT_EQ(CsvTextCell(c.text), c.cell) << c.text;
  }
}

class CsvRowsTest : public ExportDatabase {};

TEST_F(CsvRowsTest, EachPlayerRowFollowsTheRecord) {
  ExportRoundV200 round{};
  // This name needs both the guard and the quoting, for its comma and its quotes.
  std::strcpy(round.courseName, "=Evil, \"Course\"");
  // The third number is the day of the week, as in SYSTEMTIME, and the fourth is the day, so the
  // row reads 2025-03-08. The seconds are left out.
  round.startTime = {2025, 3, 6, 8, 14, 5, 9, 0};
  std::strcpy(round.teeName[0], "Blue");
  std::strcpy(round.teeName[2], "Gold");
  // Par 3 on holes 1, 7 and 13, par 5 on holes 2, 8 and 14, and par 4 on the other twelve: 9 + 15
  // + 48 = 72, with 36 on each nine.
  for (int t = 0; t < EXPORT_V200_TEES; ++t)
    for (int h = 0; h < 18; ++h) round.holePar[t][h] = h % 6 == 0 ? 3 : (h % 6 == 1 ? 5 : 4);
  // Slot 0: a full round with putts, a plus handicap, the back tee.
  ExportPlayerV200& full = round.players[0];
  std::strcpy(full.name, "Ann");
  full.sex = 1;
  // A number, so its minus sign gets no apostrophe in the row, unlike the text -2 in the cell
  // test.
  full.courseHandicap = -2;
  full.teeIndex = 2;
  for (int h = 0; h < 18; ++h) {
    full.strokes[h] = round.holePar[2][h] + (h == 3 ? 1 : 0);  // one bogey on hole 4
    // A green counts when strokes less putts is at most par less 2. Hole 4 has 5 - 3 = 2 on a par
    // 4, so all 18 count. Putts add up to 17 * 2 + 3 = 37.
    full.putts[h] = h == 3 ? 3 : 2;                            // three-putt bogey: still a GIR
    full.penalties[h] = h == 10 ? 2 : 0;
    full.holeFlags[h] = 0x01;  // fairway flag set everywhere, even on the par 3s
  }
  // Slot 2 (slot 1 empty): front nine only, no putts, a tee the record does not carry.
  ExportPlayerV200& front = round.players[2];
  std::strcpy(front.name, "@Bob");
  front.courseHandicap = 18;
  front.teeIndex = 3;
  for (int h = 0; h < 9; ++h) front.strokes[h] = 5;

  const std::vector<std::string> lines = Lines(CsvRows(&round, 1, TestTexts()));
  // The header and two players: the empty slots give no row.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 36), "Date,Start,Course,Tee,Player,Sex,Cou");
  // Pars: 3,5,4,4,4,4 repeated (par 72); fairways: 18 holes less the three par 3s.
  EXPECT_EQ(lines[1],
            "2025-03-08,14:05,\"'=Evil, \"\"Course\"\"\",Gold,Ann,F,-2,"
            "3,5,4,5,4,4,3,5,4,4,4,4,3,5,4,4,4,4,"
            "37,36,73,37,2,15,18");
  // What was not recorded stays blank instead of 0: the unplayed holes, In, putts, fairways and
  // greens. Penalties still show 0. The unset sex reads as M, and the tee has no name to show.
  EXPECT_EQ(lines[2],
            "2025-03-08,14:05,\"'=Evil, \"\"Course\"\"\",,'@Bob,M,18,"
            "5,5,5,5,5,5,5,5,5,,,,,,,,,,"
            "45,,45,,0,,");
}

TEST_F(CsvRowsTest, NoRecordsGiveTheHeaderAlone) {
  const std::vector<std::string> lines = Lines(CsvRows(nullptr, 0, TestTexts()));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(static_cast<int>(std::count(lines[0].begin(), lines[0].end(), ',')) + 1,
            CsvColumnCount());
}

TEST_F(CsvRowsTest, TwoDemoRoundsMatchTheExpectedFile) {
  // The fixed seed and the order of the draws (course, players, rounds) make the expected file
  // repeatable. One more draw, or a changed order, alters the values after it.
  DemoRng rng(7);
  CourseRecord course{};
  DemoCourse(rng, &course);
  Store(RECORD_COURSE, &course);
  int32_t players[4];
  for (int32_t& id : players) {
    PlayerRecord player{};
    DemoPlayer(rng, &player);
    id = Store(RECORD_PLAYER, &player);
  }
  std::vector<ExportRoundV200> records(2);
  const int sizes[] = {4, 2};
  for (int r = 0; r < 2; ++r) {
    RoundRecord round{};
    // The second round starts one player later, so it seats the second and third of the four. An
    // offset plus its size must not exceed 4.
    DemoRound(rng, course, players + r, sizes[r], 0, &round);
    round.courseId = course.recordId;
    FillExportRoundV200(round, course, &records[static_cast<size_t>(r)]);
  }
  const std::string rows = CsvRows(records.data(), 2, TestTexts());
  // Opened as binary so that the CR LF line ends reach the comparison unchanged.
  std::ifstream expected(PV_TEST_SOURCE_DIR "/native/extensions/two_demo_rounds.csv",
                         std::ios::binary);
  ASSERT_TRUE(expected.good());
  std::stringstream bytes;
  bytes << expected.rdbuf();
  EXPECT_EQ(rows, bytes.str());
}

}  // namespace

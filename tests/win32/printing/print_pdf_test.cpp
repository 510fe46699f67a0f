// Real print jobs on CUPS's PDF printer: the print dialog answered by the test, records
// printed from a small database, the PDF read back and checked against the device's
// own sizes. Each test is one or two jobs; a job takes a few seconds.
#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <dlgs.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "card_demo.h"
#include "card_fixture.h"
#include "lcreg.h"
#include "lcwin.h"
#include "locale_text.h"
#include "print/print_job.h"
#include "printed_pdf.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/scorecard.h"
#include "shell_test_support.h"
#include "stats/stats_compute.h"
#include "stats/stats_report.h"
#include "stats/stats_view.h"
#include "core/util.h"
#include "games/game_engine.h"
#include "games/payments.h"
#include "resources/web_site.h"
#include "scorecard/card_text.h"

namespace {

// What the print dialog showed when the test answered it.
struct DialogSeen {
  bool found = false;
  bool selectionChecked = false, selectionEnabled = false, pagesEnabled = false;
  bool hasRoundOptions = false, gameResultsChecked = false, inColorChecked = false;
  std::string printer;
};

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

void ChoosePrinter(HWND dialog, const char* name) {
  HWND combo = GetDlgItem(dialog, cmb4);
  const LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(name));
  ASSERT_NE(index, CB_ERR) << name;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Opens a job through the real dialog; `answer` acts on the dialog, then OK is pressed
// (unless `cancel`).
int OpenJob(const char* name, int selectedCount, DialogSeen* seen,
            const std::function<void(HWND)>& answer = {}, int* selectionOnly = nullptr,
            bool cancel = false) {
  int opened = 0, selection = -1;
  WithDialogs({{"Print",
                [&](HWND dialog) {
                  seen->found = true;
                  seen->selectionChecked = Checked(dialog, rad2);
                  seen->selectionEnabled = IsWindowEnabled(GetDlgItem(dialog, rad2)) != 0;
                  seen->pagesEnabled = IsWindowEnabled(GetDlgItem(dialog, rad3)) != 0;
                  seen->hasRoundOptions = GetDlgItem(dialog, IDC_PRINT_GAME_RESULTS) != nullptr;
                  seen->gameResultsChecked = Checked(dialog, IDC_PRINT_GAME_RESULTS);
                  seen->inColorChecked = Checked(dialog, IDC_PRINT_IN_COLOR);
                  seen->printer = ControlText(dialog, cmb4);
                  if (answer) answer(dialog);
                  PressButton(dialog, cancel ? IDCANCEL : IDOK);
                }}},
              [&] { opened = BeginPrintJob(nullptr, name, selectedCount, &selection); });
  if (selectionOnly) *selectionOnly = selection;
  return opened;
}

// The job's device as the test measures it while the job is open.
struct Device {
  PageMetrics page{};
  DeviceToSheet sheet;
  int textLine = 0, titleLine = 0, smallLine = 0, italicHeight = 0;
};

Device MeasureDevice() {
  const PrintJobState& job = PrintJob();
  Device device;
  device.page = {GetDeviceCaps(job.dc, HORZRES), GetDeviceCaps(job.dc, VERTRES),
                 GetDeviceCaps(job.dc, LOGPIXELSX), GetDeviceCaps(job.dc, LOGPIXELSY)};
  device.sheet = SheetOf(job.dc);
  auto height = [&](HFONT font, bool leading) {
    const HGDIOBJ old = SelectObject(job.dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(job.dc, &metrics);
    SelectObject(job.dc, old);
    return metrics.tmHeight + (leading ? metrics.tmExternalLeading : 0);
  };
  device.textLine = height(job.textFont, true);
  device.titleLine = height(job.titleFont, true);
  device.smallLine = height(job.smallFont, true);
  device.italicHeight = height(job.italicFont, false);
  return device;
}

int TextWidthIn(HFONT font, const std::string& text) {
  HDC dc = PrintJob().dc;
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size.cx;
}

std::string Today() {
  char text[128] = "";
  LocaleShortDate(text, sizeof text, LocalNow());
  return text;
}

constexpr double X_TOLERANCE = 1.5;  // points
constexpr double Y_TOLERANCE = 4.0;  // the word's box starts a little below the cell top

// A word whose box starts at the device position (its top at y).
::testing::AssertionResult WordAt(const PrintedPdf& pdf, const Device& device, int page,
                                  const std::string& text, double x, double y) {
  const double px = device.sheet.X(x), py = device.sheet.Y(y);
  for (const PdfWord& word : pdf.Find(page, text)) {
    if (std::fabs(word.xMin - px) <= X_TOLERANCE && word.yMin >= py - 1 && word.yMin <= py + Y_TOLERANCE)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" not at (" << px << ", " << py
                                       << ") pt on page " << page << "; page reads:\n"
                                       << pdf.PageText(page);
}

// A word whose box ends at the device x, its top at y.
::testing::AssertionResult WordEndsAt(const PrintedPdf& pdf, const Device& device, int page,
                                      const std::string& text, double right, double y) {
  const double px = device.sheet.X(right), py = device.sheet.Y(y);
  for (const PdfWord& word : pdf.Find(page, text)) {
    if (std::fabs(word.xMax - px) <= X_TOLERANCE && word.yMin >= py - 1 && word.yMin <= py + Y_TOLERANCE)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" not ending at (" << px << ", "
                                       << py << ") pt on page " << page << "; page reads:\n"
                                       << pdf.PageText(page);
}

int CountWord(const PrintedPdf& pdf, const std::string& text) {
  int n = 0;
  for (const PdfWord& word : pdf.words) n += word.text == text;
  return n;
}

// Every word that is not the title, the web address, the page number or the date lies
// between the title band (the title's line) and the footer band (from the footer's top).
void ExpectBodyInsideBands(const PrintedPdf& pdf, const Device& device, const std::string& title) {
  const PageMetrics& page = device.page;
  const DeviceToSheet& sheet = device.sheet;
  const double titleY = sheet.Y(page.dpiY / 2), footerY = sheet.Y(page.vertRes - page.dpiY / 2);
  const double bodyTop = sheet.Y(page.dpiY / 2 + device.titleLine);
  const double right = sheet.X(page.horzRes - page.dpiX / 2);
  std::vector<std::string> heading = {PV_WEB_SITE_NAME};
  for (size_t at = 0, end; at < title.size(); at = end + 1) {
    end = std::min(title.find(' ', at), title.size());
    heading.push_back(title.substr(at, end - at));
  }
  const auto has = [](const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
  };
  for (const PdfWord& word : pdf.words) {
    if (std::fabs(word.yMin - titleY) <= Y_TOLERANCE && has(heading, word.text)) continue;
    if (std::fabs(word.yMin - footerY) <= Y_TOLERANCE) {
      const bool left = word.xMax <= sheet.X(page.dpiX * 1.2) &&
                        (word.text == "Page" || word.text == std::to_string(word.page));
      const bool date = word.text == Today() && std::fabs(word.xMax - right) <= X_TOLERANCE;
      if (left || date) continue;
    }
    EXPECT_GE(word.yMin, bodyTop - 0.5) << "\"" << word.text << "\" in the title band, page " << word.page;
    EXPECT_LE(word.yMax, footerY + 0.5) << "\"" << word.text << "\" in the footer band, page " << word.page;
  }
}

// Title, page number and date where every page has them, and nothing else in their bands.
void ExpectPageFrame(const PrintedPdf& pdf, const Device& device, const std::string& title) {
  const PageMetrics& page = device.page;
  for (int p = 1; p <= static_cast<int>(pdf.pages.size()); ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const std::string first = title.substr(0, title.find(' '));
    EXPECT_TRUE(WordAt(pdf, device, p, first, page.dpiX / 2, page.dpiY / 2));
    const std::string rest = title.substr(title.find(' ') + 1);
    bool found = false;
    for (const PdfWord& word : pdf.Find(p, rest))
      found |= std::fabs(word.yMin - device.sheet.Y(page.dpiY / 2)) <= Y_TOLERANCE;
    EXPECT_TRUE(found) << title;
    EXPECT_TRUE(WordAt(pdf, device, p, "Page", page.dpiX / 2, page.vertRes - page.dpiY / 2));
    EXPECT_FALSE(pdf.Find(p, std::to_string(p)).empty());
    EXPECT_TRUE(WordEndsAt(pdf, device, p, Today(), page.horzRes - page.dpiX / 2,
                           page.vertRes - page.dpiY / 2));
  }
  ExpectBodyInsideBands(pdf, device, title);
}

class PrintPdfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitPrinterDefaults(); }
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    CreateSettingsKey();  // an installed copy always has its key
    ClearPrintedPdfs();
  }
  CleanSettingsKey key;
  TempDatabase db;
};

PlayerRecord MakePlayer(const char* full, const char* shortName, int32_t kind, int32_t value) {
  PlayerRecord player{};
  SetFieldText(player.fullName, full);
  SetFieldText(player.shortName, shortName);
  player.handicapKind = kind;
  player.handicapValue = value;
  return player;
}

// ---------------------------------------------------------------------------------------

TEST_F(PrintPdfTest, PlayersListRunsOntoASecondPageWithItsColumnsAtTheirInches) {
  DialogSeen seen;
  int selectionOnly = -1;
  ASSERT_TRUE(OpenJob("Pinvale Players", 3, &seen, [](HWND d) { Click(d, rad1); }, &selectionOnly));
  // Rows were selected: Selection is offered and preselected; choosing All prints all.
  EXPECT_TRUE(seen.selectionChecked);
  EXPECT_TRUE(seen.selectionEnabled);
  EXPECT_FALSE(seen.pagesEnabled);  // page ranges would be ignored, so they are not offered
  EXPECT_FALSE(seen.hasRoundOptions);
  EXPECT_EQ(selectionOnly, 0);

  const Device device = MeasureDevice();
  const PageMetrics& page = device.page;
  // Lines below the title line while they end above the footer; the next opens page 2.
  const int top = page.dpiY / 2 + device.italicHeight;
  const int limit = page.vertRes - page.dpiY / 2;
  int firstPageLines = 0;
  while (top + (firstPageLines + 2) * device.textLine <= limit) ++firstPageLines;
  const int count = firstPageLines + 2;

  struct Case {
    int32_t kind, value;
    std::string words;  // the handicap text
  };
  const Case cases[] = {{HANDICAP_KIND_USGA_INDEX, 123, "USGA index: 12.3"},
                        {HANDICAP_KIND_HANDICAP, 7, "Handicap: 7"},
                        {HANDICAP_KIND_AVERAGE, 95, "Average score: 95"},
                        {0x23, 5, "USGA index: 5.2"},
                        {4, 9, ""}};
  for (int i = 0; i < count; ++i) {
    const Case& c = cases[i % 5];
    char full[32], shortName[8];
    std::snprintf(full, sizeof full, "Golfer%03d", i);
    std::snprintf(shortName, sizeof shortName, "G%03d", i);
    PrintPlayer(MakePlayer(full, shortName, c.kind, c.value));
  }
  EndPrintJob();

  const PrintedPdf pdf = ReadPrintedPdf(0);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ASSERT_EQ(pdf.pages.size(), 2u);
  ExpectPageFrame(pdf, device, "Pinvale Players");
  EXPECT_EQ(pdf.title, "Pinvale Players");
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, PV_WEB_SITE_NAME, page.horzRes - page.dpiX / 2, page.dpiY / 2));

  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE("player " + std::to_string(i));
    const bool second = i >= firstPageLines;
    const int y = second ? top + (i - firstPageLines + 1) * device.textLine : top + (i + 1) * device.textLine;
    const int p = second ? 2 : 1;
    char full[32], shortName[8];
    std::snprintf(full, sizeof full, "Golfer%03d", i);
    std::snprintf(shortName, sizeof shortName, "G%03d", i);
    EXPECT_TRUE(WordAt(pdf, device, p, full, page.dpiX * 1.0, y));
    EXPECT_TRUE(WordAt(pdf, device, p, shortName, page.dpiX * 2.5, y));
    const std::string& words = cases[i % 5].words;
    if (!words.empty()) {
      EXPECT_TRUE(WordAt(pdf, device, p, words.substr(0, words.find(' ')), page.dpiX * 3.5, y));
      const std::string last = words.substr(words.rfind(' ') + 1);
      bool found = false;
      for (const PdfWord& word : pdf.Find(p, last))
        found |= std::fabs(word.yMin - device.sheet.Y(y)) <= Y_TOLERANCE;
      EXPECT_TRUE(found) << last;
    }
  }
  EXPECT_EQ(CountWord(pdf, "USGA"), (count + 4) / 5 + (count + 1) / 5);
}

TEST_F(PrintPdfTest, CourseListPrintsNameLineTeesHolesAndTotals) {
  CourseRecord course = MakeCourse(2);
  SetFieldText(course.name, "Maple");
  SetFieldText(course.city, "Springfield");
  SetFieldText(course.state, "OR");
  SetFieldText(course.phone, "555-0100");
  SetFieldText(course.teeName[0], "Blue");
  SetFieldText(course.teeName[1], "White");
  course.rating[0][0] = 725;
  course.slope[0][0] = 131;
  course.rating[1][0] = 0;  // nothing printed for it
  course.slope[1][0] = 124;
  course.holePar[1][0] = 0;  // the second tee has no par on hole 1: no totals for it

  DialogSeen seen;
  int selectionOnly = -1;
  // The name may come in the shared string buffer, which the dialog's time overwrites.
  ASSERT_TRUE(OpenJob(GetResString(IDS_PRINT_TITLE_COURSES), 0, &seen,
                      [](HWND) { GetResString(IDS_PRINT_ATTESTED); }, &selectionOnly));
  EXPECT_FALSE(seen.selectionEnabled);  // nothing selected: no Selection choice
  EXPECT_EQ(selectionOnly, 0);
  const Device device = MeasureDevice();
  PrintCourse(course);
  EndPrintJob();

  const PrintedPdf pdf = ReadPrintedPdf(0);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ASSERT_EQ(pdf.pages.size(), 1u);
  ExpectPageFrame(pdf, device, "Pinvale Courses");
  EXPECT_EQ(pdf.title, "Pinvale Courses");

  const double dpi = device.page.dpiX;
  auto at = [&](double inches) { return static_cast<int>(dpi * inches); };
  int y = device.page.dpiY / 2 + device.italicHeight + device.textLine;
  EXPECT_TRUE(WordAt(pdf, device, 1, "Maple", at(1.0), y));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Springfield", at(3.0), y));
  EXPECT_TRUE(WordAt(pdf, device, 1, "OR", at(4.0), y));
  EXPECT_TRUE(WordAt(pdf, device, 1, "555-0100", at(5.0), y));
  // Tee names at the columns' left; rating and slope end over Length and Handicap.
  y += device.textLine;
  EXPECT_TRUE(WordAt(pdf, device, 1, "Blue", at(1.5), y));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, "72.5", at(1.5 + 1.2), y));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, "131", at(1.5 + 1.8), y));
  EXPECT_TRUE(WordAt(pdf, device, 1, "White", at(3.5), y));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, "124", at(3.5 + 1.8), y));
  EXPECT_TRUE(pdf.Find(1, "0.0").empty());
  // The hole grid's headings and numbers end at the columns' right edges.
  struct Column {
    std::string heading;
    double right;
  };
  const Column columns[] = {{"Hole", 0.45}, {"Par", 0.8}, {"Length", 1.2}, {"Handicap", 1.8}};
  y += device.textLine;
  for (const Column& c : columns) EXPECT_TRUE(WordEndsAt(pdf, device, 1, c.heading, at(1.5 + c.right), y));
  EXPECT_EQ(CountWord(pdf, "Handicap"), 1);  // the second tee lists no hole 1: no headings
  int parTotal = 0, lengthTotal = 0;
  for (int h = 1; h <= HOLE_COUNT; ++h) {
    y += device.smallLine;
    SCOPED_TRACE("hole " + std::to_string(h));
    const int values[] = {h, course.holePar[0][h - 1], course.holeLength[0][h - 1],
                          course.holeHandicap[0][h - 1]};
    for (int c = 0; c < 4; ++c)
      EXPECT_TRUE(WordEndsAt(pdf, device, 1, std::to_string(values[c]), at(1.5 + columns[c].right), y));
    if (h > 1) {  // the second tee lists the holes where it has a par
      EXPECT_TRUE(WordEndsAt(pdf, device, 1, std::to_string(course.holeLength[1][h - 1]), at(3.5 + 1.2), y));
    }
    parTotal += course.holePar[0][h - 1];
    lengthTotal += course.holeLength[0][h - 1];
  }
  y += device.smallLine;
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, "Total", at(1.5 + 0.45), y));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, std::to_string(parTotal), at(1.5 + 0.8), y));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, std::to_string(lengthTotal), at(1.5 + 1.2), y));
  for (const PdfWord& word : pdf.words) {  // no totals in the second column
    if (std::fabs(word.yMin - device.sheet.Y(y)) <= 2) {
      EXPECT_LE(word.xMin, device.sheet.X(at(3.5))) << word.text;
    }
  }
}

// Twelve courses of one to five tees, one with a tee name wider than its column: every
// block on one page (its name and all its totals there, nothing continued), and the
// long name cut before its rating.
TEST_F(PrintPdfTest, TwelveCourseListKeepsEveryBlockWhole) {
  std::vector<CourseRecord> courses;
  for (int i = 0; i < 12; ++i) {
    CourseRecord course = MakeCourse(1 + i % 5);
    char name[16];
    std::snprintf(name, sizeof name, "Course%02d", i + 1);
    SetFieldText(course.name, name);
    for (int t = 0; t < COURSE_MAX_TEES; ++t) course.rating[t][0] = 700 + t;
    if (i == 4) SetFieldText(course.teeName[0], "WWWWWWWWWWWW");
    courses.push_back(course);
  }
  DialogSeen seen;
  ASSERT_TRUE(OpenJob("Pinvale Courses", 0, &seen));
  const Device device = MeasureDevice();
  const int ratingWidth = TextWidthIn(PrintJob().italicFont, "70.0");
  for (const CourseRecord& course : courses) PrintCourse(course);
  EndPrintJob();

  const PrintedPdf pdf = ReadPrintedPdf(0);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ASSERT_GE(pdf.pages.size(), 2u);
  ExpectPageFrame(pdf, device, "Pinvale Courses");
  EXPECT_EQ(CountWord(pdf, "(continued)"), 0);
  std::vector<int> totalsOnPage(pdf.pages.size() + 1, 0);
  for (const CourseRecord& course : courses) {
    const std::string name(FieldText(course.name));
    int page = 0;
    for (int p = 1; p <= static_cast<int>(pdf.pages.size()); ++p)
      if (!pdf.Find(p, name).empty()) page = page == 0 ? p : -1;
    ASSERT_GT(page, 0) << name << " printed once";
    totalsOnPage[page] += static_cast<int>(TeeCount(course));  // a totals line per tee
  }
  for (int p = 1; p <= static_cast<int>(pdf.pages.size()); ++p)
    EXPECT_EQ(static_cast<int>(pdf.Find(p, "Total").size()), totalsOnPage[p]) << "page " << p;

  // The long name is cut with an ellipsis before the rating's column.
  const double dpi = device.page.dpiX;
  const double ratingLeft = device.sheet.X(static_cast<int>(dpi * (1.5 + 1.2)) - ratingWidth);
  bool cut = false;
  for (const PdfWord& word : pdf.words) {
    if (word.text.rfind("WWW", 0) != 0) continue;
    EXPECT_LT(word.xMax, ratingLeft) << word.text;
    cut = word.text != "WWWWWWWWWWWW";
  }
  EXPECT_TRUE(cut);
}

// ---- scorecards ------------------------------------------------------------------------

// The demo round (four players and games) on a course with a city, and a second round
// on a course without a city, with only a slope, no start time and two players.
struct Rounds {
  RoundRecord withGames{};
  RoundRecord plain{};
  CourseRecord course{};
  std::string ownerName;
};

Rounds MakeRounds() {
  Rounds r;
  LcWinProcessPilotUser(0);  // the owner, who scores
  DemoCardIds ids;
  if (!AddDemoCard(4, true, &ids)) return r;
  LcWinGetRecordByID(RECORD_ROUND, &r.withGames, ids.roundId);
  LcWinGetRecordByID(RECORD_COURSE, &r.course, ids.courseId);
  SetFieldText(r.course.name, "Maple Ridge");
  SetFieldText(r.course.city, "Springfield");
  SetFieldText(r.course.state, "OR");
  const int tee = r.withGames.players[2].teeIndex;
  r.course.rating[tee][1] = 738;  // seat 2 is a woman: her rating and slope
  r.course.slope[tee][1] = 127;
  LcWinUpdateRecord(RECORD_COURSE, &r.course, 1);
  PlayerRecord woman{};
  LcWinGetRecordByID(RECORD_PLAYER, &woman, r.withGames.players[2].playerId);
  woman.sex = 1;
  LcWinUpdateRecord(RECORD_PLAYER, &woman, 1);
  PlayerRecord owner{};
  if (LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID)) {
    SetFieldText(owner.fullName, "Olive Owner");
    if (LcWinUpdateRecord(RECORD_PLAYER, &owner, 1)) r.ownerName = "Olive Owner";
  }

  CourseRecord bare = MakeCourse(1);
  SetFieldText(bare.name, "Cedar");
  SetFieldText(bare.state, "WA");  // a state without a city prints no address line
  for (int sex = 0; sex < 2; ++sex) {
    bare.rating[0][sex] = 0;
    bare.slope[0][sex] = 113;
  }
  const int bareId = AddCourse(bare);
  r.plain = MakeRound(bareId, {r.withGames.players[0].playerId, r.withGames.players[1].playerId});
  r.plain.startTime = 0;
  r.plain.recordId = AddRound(r.plain);
  return r;
}

// Where one block lands, computed from the device and the card's own extents.
struct Block {
  int top, cardTop, cardWidth, cardHeight, panelHeight, signature, panelTop, room;
};

Block Expect(const Device& device, const RoundRecord& round, int seat, int games, int y0, bool* broke) {
  const PrintJobState& job = PrintJob();
  LOGFONTA description{};
  GetObjectA(job.textFont, sizeof description, &description);
  description.lfHeight = -MulDiv(9, device.page.dpiY, 72);
  HFONT font = CreateFontIndirectA(&description);
  const HGDIOBJ old = SelectObject(job.dc, font);
  SIZE zero{};
  GetTextExtentPoint32A(job.dc, "0", 1, &zero);
  SelectObject(job.dc, old);
  DeleteObject(font);
  Block b{};
  ScoreCardExtent(round.recordId, round.courseId, seat, zero.cx, zero.cy, games, &b.cardWidth, &b.cardHeight);
  if (games) GamesPanelExtent(round.recordId, zero.cx, zero.cy, nullptr, &b.panelHeight);
  const int dpiY = device.page.dpiY;
  b.room = 2 * device.textLine + static_cast<int>(0.75 * dpiY) + b.cardHeight + device.titleLine +
           (games ? b.panelHeight + static_cast<int>(0.5 * dpiY) : 0);
  *broke = y0 + b.room >= device.page.vertRes - dpiY / 2;
  b.top = *broke ? dpiY : y0 + dpiY / 2;
  b.cardTop = b.top + device.titleLine + device.textLine + dpiY / 8;
  b.signature = b.cardTop + b.cardHeight + dpiY / 8;
  b.panelTop = b.signature + device.textLine + dpiY / 2;
  return b;
}

std::string DateOf(RecordTime t) {
  char text[128] = "";
  FormatRecordDate(text, sizeof text, t);
  return text;
}

int GreenPixels(const PageImage& image) {
  RECT all{0, 0, image.width, image.height};
  return image.Count(all, RGB(0, 128, 0));
}

TEST_F(PrintPdfTest, ScorecardsInColourWithGameResults) {
  const Rounds r = MakeRounds();
  ASSERT_NE(r.plain.recordId, 0);
  ASSERT_EQ(r.ownerName, "Olive Owner");
  ASSERT_TRUE(SetSelectedSeat(2));  // empty in the plain round: that one shows seat 0

  DialogSeen seen;
  ASSERT_TRUE(OpenJob("Pinvale Rounds", 2, &seen, [](HWND d) { Click(d, IDC_PRINT_IN_COLOR); }));
  ASSERT_TRUE(seen.hasRoundOptions);
  EXPECT_TRUE(seen.gameResultsChecked);  // the defaults: game results on, colour off
  EXPECT_FALSE(seen.inColorChecked);
  EXPECT_TRUE(SettingsReadPrintInColor());
  EXPECT_TRUE(SettingsReadPrintGameResults());

  const Device device = MeasureDevice();
  const PageMetrics& page = device.page;
  bool broke1 = false, broke2 = false;
  const Block first = Expect(device, r.withGames, 2, 1, page.dpiY / 2, &broke1);
  const Block second = Expect(device, r.plain, 0, 1, page.dpiY / 2 + first.room, &broke2);
  const int left = page.dpiX / 2;
  const int b = TextWidthIn(PrintJob().boldFont, "0");
  const int attestedWidth = TextWidthIn(PrintJob().boldFont, "Attested ____________________________");
  PrintRound(r.withGames);
  PrintRound(r.plain);
  EndPrintJob();

  const PrintedPdf pdf = ReadPrintedPdf(100);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ASSERT_FALSE(broke1);
  ASSERT_EQ(pdf.pages.size(), broke2 ? 2u : 1u);
  ExpectPageFrame(pdf, device, "Pinvale Scorecard");

  // The first block: course, address, the woman's rating and slope of her tee.
  EXPECT_TRUE(WordAt(pdf, device, 1, "Maple", left, first.top));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Springfield,", left, first.top + device.titleLine));
  const int xv = left + first.cardWidth - 3 * b;
  EXPECT_TRUE(WordAt(pdf, device, 1, "73.8", xv, first.top));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Rating", xv - page.dpiX, first.top));
  EXPECT_TRUE(WordAt(pdf, device, 1, "127", xv, first.top + device.textLine));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Slope", xv - page.dpiX, first.top + device.textLine));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Scored", left, first.signature));
  EXPECT_TRUE(pdf.PageText(1).find("Scored by Olive Owner") != std::string::npos) << pdf.PageText(1);
  EXPECT_TRUE(WordAt(pdf, device, 1, "Attested", (page.horzRes - attestedWidth) / 2, first.signature));
  EXPECT_TRUE(WordEndsAt(pdf, device, 1, DateOf(r.withGames.startTime), left + first.cardWidth, first.signature));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Date", xv - page.dpiX, first.signature));
  // The games panel below, its heading band first.
  bool panel = false;
  for (const PdfWord& word : pdf.Find(1, "Wager"))
    panel |= word.yMin >= device.sheet.Y(first.panelTop) - 1 &&
             word.yMin <= device.sheet.Y(first.panelTop + first.panelHeight);
  EXPECT_TRUE(panel) << pdf.PageText(1);
  // Under the Game Totals, who pays whom: one payment a line, largest first.
  {
    ScopedScoringCourse scoped(&r.course);
    RoundSettlement settled;
    SettleRound(r.withGames, -1, &settled);
    const std::vector<Payment> payments = RoundPayments(settled);
    ASSERT_FALSE(payments.empty());
    std::vector<std::string> lines;
    const std::string text = pdf.PageText(1);
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      lines.push_back(text.substr(at, end - at));
    }
    auto lineWith = [&](const std::string& what, size_t from) {
      for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(what) != std::string::npos) return i;
      return lines.size();
    };
    size_t row = lineWith("Game Totals", 0);
    ASSERT_LT(row, lines.size()) << text;
    for (const Payment& p : payments) {
      const std::string line = std::string(SeatPlayerName(r.withGames, p.payer).View()) + " pays " +
                               std::string(SeatPlayerName(r.withGames, p.payee).View()) + " " +
                               MoneyText(p.cents);
      row = lineWith(line, row + 1);
      EXPECT_LT(row, lines.size()) << line << "\n" << text;
    }
  }

  // The second block: no address line, only a slope, no date; seat 0's tee.
  const int p2 = broke2 ? 2 : 1;
  EXPECT_TRUE(WordAt(pdf, device, p2, "Cedar", left, second.top));
  EXPECT_TRUE(pdf.Find(p2, "WA").empty());
  const int xv2 = left + second.cardWidth - 3 * b;
  EXPECT_TRUE(WordAt(pdf, device, p2, "113", xv2, second.top + device.textLine));
  EXPECT_TRUE(WordAt(pdf, device, p2, "Slope", xv2 - page.dpiX, second.top + device.textLine));
  EXPECT_EQ(CountWord(pdf, "Rating"), 1);
  EXPECT_TRUE(WordAt(pdf, device, p2, "Scored", left, second.signature));
  EXPECT_EQ(CountWord(pdf, "Date"), 1);
  EXPECT_EQ(CountWord(pdf, "Wager"), 1);  // the plain round has no games to show

  // Colour: the card's header band is green.
  const PageImage image = PagePixels(1);
  ASSERT_TRUE(image.ok());
  EXPECT_GT(GreenPixels(image), 200);
}

TEST_F(PrintPdfTest, ScorecardsInBlackAndWhiteWithoutGameResults) {
  const Rounds r = MakeRounds();
  ASSERT_NE(r.plain.recordId, 0);
  ASSERT_TRUE(SetSelectedSeat(0));
  WriteSettingsDword("Print In Color", 1);

  // Cancelling stores the round options and prints nothing.
  DialogSeen cancelled;
  EXPECT_FALSE(OpenJob("Pinvale Rounds", 0, &cancelled, [](HWND d) { Click(d, IDC_PRINT_GAME_RESULTS); },
                       nullptr, true));
  EXPECT_TRUE(cancelled.inColorChecked);
  EXPECT_EQ(ReadSettingsDword("Print Game Results", 7), 0u);
  EXPECT_FALSE(PrintJob().dc);

  DialogSeen seen;
  ASSERT_TRUE(OpenJob("Pinvale Rounds", 0, &seen, [](HWND d) { Click(d, IDC_PRINT_IN_COLOR); }));
  EXPECT_FALSE(seen.gameResultsChecked);
  EXPECT_EQ(ReadSettingsDword("Print In Color", 7), 0u);
  const Device device = MeasureDevice();
  bool broke = false;
  const Block block = Expect(device, r.withGames, 0, 0, device.page.dpiY / 2, &broke);

  // Two more rounds on a course with only a men's slope: one on a tee the course does
  // not have (no values), one whose player's sex is out of range (the men's values).
  CourseRecord birch = MakeCourse(1);
  SetFieldText(birch.name, "Birch");
  birch.slope[0][0] = 119;
  birch.slope[0][1] = 0;
  const int birchId = AddCourse(birch);
  PlayerRecord odd{};
  SetFieldText(odd.fullName, "Odd Sex");
  SetFieldText(odd.shortName, "Odd");
  odd.sex = 7;
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &odd));
  RoundRecord noTee = MakeRound(birchId, {odd.recordId});
  noTee.players[0].teeIndex = 9;
  noTee.recordId = AddRound(noTee);
  RoundRecord oddSex = MakeRound(birchId, {odd.recordId});
  oddSex.recordId = AddRound(oddSex);
  // An owner without a full name: the scorer is the program.
  PlayerRecord owner{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  SetFieldText(owner.fullName, "");
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &owner, 1));

  PrintRound(r.withGames);
  PrintRound(noTee);
  PrintRound(oddSex);
  EndPrintJob();

  const PrintedPdf pdf = ReadPrintedPdf(100);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ASSERT_GE(pdf.pages.size(), 1u);
  ExpectPageFrame(pdf, device, "Pinvale Scorecard");
  EXPECT_TRUE(WordAt(pdf, device, 1, "Scored", device.page.dpiX / 2, block.signature));
  EXPECT_TRUE(pdf.PageText(1).find("Scored by Pinvale") != std::string::npos) << pdf.PageText(1);
  EXPECT_EQ(CountWord(pdf, "Birch"), 2);
  EXPECT_EQ(CountWord(pdf, "119"), 1);
  EXPECT_EQ(CountWord(pdf, "Wager"), 0);
  const PageImage image = PagePixels(1);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(GreenPixels(image), 0);
  // The header band is white with black text: its first row is mostly white.
  const int x0 = static_cast<int>(device.sheet.X(device.page.dpiX / 2) * 100 / 72);
  const int y0 = static_cast<int>(device.sheet.Y(block.cardTop) * 100 / 72);
  const RECT band{x0 + 5, y0 + 2, x0 + static_cast<int>(block.cardWidth * 100.0 / device.page.dpiX) - 5, y0 + 6};
  EXPECT_GT(image.Count(band, RGB(255, 255, 255)), (band.right - band.left) * (band.bottom - band.top) / 2);
}

// ---- the statistics report -------------------------------------------------------------

// Three rounds of the owner with putts and fairways, counted into StatsTotals.
int CountOwnerRounds() {
  StatsReset();
  DemoCardIds ids;
  if (!AddDemoCard(2, true, &ids)) return 0;
  RoundRecord round{};
  LcWinGetRecordByID(RECORD_ROUND, &round, ids.roundId);
  const int owner = round.players[0].playerId;
  for (int k = 0; k < 3; ++k) {
    round.startTime += k * SECONDS_PER_DAY * 7;
    for (int h = 0; h < HOLE_COUNT; h += 3 + k) round.players[0].strokes[h] += 1;
    if (!StatsAddRound(owner, round)) return 0;
  }
  return owner;
}

// The report's own measures on the open job's device.
struct ReportMeasures {
  int unit = 0, lt = 0, lb = 0;
};

ReportMeasures MeasureReport(const Device& device) {
  const PrintJobState& job = PrintJob();
  ReportMeasures m;
  auto line = [&](HFONT font, TEXTMETRICA* out) {
    const HGDIOBJ old = SelectObject(job.dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(job.dc, &metrics);
    SelectObject(job.dc, old);
    if (out) *out = metrics;
    return metrics.tmHeight + metrics.tmExternalLeading;
  };
  m.lt = line(job.titleFont, nullptr);
  m.lb = line(job.boldFont, nullptr);
  LOGFONTA description{};
  GetObjectA(job.boldFont, sizeof description, &description);
  const int dpiY = device.page.dpiY;
  description.lfHeight = -(MulDiv(10, dpiY, 72) + MulDiv(1, dpiY, 72));
  std::strcpy(description.lfFaceName, "Arial");
  HFONT header = CreateFontIndirectA(&description);
  TEXTMETRICA headerMetrics{};
  line(header, &headerMetrics);
  DeleteObject(header);
  const int boxWidth = device.page.horzRes - device.page.dpiX;
  m.unit = 7 * device.page.dpiX > boxWidth ? headerMetrics.tmAveCharWidth + 1
                                           : MulDiv(28, device.page.dpiX, 300);
  return m;
}

// First word of a title, on or after (page, y) in reading order, at the box's left edge.
bool NextTitle(const PrintedPdf& pdf, const Device& device, const std::string& title, int* page,
               double* y) {
  const std::string first = title.substr(0, title.find(' '));
  const PdfWord* best = nullptr;
  for (const PdfWord& word : pdf.words) {
    if (word.text != first || std::fabs(word.xMin - device.sheet.X(device.page.dpiX / 2)) > X_TOLERANCE)
      continue;
    if (word.page < *page || (word.page == *page && word.yMin <= *y)) continue;
    if (!best || word.page < best->page || (word.page == best->page && word.yMin < best->yMin))
      best = &word;
  }
  if (!best) return false;
  *page = best->page;
  *y = best->yMin;
  return true;
}

bool Dark(COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }

TEST_F(PrintPdfTest, StatisticsReportBarsMatchTheirFractions) {
  const int owner = CountOwnerRounds();
  ASSERT_NE(owner, 0);
  PlayerRecord player{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &player, owner));

  // The device first, in a job that prints nothing: it is aborted, no sheet comes out.
  DialogSeen probe;
  ASSERT_TRUE(OpenJob("Pinvale Statistics", 0, &probe));
  const Device device = MeasureDevice();
  const ReportMeasures m = MeasureReport(device);
  EndPrintJob();
  EXPECT_EQ(CountPrintedPdfs(), 0);

  DialogSeen seen;
  WithDialogs({{"Print", [&](HWND d) {
                  seen.found = true;
                  seen.selectionEnabled = IsWindowEnabled(GetDlgItem(d, rad2)) != 0;
                  seen.hasRoundOptions = GetDlgItem(d, IDC_PRINT_GAME_RESULTS) != nullptr;
                  PressButton(d, IDOK);
                }}},
              [&] { PrintStatsReport(owner); });
  ASSERT_TRUE(seen.found);
  EXPECT_FALSE(seen.selectionEnabled);
  EXPECT_FALSE(seen.hasRoundOptions);
  EXPECT_FALSE(PrintJob().dc);

  const PageMetrics& page = device.page;
  const PrintedPdf pdf = ReadPrintedPdf(page.dpiX);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  ExpectPageFrame(pdf, device, "Pinvale Statistics");
  const int left = page.dpiX / 2, top = page.dpiY / 2 + page.dpiY / 2;
  const std::string full(FieldText(player.fullName));
  EXPECT_TRUE(WordAt(pdf, device, 1, full.substr(0, full.find(' ')), left, top));
  EXPECT_TRUE(WordAt(pdf, device, 1, "Date", left, top + m.lt));
  EXPECT_TRUE(WordAt(pdf, device, 1, Today(), left + MulDiv(80, m.unit, 4), top + m.lt));
  EXPECT_EQ(pdf.Find(1, "(" + std::to_string(StatsCurrent().puttRoundCount)).size(), 1u);
  EXPECT_TRUE(WordAt(pdf, device, 1, std::to_string(StatsCurrent().roundCount),
                     left + MulDiv(80, m.unit, 4), top + m.lt + 2 * m.lb));

  // Every percentage row with a bar: the bar starts after the four value columns and
  // is its fraction of the graph column, within a pixel.
  const int barLeft = left + MulDiv(90, m.unit, 4) + 4 * MulDiv(30, m.unit, 4);
  const int barWidth = MulDiv(80, m.unit, 4);
  int cursorPage = 1, bars = 0;
  double cursorY = device.sheet.Y(top + m.lt);
  for (int row = 0; row < PERF_ROW_COUNT; ++row) {
    const PerfRow& perf = PerfRows()[row];
    if (perf.titleId == 0) continue;
    char title[128] = "";
    LoadStringA(GetModuleHandleA(nullptr), perf.titleId, title, sizeof title);
    ASSERT_TRUE(NextTitle(pdf, device, title, &cursorPage, &cursorY)) << title;
    int n = 0, d = 0;
    if (!PerfBarFraction(row, &n, &d)) continue;
    SCOPED_TRACE(title);
    const PageImage image = PagePixels(cursorPage);
    ASSERT_TRUE(image.ok());
    const int y = static_cast<int>(device.sheet.offsetY + device.sheet.DeviceY(cursorY)) + m.lb / 4;
    const int x0 = static_cast<int>(device.sheet.offsetX) + barLeft;
    const int expected = static_cast<int>(static_cast<long long>(barWidth) * n / d);
    int start = -1, end = -1;
    for (int x = x0 - 4; x < x0 + barWidth + 6; ++x) {
      if (Dark(image.Pixel(x, y))) {
        if (start < 0) start = x;
        end = x + 1;
      } else if (start >= 0) {
        break;
      }
    }
    if (expected == 0) {
      EXPECT_LT(start, 0);
      continue;
    }
    ASSERT_GE(start, 0) << "no bar";
    EXPECT_LE(std::abs(start - x0), 1);
    EXPECT_LE(std::abs((end - start) - expected), 1) << n << "/" << d;
    ++bars;
  }
  EXPECT_GE(bars, 5);
  // The scale under the bars, once.
  ASSERT_EQ(CountWord(pdf, "100%"), 1);
  for (int p = 1; p <= static_cast<int>(pdf.pages.size()); ++p)
    for (const PdfWord& word : pdf.Find(p, "100%"))
      EXPECT_NEAR(word.xMax, device.sheet.X(barLeft + barWidth + 2), X_TOLERANCE);
  // A second page continues at the box's top.
  if (pdf.pages.size() > 1) {
    double firstY = 1e9;
    for (const PdfWord& word : pdf.words)
      if (word.page == 2 && word.yMin > device.sheet.Y(page.dpiY / 2) + 2 &&
          word.yMin < device.sheet.Y(page.vertRes - page.dpiY / 2) - 2)
        firstY = std::min(firstY, word.yMin);
    EXPECT_NEAR(firstY, device.sheet.Y(top) + 2, Y_TOLERANCE);
  }
}

// Last: it moves the kept printer and puts it back.
TEST_F(PrintPdfTest, PrinterChosenInOneJobIsOfferedByTheNext) {
  DialogSeen first;
  WithDialogs({{"Print", [&](HWND d) {
                  first.found = true;
                  first.printer = ControlText(d, cmb4);
                  ChoosePrinter(d, "PDF-Letter");
                  PressButton(d, IDOK);
                }}},
              [] { StatsViewPrint(); });
  ASSERT_TRUE(first.found);
  EXPECT_EQ(first.printer, "PDF");
  const PrintedPdf report = ReadPrintedPdf(0);
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_NEAR(report.pages[0].width, 612, 1);  // Letter
  EXPECT_NEAR(report.pages[0].height, 792, 1);
  // No player chosen in the view: only the page's title and footer.
  std::vector<std::string> words;
  for (const PdfWord& word : report.words) words.push_back(word.text);
  std::sort(words.begin(), words.end());
  std::vector<std::string> frame = {PV_WEB_SITE_NAME, "Pinvale", "Statistics", "Page", "1", Today()};
  std::sort(frame.begin(), frame.end());
  EXPECT_EQ(words, frame);

  ClearPrintedPdfs();
  DialogSeen second;
  ASSERT_TRUE(OpenJob("Pinvale Players", 0, &second));
  EXPECT_EQ(second.printer, "PDF-Letter");
  // The Letter printer's device: 8.5 by 11 inches less nothing (the PDF printer has no
  // unprintable edges).
  EXPECT_NEAR(static_cast<double>(PrintJob().page.horzRes) / PrintJob().page.dpiX, 8.5, 0.05);
  EXPECT_NEAR(static_cast<double>(PrintJob().page.vertRes) / PrintJob().page.dpiY, 11.0, 0.05);
  PrintPlayer(MakePlayer("Letter Golfer", "LG", 0, 3));
  EndPrintJob();
  const PrintedPdf list = ReadPrintedPdf(0);
  ASSERT_TRUE(list.ok) << list.error;
  EXPECT_NEAR(list.pages[0].width, 612, 1);
  EXPECT_FALSE(list.Find(1, "Golfer").empty());

  // Back to the default printer, in a job of a round whose course is gone: no page.
  ClearPrintedPdfs();
  DialogSeen third;
  ASSERT_TRUE(OpenJob("Pinvale Rounds", 1, &third, [](HWND d) { ChoosePrinter(d, "PDF"); }));
  EXPECT_EQ(third.printer, "PDF-Letter");
  RoundRecord orphan{};
  orphan.recordId = 77;
  orphan.courseId = 4242;
  PrintRound(orphan);
  EXPECT_EQ(PrintJob().printPage, 0);
  EndPrintJob();
  EXPECT_EQ(CountPrintedPdfs(), 0);
}

}  // namespace

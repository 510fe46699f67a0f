// The Handicap Record dialog on the real main window: opened from the Players menu's
// command and from the player editor, its summary and the rows of its three lists read
// back, Copy read off the clipboard, resizing, and the menu's state.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "core/util.h"
#include "lcwin.h"
#include "players/player_editor.h"
#include "list_cells.h"
#include "players_fixture.h"
#include "resources/resource.h"
#include "stats/handicap_record.h"

namespace {
// The fixture's rounds are dated from this day up to six days after it, each on a day of its own,
// so a date names one round.
constexpr uint32_t kDay = 46000;  // days since 1900: in 2025

// Par 72 (all par 4) on tee 0, rated for men only or for both.
int AddCourse(bool women) {
  // Ratings and slopes are indexed by tee, then by sex: 0 for men, 1 for women. The rating is held
  // in tenths, so 720 shows as 72.0. What is not filled in stays zero, and a zero women's rating
  // is what makes Linden Hills a tee not rated for women.
  CourseRecord course{};
  SetFieldText(course.name, women ? "Heron Bay" : "Linden Hills");
  SetFieldText(course.teeName[0], "White");
  course.rating[0][0] = 720;
  course.slope[0][0] = 113;
  if (women) course.rating[0][1] = 720, course.slope[0][1] = 113;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    course.holePar[0][h] = 4;
    course.holeHandicap[0][h] = h + 1;
  }
  // The record's id, or 0 when the course could not be stored.
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

// A round of the player alone: five on the first `bogeys` holes, four on the rest of
// the first `holes`.
bool AddRoundOf(int playerId, int courseId, uint32_t day, int bogeys, int holes = HOLE_COUNT) {
  // On a full round at par 72 and slope 113 the differential equals the number of bogeys: 18 of
  // them make 90 strokes, and (90 - 72.0) * 113 / 113 = 18.0. Holes from `holes` on keep zero
  // strokes, which is how a nine-hole round is made.
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = day * SECONDS_PER_DAY + 9 * 3600;
  round.players[0].playerId = playerId;
  for (int h = 0; h < holes; ++h) round.players[0].strokes[h] = h < bogeys ? 5 : 4;
  return LcWinNewRecord(RECORD_ROUND, &round) != 0;
}

// Formats the day with the record date function, so the expected cells do not fix one date format.
std::string Date(uint32_t day) {
  char text[64] = "";
  FormatRecordDate(text, sizeof text, day * SECONDS_PER_DAY);
  return text;
}

using Rows = std::vector<std::vector<std::string>>;

// The outer vector holds the rows from the top, the inner one a row's cells by column.
Rows ReadRows(HWND dialog, int id) { return ReadListCells(GetDlgItem(dialog, id)); }

// Each column's alignment: 'L' or 'R'.
std::string Alignments(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  std::string formats;
  LVCOLUMNA column{};
  column.mask = LVCF_FMT;
  // The message fails for the first index past the last column, which ends the loop, so the text
  // has one letter per column.
  for (int c = 0; SendMessageA(list, LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column)); ++c)
    formats += (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? 'R' : 'L';
  return formats;
}

// What the dialog showed, kept as plain values: the dialog is gone by the time the test checks
// them.
struct RecordSeen {
  std::string summary, notCarried;
  Rows recent, revisions, leftOut;
  std::string recentAlignments, revisionAlignments, leftOutAlignments;
  std::string copied;
  bool resizable = false;
  int listHeightBefore = 0, listHeightAfter = 0;
  std::vector<std::string> cutTexts;  // wider than their column, in any of the lists
  SIZE opened{}, shrunk{};            // the dialog's size, and after being made tiny
};

int Height(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

// Reads the dialog, copies it, makes it taller, and closes it.
DialogStep ReadRecord(const std::string& caption, RecordSeen* seen) {
  // The step runs later, inside WithDialogs, and holds the bare pointer, so the RecordSeen must
  // outlive that call.
  return {caption, [seen](HWND dialog) {
            seen->summary = ControlText(dialog, IDC_HREC_SUMMARY);
            seen->notCarried = ControlText(dialog, IDC_HREC_NOT_CARRIED);
            seen->recent = ReadRows(dialog, IDC_HREC_RECENT);
            seen->revisions = ReadRows(dialog, IDC_HREC_REVISIONS);
            seen->leftOut = ReadRows(dialog, IDC_HREC_LEFT_OUT);
            seen->recentAlignments = Alignments(dialog, IDC_HREC_RECENT);
            seen->revisionAlignments = Alignments(dialog, IDC_HREC_REVISIONS);
            seen->leftOutAlignments = Alignments(dialog, IDC_HREC_LEFT_OUT);
            // Sent rather than posted, so the command has been handled before the clipboard is
            // read.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_HREC_COPY, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_HREC_COPY)));
            seen->copied = ClipboardText();
            seen->resizable = (GetWindowLongA(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
            HWND recent = GetDlgItem(dialog, IDC_HREC_RECENT);
            seen->listHeightBefore = Height(recent);
            // The size is taken before the first resize; `opened` below is set from this same
            // rectangle.
            RECT frame{};
            GetWindowRect(dialog, &frame);
            // Only the height grows, by 200 pixels. The width stays, so the texts measured below
            // are measured at the width the dialog opened with.
            SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + 200,
                         SWP_NOMOVE | SWP_NOZORDER);
            seen->listHeightAfter = Height(recent);
            for (int id : {IDC_HREC_RECENT, IDC_HREC_REVISIONS, IDC_HREC_LEFT_OUT}) {
              for (const std::string& text : TextsWiderThanTheirColumn(GetDlgItem(dialog, id)))
                seen->cutTexts.push_back(text);
            }
            seen->opened = SIZE{frame.right - frame.left, frame.bottom - frame.top};
            // Asks for 40 by 40 pixels, far below any usable size; reading the rectangle back
            // shows the size the dialog really took.
            SetWindowPos(dialog, nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER);
            GetWindowRect(dialog, &frame);
            seen->shrunk = SIZE{frame.right - frame.left, frame.bottom - frame.top};
            // Closing comes last, as everything above needs the dialog and its controls alive.
            PressButton(dialog, IDCANCEL);
          }};
}

class HandicapRecordTest : public PlayersTest {
 protected:
  void SetUp() override {
    PlayersTest::SetUp();
    // A failed ASSERT in the base SetUp leaves that function alone, so without this check the
    // records would be added to a fixture that is not ready.
    if (HasFatalFailure()) return;
    const int mens = AddCourse(false), both = AddCourse(true);
    // The stored index is 100 tenths, 10.0, while her rounds give 14.0, so a 14.0 in a dialog
    // cannot be the stored value.
    fay_ = AddPlayer({"Fay Finch", "Fay", HANDICAP_KIND_USGA_INDEX, 100, 1});
    ASSERT_NE(fay_, 0);
    // Differentials 18.0, 16.0 and 17.0 on the tee rated for women.
    ASSERT_TRUE(AddRoundOf(fay_, both, kDay, 18));
    // With the default 18 holes, the third number is also the differential: 16 bogeys make 88
    // strokes and 16.0.
    ASSERT_TRUE(AddRoundOf(fay_, both, kDay + 2, 16));
    ASSERT_TRUE(AddRoundOf(fay_, both, kDay + 5, 17));
    // A men's tee, and nine holes: listed, not counted.
    ASSERT_TRUE(AddRoundOf(fay_, mens, kDay + 3, 2));
    // One five and eight fours, 37 strokes over nine holes.
    ASSERT_TRUE(AddRoundOf(fay_, both, kDay + 6, 1, 9));
    // The records went straight into the database, so the tab's list is filled again before a test
    // selects Fay in it.
    PlayersTabView.refresh();
  }
  int fay_ = 0;
};

// Both ways to the dialog, the menu and the editor, must show the same record, so both tests check
// it here. An ASSERT in this function ends the function, not the test that called it.
void ExpectFaysRecord(const RecordSeen& seen) {
  // The lowest of 18.0, 16.0 and 17.0 is 16.0, and 16.0 - 2.0 = 14.0.
  EXPECT_EQ(seen.summary, "Handicap index: 14.0\r\nThe lowest 1 of the last 3 counting differentials, less 2.0.");
  ASSERT_EQ(seen.recent.size(), 3u);
  // Rows run from the newest round to the oldest. This one has 17 fives and one four, 89 strokes.
  // Gross and adjusted agree, as no hole was cut, and 89 - 72.0 = 17.0.
  EXPECT_EQ(seen.recent[0], (std::vector<std::string>{Date(kDay + 5), "Heron Bay", "White", "89", "89", "72.0 / 113",
                                                      "17.0", "", ""}));
  EXPECT_EQ(seen.recent[1][0], Date(kDay + 2));
  EXPECT_EQ(seen.recent[1][6], "16.0");
  // The mark stands on the one round whose differential gave the index; the rows around it have
  // the cell empty.
  EXPECT_EQ(seen.recent[1][7], "used");
  EXPECT_EQ(seen.recent[2][6], "18.0");
  EXPECT_EQ(seen.recent[2][7], "");
  ASSERT_EQ(seen.revisions.size(), 1u);
  // The first two rounds give no index, so the only revision is dated on the third, with 3 rounds
  // counted.
  EXPECT_EQ(seen.revisions[0], (std::vector<std::string>{Date(kDay + 5), "3", "14.0", "", "", "14.0"}));
  ASSERT_EQ(seen.leftOut.size(), 2u);
  // Left-out rounds are newest first as well, with the number of holes played before the reason.
  EXPECT_EQ(seen.leftOut[0], (std::vector<std::string>{Date(kDay + 6), "Heron Bay", "White", "9",
                                                       "nine holes: not carried (needs nine-hole ratings)"}));
  EXPECT_EQ(seen.leftOut[1], (std::vector<std::string>{Date(kDay + 3), "Linden Hills", "White", "18",
                                                       "tee not rated for women"}));
  // Numbers right-aligned: gross, adjusted, rating and slope, differential; the rounds
  // and the indexes; the holes. Empty columns and texts left.
  EXPECT_EQ(seen.recentAlignments, "LLLRRRRLL");
  EXPECT_EQ(seen.revisionAlignments, "LRRLLR");
  EXPECT_EQ(seen.leftOutAlignments, "LLLRL");
  EXPECT_NE(seen.notCarried.find("playing conditions"), std::string::npos);
  // The sentence's last 38 characters, matched to the final period, show that the text was not
  // cut. The number is the length of the literal and has to change with it.
  EXPECT_EQ(seen.notCarried.substr(seen.notCarried.size() - 38), "which the course records do not hold).");
  // Searching backwards from position 0 can match only at the start, so this checks how the copied
  // text begins.
  EXPECT_EQ(seen.copied.rfind("Handicap Record - Fay Finch\r\nHandicap index: 14.0\r\n", 0), 0u);
  // In the copied text the cells are parted by tabs and the row ends with CR LF.
  EXPECT_NE(seen.copied.find(Date(kDay + 3) + "\tLinden Hills\tWhite\t18\ttee not rated for women\r\n"),
            std::string::npos);
  EXPECT_TRUE(seen.resizable);
  EXPECT_GT(seen.listHeightAfter, seen.listHeightBefore);
  // The message after the macro is evaluated only on failure, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(seen.cutTexts.empty()) << seen.cutTexts.front();
  // The size the dialog opened with is also the least it can be given.
  EXPECT_GE(seen.shrunk.cx, seen.opened.cx);
  EXPECT_GE(seen.shrunk.cy, seen.opened.cy);
}
}  // namespace

TEST_F(HandicapRecordTest, ThePlayersMenuShowsTheSelectedPlayersRecord) {
  SelectIds({fay_});
  // The list's right-click menu holds it too.
  static HMENU shown;
  // These are static because a lambda used as a window procedure cannot capture; it reaches static
  // variables without that.
  static std::string text;
  static bool enabled;
  static WNDPROC original;
  shown = nullptr;
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      MainWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // The original procedure runs first, so the item's text and state are read as the user
        // would see them.
        const LRESULT result = CallWindowProcA(original, w, m, wp, lp);
        // Read once the window has prepared the popup: Wine may leave the menu loop
        // without an idle moment when the window is not in the foreground.
        if (m == WM_INITMENUPOPUP) {
          shown = reinterpret_cast<HMENU>(wp);
          char item[64] = "";
          GetMenuStringA(shown, IDC_PLAYERS_HANDICAP_RECORD, item, sizeof item, MF_BYCOMMAND);
          text = item;
          enabled = ItemEnabled(shown, IDC_PLAYERS_HANDICAP_RECORD);
        }
        // The menu runs its own loop and would hold up the test until somebody closed it. Once the
        // popup has been read, the first idle notice ends it.
        if (m == WM_ENTERIDLE && wp == MSGF_MENU && shown) EndMenu();
        return result;
      })));
  // The notification a list sends to its parent on a right click, made by hand, so no mouse is
  // needed.
  NMHDR click{PlayersTabView.list(), 0, static_cast<UINT>(NM_RCLICK)};
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  // The original procedure goes back before the first ASSERT, so a failure below does not leave
  // the test's procedure on the window.
  SetWindowLongPtrA(MainWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(text, "Handicap &Record...");
  EXPECT_TRUE(enabled);
  RecordSeen seen;
  // WithDialogs returns how many steps were answered; 1 means the record dialog came up and was
  // read.
  ASSERT_EQ(WithDialogs({ReadRecord("Handicap Record - Fay Finch", &seen)},
                        [&] { Command(IDC_PLAYERS_HANDICAP_RECORD); }),
            1);
  ExpectFaysRecord(seen);
  // Nothing selected: nothing opens.
  Select({});
  // With no selection the step must stay unanswered, so the count is 0.
  EXPECT_EQ(WithDialogs({ReadRecord("Handicap Record - Fay Finch", &seen)}, [&] {
              Command(IDC_PLAYERS_HANDICAP_RECORD);
              MSG message;
              // Handles messages for about 200 ms, 10 turns of 20 ms, to give a dialog opened late
              // the time to appear and be counted.
              for (int i = 0; i < 10; ++i) {
                while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
                Sleep(20);
              }
            }),
            0);
}

TEST_F(HandicapRecordTest, ThePlayerEditorOpensTheRecordOfThePlayerAsEdited) {
  PlayerRecord buffer{};
  ASSERT_TRUE(ReadPlayer(fay_, &buffer));
  RecordSeen seen;
  std::string fromRounds;
  // The record opens on top of the editor, so the steps alternate: the editor, the record, then
  // the same editor again once the record has closed.
  const DialogStep openRecord{"Player", [](HWND dialog) { PressButton(dialog, IDC_PLAYER_HANDICAP_RECORD); }};
  const DialogStep fill{"Player", [&fromRounds](HWND dialog) {
                          // Sent, so the value and its note are filled in before the next lines
                          // read them.
                          SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PLAYER_FROM_ROUNDS, BN_CLICKED),
                                       reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PLAYER_FROM_ROUNDS)));
                          fromRounds = ControlText(dialog, IDC_PLAYER_HANDICAP_VALUE) + " " +
                                       ControlText(dialog, IDC_PLAYER_FROM_ROUNDS_NOTE);
                          // Cancel keeps the filled-in value out of the buffer, which is used
                          // again below.
                          PressButton(dialog, IDCANCEL);
                        }};
  ASSERT_EQ(WithDialogs({openRecord, ReadRecord("Handicap Record - Fay Finch", &seen), fill},
                        [&] { PlayerEditorDialog(MainWindow(), &buffer, PLAYER_EDIT); }),
            3);
  ExpectFaysRecord(seen);
  // The value taken from the rounds is the index the record shows, 14.0.
  EXPECT_EQ(fromRounds, "14.0 best 1 of the last 3 rounds, less 2.0");

  // Male chosen in the editor (not yet stored): the record is a man's, so the men's
  // tee counts too and nothing is left out for the tee.
  RecordSeen male;
  const DialogStep asMale{"Player", [](HWND dialog) {
                            // CheckRadioButton sets the buttons without sending a click, so the
                            // record has to follow the buttons' state at the time it is opened.
                            CheckRadioButton(dialog, IDC_PLAYER_MALE, IDC_PLAYER_FEMALE, IDC_PLAYER_MALE);
                            PressButton(dialog, IDC_PLAYER_HANDICAP_RECORD);
                          }};
  const DialogStep cancel{"Player", [](HWND dialog) { PressButton(dialog, IDCANCEL); }};
  ASSERT_EQ(WithDialogs({asMale, ReadRecord("Handicap Record - Fay Finch", &male), cancel},
                        [&] { PlayerEditorDialog(MainWindow(), &buffer, PLAYER_EDIT); }),
            3);
  // Her three rounds at Heron Bay, which is rated for men too, and the one at Linden Hills.
  EXPECT_EQ(male.recent.size(), 4u);
  // Nine holes do not count for either sex, so that round stays left out.
  ASSERT_EQ(male.leftOut.size(), 1u);
  EXPECT_EQ(male.leftOut[0][4], "nine holes: not carried (needs nine-hole ratings)");
}

TEST(HandicapRecordTexts, EveryReasonARoundDoesNotCountHasItsText) {
  // A text's id is the base id plus the reason, so the string table must follow the order of the
  // reasons. A reason added before HANDICAP_REASON_COUNT is checked here without a change to the
  // test.
  for (int reason = HANDICAP_NO_COURSE; reason < HANDICAP_REASON_COUNT; ++reason) {
    char text[128] = "";
    // LoadStringA returns 0 when the table has no such string; the reason's number is printed to
    // tell which one.
    EXPECT_GT(LoadStringA(GetModuleHandleA(nullptr), IDS_HANDICAP_REASON + reason, text, sizeof text), 0) << reason;
    // A percent sign would be a placeholder left in a text meant to be shown as it stands.
    EXPECT_EQ(std::string(text).find('%'), std::string::npos) << reason;
  }
}

// Delete with its question and the row selected afterwards, toggle sync, and add and
// edit through the view's editor, also when the library refuses to store the round.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstring>

#include "lcreg.h"
#include "kit/row_images.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "rounds_fixture.h"
#include "rounds/rounds_view.h"

namespace {
// The tests send WM_COMMAND or WM_NOTIFY to the main window and then check the database, the list
// and the panel against each other. Only the course is shared; each test makes its own rounds.
class RoundsCommandTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    course_ = AddCourse("Pine Hollow", "Pinvale");
  }
  void TearDown() override {
    // The editor is set outside the fixture object and would outlive the test, so it is cleared
    // here, which also covers a test that stops early at an ASSERT.
    SetRoundsViewEditor(nullptr);
    RoundsTest::TearDown();
  }
  // Ten rounds, newest first in the list: row i is day 10 - i.
  void MakeTen() {
    RoundRecord round{};
    std::vector<int> old;
    // Ids are gathered first and deleted afterwards, so the walk from record to record never runs
    // over rounds that are being marked deleted.
    for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
         more = LcWinGetNextRecord(RECORD_ROUND, &round))
      old.push_back(round.recordId);
    for (int id : old) LcWinMarkRecordDeleted(RECORD_ROUND, id);
    // Strokes per hole run from 2 to 7: day 6 gives 6 % 6 + 2 = 2 and day 5 gives 7.
    for (int day = 1; day <= 10; ++day)
      AddRoundRecord({course_, {OWNER_PLAYER_ID}, MakeTime(2001, 3, day, 9, 0), 0, day % 6 + 2});
    Refill();
  }
  int course_ = 0;
};

TEST_F(RoundsCommandTest, DeleteAsksWhenToldToAndSelectsByPosition) {
  struct Case {
    const char* name;
    std::vector<int> selected;
    bool confirm;
    int answer;                // the button pressed, 0 when no question may come
    const char* question;
    std::vector<int> after;    // rows selected afterwards
  };
  // The position kept is that of the last selected row. Deleting 2 and 5 leaves eight rows, and
  // the row now at 5 was row 7 before. Deleting row 9 alone falls back to 8, but after deleting 8
  // and 9 the last row is 7 and no selection is expected.
  const std::array<Case, 6> cases = {{
      {"one row", {3}, true, IDYES, "Delete round?", {3}},
      {"the last row", {9}, true, IDYES, "Delete round?", {8}},
      {"the last two rows leave none", {8, 9}, true, IDYES, "Delete rounds?", {}},
      {"two apart: the row where the last one was", {2, 5}, true, IDYES, "Delete rounds?", {5}},
      {"answered No", {2, 5}, true, IDNO, "Delete rounds?", {2, 5}},
      {"without the question", {0, 1}, false, 0, "", {1}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTen();
    WriteSettingsDword("Confirm Deletes", c.confirm ? 1 : 0);
    Select(c.selected);
    std::vector<int> chosen;
    // Ids are read before the command, because row numbers shift once rounds are gone.
    for (int item : c.selected) chosen.push_back(IdAt(item));
    std::string asked;
    const int answered = WithDialogs(
        {{"Pinvale", [&](HWND box) {
            asked = MessageBoxText(box);
            // A question that should not have come is answered No, so the box still closes and the
            // count of answered dialogs fails the case.
            PressButton(box, c.answer ? c.answer : IDNO);
          }}},
        [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_DELETE, 0); });
    EXPECT_EQ(answered, c.answer ? 1 : 0);
    EXPECT_EQ(asked, c.question);
    // Holds for Yes and also for 0, where the delete goes ahead without asking.
    const bool deleted = c.answer != IDNO;
    for (int id : chosen) {
      RoundRecord round{};
      EXPECT_EQ(LcWinGetRecordByID(RECORD_ROUND, &round, id) == 0, deleted) << id;
    }
    EXPECT_EQ(ListView_GetItemCount(List()), deleted ? 10 - static_cast<int>(chosen.size()) : 10);
    EXPECT_EQ(SelectedItems(), c.after);
    // The panel shows a round only when exactly one row is selected; for none or several it reads
    // 0.
    EXPECT_EQ(PanelRound(), c.after.size() == 1 ? IdAt(c.after[0]) : 0);
  }
}

TEST_F(RoundsCommandTest, ToggleSyncFlipsEachRowAndStopsAtAnUnreadableRound) {
  MakeTen();
  Select({0, 1, 2});
  const std::array<int, 3> ids = {IdAt(0), IdAt(1), IdAt(2)};
  SendMessageA(MainWindow(), WM_COMMAND, IDC_TOGGLE_SYNC, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ReadRound(ids[i]).syncFlag, 1);
    EXPECT_EQ(ImageAt(i), SYNC_IMAGE);
  }
  // The list is not refilled, so the deleted round keeps its selected row between two readable
  // ones. The second toggle takes the first round back to 0, and the third keeps the 1 it got from
  // the first toggle.
  LcWinMarkRecordDeleted(RECORD_ROUND, ids[1]);  // the middle one, behind the view's back
  SendMessageA(MainWindow(), WM_COMMAND, IDC_TOGGLE_SYNC, 0);
  EXPECT_EQ(ReadRound(ids[0]).syncFlag, 0);
  EXPECT_EQ(ImageAt(0), NO_SYNC_IMAGE);
  EXPECT_EQ(ReadRound(ids[2]).syncFlag, 1) << "the walk stops at the unreadable round";
  EXPECT_EQ(ImageAt(2), SYNC_IMAGE);
}

// A scripted editor: what a user types in the round editor, as the buffer it leaves.
struct Script {
  int calls = 0;
  int addMode[4] = {};
  // Copies of the buffer as the view passed it in, taken before the script writes to it.
  RoundRecord seen[4] = {};
  bool refuseFirst = false;  // the database is away during the first store
  bool cancel = false;
  int courseId = 0;
  std::string database;
};
// The editor is a plain function with no context argument, so its script is global. Tests reset it
// before each command to start the call count at 0.
Script g_script;

// Returns 0 for cancel and 1 to have the round stored. Only the first call enters anything; a
// later call leaves the buffer alone, so what gets stored is what the view handed back.
int ScriptedEditor(HWND, RoundRecord* buffer, int addMode) {
  const int call = g_script.calls++;
  if (call < 4) {
    g_script.addMode[call] = addMode;
    g_script.seen[call] = *buffer;
  }
  if (g_script.cancel) return 0;
  if (call == 0) {
    if (addMode) {
      *buffer = RoundRecord{};
      buffer->courseId = g_script.courseId;
      buffer->startTime = MakeTime(2002, 8, 17, 7, 30);
      buffer->players[0].playerId = OWNER_PLAYER_ID;
    }
    for (int h = 0; h < HOLE_COUNT; ++h) buffer->players[0].strokes[h] = 6;
    // Closing the database here makes the store that follows this return fail. The view then warns
    // and calls the editor again, which reopens it so that the second store succeeds.
    if (g_script.refuseFirst) LcWinCloseGolfDatabase();
  } else if (g_script.refuseFirst) {
    LcWinOpenGolfDatabase(g_script.database.c_str());
  }
  return 1;
}

TEST_F(RoundsCommandTest, AddAndEditStoreTheRoundAndSelectIt) {
  MakeTen();
  SetRoundsViewEditor(ScriptedEditor);
  struct Case {
    const char* name;
    UINT command;
    bool refuse;
    const char* warning;
  };
  const std::array<Case, 4> cases = {{
      {"add", IDC_ADD, false, ""},
      {"edit", IDC_EDIT, false, ""},
      {"add refused once", IDC_ADD, true, "The round could not be added to the database."},
      {"edit refused once", IDC_EDIT, true, "The round could not be saved in the database."},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Selected anew for each case, since the case before may have added a row and moved the
    // selection.
    Select({4});
    const int editedId = IdAt(4);
    const int rowsBefore = ListView_GetItemCount(List());
    g_script = Script{};
    g_script.refuseFirst = c.refuse;
    g_script.courseId = course_;
    g_script.database = database_;
    std::string warning;
    const int boxes = WithDialogs({{"Pinvale", [&](HWND box) {
                                     warning = MessageBoxText(box);
                                     PressButton(box, IDOK);
                                   }}},
                                  [&] { Command(c.command); });
    const bool adding = c.command == IDC_ADD;
    EXPECT_EQ(boxes, c.refuse ? 1 : 0);
    // Only the start of the message is compared, so it may go on after the expected sentence.
    EXPECT_EQ(warning.substr(0, std::string(c.warning).size()), c.warning);
    ASSERT_EQ(g_script.calls, c.refuse ? 2 : 1);
    EXPECT_EQ(g_script.addMode[0], adding ? 1 : 0);
    if (!adding) {
      EXPECT_EQ(g_script.seen[0].recordId, editedId);
    }
    if (c.refuse) {
      // The editor came back on what was entered, not on a fresh round.
      EXPECT_EQ(g_script.addMode[1], 0);
      EXPECT_EQ(g_script.seen[1].players[0].strokes[17], 6);
      EXPECT_EQ(g_script.seen[1].courseId, adding ? course_ : ReadRound(editedId).courseId);
    }
    // A refused add followed by a good one must leave one new row, not two.
    EXPECT_EQ(ListView_GetItemCount(List()), rowsBefore + (adding ? 1 : 0));
    ASSERT_EQ(SelectedItems().size(), 1u);
    const int selectedId = IdAt(SelectedItems()[0]);
    if (!adding) {
      EXPECT_EQ(selectedId, editedId);
    }
    const RoundRecord stored = ReadRound(selectedId);
    EXPECT_EQ(stored.players[0].strokes[0], 6);
    // 18 holes at 6 strokes make 108, a total that none of the rows picked for editing has
    // beforehand.
    EXPECT_EQ(Text(SelectedItems()[0], 1), "108");
    EXPECT_EQ(PanelRound(), selectedId);
    if (adding) {
      EXPECT_EQ(stored.startTime, MakeTime(2002, 8, 17, 7, 30));
    }
  }
}

TEST_F(RoundsCommandTest, CancelStoresNothingAndDoubleClickEdits) {
  MakeTen();
  SetRoundsViewEditor(ScriptedEditor);
  Select({2});
  const int id = IdAt(2);
  const RoundRecord before = ReadRound(id);
  for (UINT command : {IDC_ADD, IDC_EDIT}) {
    g_script = Script{};
    g_script.cancel = true;
    Command(command);
    EXPECT_EQ(g_script.calls, 1);
    EXPECT_EQ(ListView_GetItemCount(List()), 10);
    const RoundRecord after = ReadRound(id);
    // Comparing the whole record byte for byte also catches a change in a field the script never
    // touches.
    EXPECT_EQ(memcmp(&before, &after, sizeof before), 0);
  }
  // A double click edits the first selected round.
  g_script = Script{};
  // The notification carries no row number, so the view has to take the round from the selection,
  // still row 2 after the cancelled commands.
  NMHDR click{List(), 0, static_cast<UINT>(NM_DBLCLK)};
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(g_script.calls, 1);
  EXPECT_EQ(g_script.seen[0].recordId, id);
  EXPECT_EQ(ReadRound(id).players[0].strokes[3], 6);
}
}  // namespace

namespace {
TEST_F(RoundsCommandTest, ARoundWithoutItsCourseAndPlayersOpensEditsAndDeletes) {
  const int id = AddRoundRecord({5151, {6161, 0, 7171}, MakeTime(2003, 4, 5, 10, 0), 0, 5});
  Refill();
  ASSERT_EQ(Ids(), std::vector<int>{id});
  EXPECT_EQ(Text(0, 2), "Unknown Course");
  EXPECT_EQ(Text(0, 3), "Player 1, Player 3");
  Select({0});
  EXPECT_EQ(PanelRound(), id);
  SetRoundsViewEditor(ScriptedEditor);
  g_script = Script{};
  Command(IDC_EDIT);
  EXPECT_EQ(g_script.calls, 1);
  EXPECT_EQ(ReadRound(id).players[0].strokes[9], 6);
  EXPECT_EQ(Text(0, 1), "108");
  // No dialog handler runs in this test, so the delete must not ask.
  WriteSettingsDword("Confirm Deletes", 0);
  Select({0});
  Command(IDC_DELETE);
  EXPECT_EQ(ListView_GetItemCount(List()), 0);
  RoundRecord gone{};
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_ROUND, &gone, id));
  EXPECT_EQ(PanelRound(), 0);
}
}  // namespace

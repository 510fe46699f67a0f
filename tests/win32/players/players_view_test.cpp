// The Players view for real: rows, handicap texts and sort keys, add, edit, delete
// with and without the question, the owner rules, sync, and the views refreshed after
// a change.
#include <algorithm>

#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "players_fixture.h"
#include "players/players_view.h"
#include "resources/resource.h"
#include "kit/splitter.h"
#include "stats/stats_view.h"

// Index values are stored in tenths: 123 reads 12.3. The value -5 must read -0.5, where a plain
// division by ten gives 0 and loses the sign. Hal's extra bit 0x10 does not change his kind, and
// kinds 3 and 5 give an empty text.
TEST_F(PlayersTest, RowsShowNamesHandicapTextsAndTheSyncPicture) {
  struct Case {
    PlayerFields fields;
    const char* handicap;
  } cases[] = {
      {{"Ann Archer", "Ann", HANDICAP_KIND_HANDICAP, 10}, "Handicap: 10"},
      {{"Bob Baker", "Bob", HANDICAP_KIND_HANDICAP, -3}, "Handicap: -3"},
      {{"Cy Cole", "Cy", HANDICAP_KIND_USGA_INDEX, 123}, "USGA index: 12.3"},
      {{"Di Dunn", "Di", HANDICAP_KIND_USGA_INDEX, 7}, "USGA index: 0.7"},
      {{"Ed Evans", "Ed", HANDICAP_KIND_USGA_INDEX, -5}, "USGA index: -0.5"},
      {{"Flo Ford", "Flo", HANDICAP_KIND_USGA_INDEX, -23}, "USGA index: -2.3"},
      {{"Gus Gray", "Gus", HANDICAP_KIND_AVERAGE, 95}, "Average score: 95"},
      {{"Hal Hope", "Hal", 0x10 | HANDICAP_KIND_AVERAGE, 88}, "Average score: 88"},
      {{"Ivy Irwin", "Ivy", 5, 12}, ""},
      {{"Jo Jones", "Jo", 3, 12, 0, 0}, ""},
  };
  for (const Case& c : cases) ASSERT_NE(AddPlayer(c.fields), 0) << c.fields.fullName;
  PlayersTabView.refresh();
  // The extra row is the owner, who is in the database from the start.
  ASSERT_EQ(ListView_GetItemCount(List()), 1 + static_cast<int>(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.fullName);
    LVFINDINFOA find{};
    find.flags = LVFI_STRING;
    find.psz = c.fields.fullName;
    // Rows are looked up by name because the list is sorted and does not keep the order of adding.
    // The -1 starts the search at the first row.
    const int row = ListView_FindItem(List(), -1, &find);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(row, 1), c.fields.shortName);
    EXPECT_EQ(Cell(row, 2), c.handicap);
    // Picture 0 stands for a synced player. For the others only a different picture is required.
    EXPECT_EQ(ImageOf(row) == 0, c.fields.sync != 0);
    PlayerRecord stored{};
    // Reading the record through the row's id proves that the row belongs to the player it names.
    ASSERT_TRUE(ReadPlayer(RowId(row), &stored));
    EXPECT_STREQ(stored.fullName, c.fields.fullName);
  }
}

TEST_F(PlayersTest, ColumnsHaveTheirTitlesAndBuiltInWidths) {
  const char* titles[] = {"Name", "Short Name", "Handicap"};
  const int widths[] = {250, 90, 200};
  for (int i = 0; i < 3; ++i) {
    char text[64] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    ASSERT_TRUE(ListView_GetColumn(List(), i, &column));
    EXPECT_STREQ(text, titles[i]);
    EXPECT_EQ(column.cx, widths[i]);
    // Only the alignment bits are compared, so other format flags do not matter.
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
  }
}

// The factor 1000 keeps the kinds in separate bands: Pat's -20 gives 980, below Ida's 1050 but
// still above each plain handicap here. Max's bits 0x30 must be masked off before the key is made,
// or he would come first instead of landing at 30.
TEST_F(PlayersTest, HandicapSortPutsKindsApartLargestKeyFirst) {
  // Keys: value + kind * 1000.
  const int handicap10 = AddPlayer({"Hank", "Hk", HANDICAP_KIND_HANDICAP, 10});      // 10
  const int index50 = AddPlayer({"Ida", "Id", HANDICAP_KIND_USGA_INDEX, 50});        // 1050
  const int average95 = AddPlayer({"Abe", "Ab", HANDICAP_KIND_AVERAGE, 95});         // 2095
  const int plusIndex = AddPlayer({"Pat", "Pt", HANDICAP_KIND_USGA_INDEX, -20});     // 980
  const int highBits = AddPlayer({"Max", "Mx", 0x30 | HANDICAP_KIND_HANDICAP, 30});  // 30
  const int unknown = AddPlayer({"Una", "Un", 4, 1});                                // 4001
  for (int id : {handicap10, index50, average95, plusIndex, highBits, unknown}) ASSERT_NE(id, 0);
  // The owner: handicap 0, key 0.
  PlayersTabView.refresh();
  // Coming from the name column, this click changes the column but not the direction. The starting
  // direction therefore shows the largest handicap key first.
  ClickColumn(2);
  // Reads the rows anew at each call, so it can be used after every click.
  auto ids = [&] {
    std::vector<int> order;
    for (int i = 0; i < ListView_GetItemCount(List()); ++i) order.push_back(RowId(i));
    return order;
  };
  const std::vector<int> descending = {unknown,  average95, index50,        plusIndex,
                                       highBits, handicap10, OWNER_PLAYER_ID};
  EXPECT_EQ(ids(), descending);
  ClickColumn(2);  // the same column again reverses
  EXPECT_EQ(ids(), std::vector<int>(descending.rbegin(), descending.rend()));
}

TEST_F(PlayersTest, NameSortsUseTheSystemOrderAndKeepTheDirectionAcrossColumns) {
  PlayerRecord owner{};
  ASSERT_TRUE(ReadPlayer(OWNER_PLAYER_ID, &owner));
  // The owner is a row too, so he gets known names with a known place in both sorts.
  SetFieldText(owner.fullName, "mike");
  SetFieldText(owner.shortName, "mk");
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &owner, 1));
  // The mixed case matters: by byte value both \"Banana\" and \"Cherry\" would come before
  // \"apple\".
  ASSERT_NE(AddPlayer({"Banana", "zed", 0, 1}), 0);
  ASSERT_NE(AddPlayer({"apple", "Yak", 0, 2}), 0);
  ASSERT_NE(AddPlayer({"Cherry", "ant", 0, 3}), 0);
  PlayersTabView.refresh();
  using Texts = std::vector<std::string>;
  // Column 0 ascending at the start, in the case-insensitive-first system order.
  EXPECT_EQ(Column(0), (Texts{"apple", "Banana", "Cherry", "mike"}));
  // The second order is the exact reverse, and this descending direction is what the next column
  // takes over.
  ClickColumn(0);
  EXPECT_EQ(Column(0), (Texts{"mike", "Cherry", "Banana", "apple"}));
  ClickColumn(1);  // another column keeps the direction: short names Z to A
  EXPECT_EQ(Column(1), (Texts{"zed", "Yak", "mk", "ant"}));
  ClickColumn(1);
  EXPECT_EQ(Column(1), (Texts{"ant", "mk", "Yak", "zed"}));
  // A refill sorts with the same state.
  PlayersTabView.refresh();
  EXPECT_EQ(Column(1), (Texts{"ant", "mk", "Yak", "zed"}));
}

TEST_F(PlayersTest, InsertAddsANewPlayerWithTheSyncBoxCheckedAndSelectsNothing) {
  EditorShown shown;
  EditorInput input;
  input.fullName = "Nora Nash";
  input.shortName = "Nora";
  input.kindItem = 1;
  input.value = "8.4";
  input.female = 1;
  ASSERT_EQ(WithDialogs({FillEditor(input, &shown)}, [&] { PressListKey(VK_INSERT); }), 1);
  // These four values were read before the step typed anything, so they are the editor's own
  // defaults for a new player.
  EXPECT_TRUE(shown.sync);
  EXPECT_TRUE(shown.male);
  EXPECT_EQ(shown.kindItem, 0);
  EXPECT_EQ(shown.fullName, "");
  ASSERT_EQ(ListView_GetItemCount(List()), 2);
  EXPECT_TRUE(SelectedRows().empty());
  const auto names = Column(0);
  // If the name is missing, find returns the end and the row becomes 2, which the next assertion
  // catches before the row is used.
  const int row = static_cast<int>(std::find(names.begin(), names.end(), "Nora Nash") - names.begin());
  ASSERT_LT(row, 2);
  EXPECT_EQ(Cell(row, 2), "USGA index: 8.4");
  EXPECT_EQ(ImageOf(row), 0);
  PlayerRecord stored{};
  ASSERT_TRUE(ReadPlayer(RowId(row), &stored));
  EXPECT_EQ(stored.syncFlag, 1);
  EXPECT_EQ(stored.sex, 1);
  EXPECT_EQ(stored.handicapKind, HANDICAP_KIND_USGA_INDEX);
  // The typed 8.4 is stored in tenths, as 84.
  EXPECT_EQ(stored.handicapValue, 84);
}

TEST_F(PlayersTest, AddFromAnotherDialogReturnsTheNewIdAndSelectsNothing) {
  // A row is selected beforehand so that the empty selection at the end shows that the add cleared
  // it.
  Select({0});
  EditorInput input;
  input.fullName = "Otto Ames";
  input.shortName = "Otto";
  // Starts at a value that is neither a valid id nor the 0 of a failed add.
  int id = -1;
  ASSERT_EQ(WithDialogs({FillEditor(input)}, [&] { id = PlayersAddPlayer(MainWindow()); }), 1);
  ASSERT_GT(id, OWNER_PLAYER_ID);
  PlayerRecord stored{};
  ASSERT_TRUE(ReadPlayer(id, &stored));
  EXPECT_STREQ(stored.fullName, "Otto Ames");
  EXPECT_EQ(ListView_GetItemCount(List()), 2);  // refilled
  EXPECT_TRUE(SelectedRows().empty());
  // Cancel adds nothing and returns 0.
  ASSERT_EQ(WithDialogs({FillEditor(input, nullptr, false)}, [&] { id = PlayersAddPlayer(nullptr); }), 1);
  // The variable still held the first player's id, so the 0 can only come from the cancelled call.
  EXPECT_EQ(id, 0);
  EXPECT_EQ(CountPlayers(), 2);
}

TEST_F(PlayersTest, ATakenNameIsRefusedAsAlreadyExistingAndTheListStays) {
  ASSERT_NE(AddPlayer({"Pia Park", "Pia", 0, 4}), 0);
  PlayersTabView.refresh();
  EditorInput input;
  input.fullName = "Pia Park";
  // The short name differs from Pia's, so the full name alone causes the refusal.
  input.shortName = "P2";
  std::string text;
  int id = -1;
  // Two answers are expected: the editor closes first, then the message box appears.
  ASSERT_EQ(WithDialogs({FillEditor(input), AnswerBox(&text, IDOK)},
                        [&] { id = PlayersAddPlayer(MainWindow()); }),
            2);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(text, "This player already exists.");
  EXPECT_EQ(ListView_GetItemCount(List()), 2);
  EXPECT_EQ(CountPlayers(), 2);
}

// The buffer of an earlier edit still held a record id, so every refused add read as a
// name already taken. A refusal for another reason now says so.
TEST_F(PlayersTest, ARefusedAddAfterAnEditIsNotReportedAsATakenName) {
  const int id = AddPlayer({"Quin Quay", "Quin", 0, 9});
  ASSERT_NE(id, 0);
  PlayersTabView.refresh();
  SelectIds({id});
  EditorInput keep;
  // OK with nothing typed still runs a whole edit of an existing player, which is the state the
  // add has to cope with.
  ASSERT_EQ(WithDialogs({FillEditor(keep)}, [&] { Command(IDC_EDIT); }), 1);
  LcWinCloseGolfDatabase();  // every write is refused now, without an existing id
  EditorInput input;
  input.fullName = "Rex Roe";
  std::string text;
  int added = -1;
  // The count is kept and checked only after the database is open again. An assertion that
  // returned here would leave it closed.
  const int answered = WithDialogs({FillEditor(input), AnswerBox(&text, IDOK)},
                                   [&] { added = PlayersAddPlayer(MainWindow()); });
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(added, 0);
  EXPECT_NE(text, "This player already exists.");
  EXPECT_EQ(text, "The player could not be added to the database.");
}

TEST_F(PlayersTest, EditStoresTheChangeAndKeepsThePlayerSelected) {
  const int id = AddPlayer({"Sam Sand", "Sam", HANDICAP_KIND_HANDICAP, 12});
  // A second player gives the selection another row to land on by mistake.
  ASSERT_NE(AddPlayer({"Tia Todd", "Tia", 0, 3}), 0);
  PlayersTabView.refresh();
  SelectIds({id});
  EditorShown shown;
  EditorInput input;
  input.fullName = "Sam Sanders";
  input.kindItem = 2;
  input.value = "91";
  ASSERT_EQ(WithDialogs({FillEditor(input, &shown)}, [&] { Command(IDC_EDIT); }), 1);
  EXPECT_EQ(shown.fullName, "Sam Sand");
  // The old value, because the editor's content is captured before the step changes it.
  EXPECT_EQ(shown.value, "12");
  EXPECT_TRUE(shown.fullNameEnabled);
  PlayerRecord stored{};
  ASSERT_TRUE(ReadPlayer(id, &stored));
  EXPECT_STREQ(stored.fullName, "Sam Sanders");
  EXPECT_EQ(stored.handicapKind, HANDICAP_KIND_AVERAGE);
  EXPECT_EQ(stored.handicapValue, 91);
  const auto rows = SelectedRows();
  ASSERT_EQ(rows.size(), 1u);
  // Compared by id, since the new name may have moved the row.
  EXPECT_EQ(RowId(rows[0]), id);
  EXPECT_EQ(Cell(rows[0], 0), "Sam Sanders");
  EXPECT_EQ(Cell(rows[0], 2), "Average score: 91");
}

TEST_F(PlayersTest, AnEditTheDatabaseRefusesIsReportedAndTheListStays) {
  const int id = AddPlayer({"Ike Imes", "Ike", 0, 6});
  PlayersTabView.refresh();
  SelectIds({id});
  std::string text;
  // A hand-made step, because the database has to close while the editor is open: the player is
  // already loaded, so only the store can fail.
  DialogStep edit{"Player", [](HWND dialog) {
                    SetDlgItemTextA(dialog, IDC_PLAYER_FULL_NAME, "Ike Imeson");
                    LcWinCloseGolfDatabase();  // the store after OK is refused
                    PressEnter(dialog);
                  }};
  const int answered = WithDialogs({edit, AnswerBox(&text, IDOK)}, [&] { Command(IDC_EDIT); });
  // Reopened before the checks, which read the stored player.
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(text, "The changes to the player could not be stored in the database.");
  PlayerRecord stored{};
  ASSERT_TRUE(ReadPlayer(id, &stored));
  EXPECT_STREQ(stored.fullName, "Ike Imes");
  const auto names = Column(0);
  // The old name must still be in the list, so a failed store may not leave the typed name on
  // screen.
  EXPECT_NE(std::find(names.begin(), names.end(), "Ike Imes"), names.end());
}

TEST_F(PlayersTest, TheOwnerKeepsNameAndSyncButHisOtherFieldsChange) {
  PlayerRecord before{};
  ASSERT_TRUE(ReadPlayer(OWNER_PLAYER_ID, &before));
  // No refresh is needed first, as the owner's row is there since the window opened.
  SelectIds({OWNER_PLAYER_ID});
  EditorShown shown;
  // The full name and the sync box stay untouched in the input, because both controls are disabled
  // for the owner.
  EditorInput input;
  input.shortName = "Boss";
  input.female = 1;
  input.value = "7";
  ASSERT_EQ(WithDialogs({FillEditor(input, &shown)}, [&] { PlayersTabView.doubleClick(); }), 1);
  EXPECT_FALSE(shown.fullNameEnabled);
  EXPECT_FALSE(shown.syncEnabled);
  PlayerRecord after{};
  ASSERT_TRUE(ReadPlayer(OWNER_PLAYER_ID, &after));
  // Compared with the record read before the edit, so the test does not depend on the owner's
  // actual name.
  EXPECT_STREQ(after.fullName, before.fullName);
  EXPECT_EQ(after.syncFlag, before.syncFlag);
  EXPECT_STREQ(after.shortName, "Boss");
  EXPECT_EQ(after.sex, 1);
  EXPECT_EQ(after.handicapValue, 7);
}

// Each case starts with four players, the owner and three new ones. Deleting one leaves 3,
// deleting two leaves 2, and answering No leaves all 4. The question's wording follows the number
// of selected rows.
TEST_F(PlayersTest, DeleteAsksWhenConfirmDeletesIsOnAndNotWhenOff) {
  struct Case {
    int confirm;
    int selected;
    int button;
    const char* question;
    int playersLeft;
  } cases[] = {
      {1, 1, IDYES, "Delete player?", 3},
      {1, 2, IDYES, "Delete players?", 2},
      {1, 2, IDNO, "Delete players?", 4},
      {0, 2, 0, nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "confirm " << c.confirm << ", " << c.selected << " rows");
    std::vector<int> ids;
    for (const char* name : {"Uma", "Vic", "Wes"}) ids.push_back(AddPlayer({name, name, 0, 1}));
    PlayersTabView.refresh();
    WriteSettingsDword("Confirm Deletes", c.confirm);
    SelectIds(std::vector<int>(ids.begin(), ids.begin() + c.selected));
    std::string question;
    std::vector<DialogStep> steps;
    // Without a question no step is given, and the count of answered dialogs must then be 0.
    if (c.question) steps.push_back(AnswerBox(&question, c.button));
    EXPECT_EQ(WithDialogs(steps, [&] { PressListKey(VK_DELETE); }), static_cast<int>(steps.size()));
    EXPECT_EQ(question, c.question ? c.question : "");
    EXPECT_EQ(CountPlayers(), c.playersLeft);
    EXPECT_EQ(ListView_GetItemCount(List()), c.playersLeft);
    // Removes whatever the case left over, so the next one starts from the owner alone again.
    for (int id : ids) LcWinMarkRecordDeleted(RECORD_PLAYER, id);
  }
}

TEST_F(PlayersTest, TheOwnerIsNeverDeletedButTheOthersSelectedWithHimAre) {
  const int a = AddPlayer({"Xia", "Xia", 0, 1});
  const int b = AddPlayer({"Yul", "Yul", 0, 2});
  const int c = AddPlayer({"Zoe", "Zoe", 0, 3});
  PlayersTabView.refresh();
  WriteSettingsDword("Confirm Deletes", 1);
  SelectIds({OWNER_PLAYER_ID, a, b});
  std::string question, refusal;
  // The third answer is a spare: if the refusal came once per row or once more at the end, it
  // would be used and the count would be 3.
  const int answered = WithDialogs({AnswerBox(&question, IDYES), AnswerBox(&refusal, IDOK),
                                    AnswerBox(nullptr, IDOK)},
                                   [&] { Command(IDC_DELETE); });
  EXPECT_EQ(answered, 2);  // the refusal comes once
  EXPECT_EQ(question, "Delete players?");
  EXPECT_EQ(refusal, "The handheld's owner cannot be deleted from the players list.");
  PlayerRecord player{};
  EXPECT_TRUE(ReadPlayer(OWNER_PLAYER_ID, &player));
  EXPECT_FALSE(ReadPlayer(a, &player));
  EXPECT_FALSE(ReadPlayer(b, &player));
  EXPECT_TRUE(ReadPlayer(c, &player));
  // The owner and Zoe remain.
  EXPECT_EQ(ListView_GetItemCount(List()), 2);
}

TEST_F(PlayersTest, AfterADeleteTheRowAtThatPlaceIsSelected) {
  // The owner named to sort first, nine players after him: ten rows.
  PlayerRecord owner{};
  ASSERT_TRUE(ReadPlayer(OWNER_PLAYER_ID, &owner));
  // \"A Owner\" sorts before \"P1\", so he takes row 0 and player Pn sits in row n, which the row
  // numbers below rely on.
  SetFieldText(owner.fullName, "A Owner");
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &owner, 1));
  WriteSettingsDword("Confirm Deletes", 0);
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "P" + std::to_string(i);
    ASSERT_NE(AddPlayer({name.c_str(), name.c_str(), 0, i}), 0);
  }
  PlayersTabView.refresh();
  ASSERT_EQ(ListView_GetItemCount(List()), 10);
  ASSERT_EQ(RowId(0), OWNER_PLAYER_ID);
  // A middle row: the row that moves into its place is selected.
  Select({4});
  PressListKey(VK_DELETE);
  EXPECT_EQ(SelectedRows(), std::vector<int>{4});
  // P4 was in row 4, and P5 moved up into its place.
  EXPECT_EQ(Cell(4, 0), "P5");
  // The last row: the one above takes the selection.
  Select({8});
  PressListKey(VK_DELETE);
  // Nine rows were left, 0 to 8. Without row 8 the last one is 7.
  EXPECT_EQ(SelectedRows(), std::vector<int>{7});
  // The last two rows of eight: position 7 is beyond the six left, and so is 6.
  Select({6, 7});
  PressListKey(VK_DELETE);
  EXPECT_EQ(ListView_GetItemCount(List()), 6);
  // The place to select is counted from the last deleted row, with one step back allowed. Rows 0
  // to 5 remain, so both 7 and 6 miss and nothing is selected.
  EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(PlayersTest, ToggleSyncFlipsEachSelectedPlayerAndItsPicture) {
  const int on = AddPlayer({"Ada", "Ada", 0, 1, 0, 1});
  const int off = AddPlayer({"Ben", "Ben", 0, 2, 0, 0});
  PlayersTabView.refresh();
  SelectIds({on, off});
  Command(IDC_TOGGLE_SYNC);
  PlayerRecord player{};
  ASSERT_TRUE(ReadPlayer(on, &player));
  EXPECT_EQ(player.syncFlag, 0);
  ASSERT_TRUE(ReadPlayer(off, &player));
  EXPECT_EQ(player.syncFlag, 1);
  // Ada went from 1 to 0 and Ben from 0 to 1, so only Ben's row may show picture 0 now.
  for (int row : SelectedRows()) EXPECT_EQ(ImageOf(row) == 0, RowId(row) == off) << row;
}

TEST_F(PlayersTest, EditAndDeleteRefreshTheRoundsListAndTheStatisticsView) {
  const int id = AddPlayer({"Cal Cope", "Cal", 0, 5});
  ASSERT_NE(AddRound({OWNER_PLAYER_ID, id}), 0);
  PlayersTabView.refresh();
  RoundsTabView.refresh();
  StatsViewRefresh();
  HWND rounds = RoundsTabView.list();
  ASSERT_EQ(ListView_GetItemCount(rounds), 1);
  // Reads the players column of the only round afresh, so each call shows the list's present text.
  auto playersText = [&] {
    char text[256] = "";
    ListView_GetItemText(rounds, 0, 3, text, sizeof text);
    return std::string(text);
  };
  // A hidden Statistics tab reloads when it is shown: its box is looked at on its tab.
  auto boxHolds = [this](const std::string& name) {
    ClickTab(TAB_STATISTICS);
    const auto box = StatsPlayerBoxTexts();
    ClickTab(TAB_PLAYERS);
    return std::find(box.begin(), box.end(), name) != box.end();
  };
  ASSERT_NE(playersText().find("Cal Cope"), std::string::npos);
  ASSERT_TRUE(boxHolds("Cal Cope"));

  SelectIds({id});
  EditorInput input;
  input.fullName = "Cal Copeland";
  ASSERT_EQ(WithDialogs({FillEditor(input)}, [&] { Command(IDC_EDIT); }), 1);
  EXPECT_NE(playersText().find("Cal Copeland"), std::string::npos) << playersText();
  EXPECT_TRUE(boxHolds("Cal Copeland"));
  // The box search compares whole entries, so the new name does not count as the old one. In the
  // rounds text \"Cal Cope\" would still be found inside \"Cal Copeland\", which is why only the
  // new name is looked for there.
  EXPECT_FALSE(boxHolds("Cal Cope"));

  WriteSettingsDword("Confirm Deletes", 0);
  SelectIds({id});
  Command(IDC_DELETE);
  // The round keeps its slot for the deleted player and shows this text in place of his name.
  EXPECT_NE(playersText().find("Player 2"), std::string::npos) << playersText();
  EXPECT_FALSE(boxHolds("Cal Copeland"));
}

TEST_F(PlayersTest, DeletingAPlayerOfARoundLeavesTheRoundNamingHisId) {
  const int id = AddPlayer({"Dee Dale", "Dee", 0, 5});
  const int round = AddRound({OWNER_PLAYER_ID, id});
  ASSERT_NE(round, 0);
  PlayersTabView.refresh();
  WriteSettingsDword("Confirm Deletes", 0);
  SelectIds({id});
  Command(IDC_DELETE);
  PlayerRecord player{};
  EXPECT_FALSE(ReadPlayer(id, &player));
  RoundRecord stored{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &stored, round));
  // Slot 1, since the owner was given first and holds slot 0.
  EXPECT_EQ(stored.players[1].playerId, id);
}

TEST_F(PlayersTest, ShowSelectsTheFirstRowAndGivesTheListTheFocus) {
  ASSERT_NE(AddPlayer({"Eve", "Eve", 0, 1}), 0);
  PlayersTabView.refresh();
  // Leaving and returning makes the view go through being shown again after the refill.
  ClickTab(TAB_ROUNDS);
  ClickTab(TAB_PLAYERS);
  EXPECT_TRUE(IsWindowVisible(List()));
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(GetFocus(), List());
  const RECT tab = TabRect();
  RECT list{};
  GetWindowRect(List(), &list);
  // GetWindowRect gives screen coordinates. Mapping the rectangle as two points brings it into the
  // main window's client area, where the tab rectangle is compared with a margin of 4.
  MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&list), 2);
  EXPECT_EQ(list.left, tab.left + 4);
  EXPECT_EQ(list.right, tab.right - 4);
  EXPECT_EQ(list.bottom, tab.bottom - 4);
}

TEST_F(PlayersTest, ShownOrLaidOutTheViewLeavesNoSplitterBar) {
  ClickTab(TAB_ROUNDS);
  ClickTab(TAB_PLAYERS);
  RECT bar = SplitterBarRect();
  EXPECT_TRUE(IsRectEmpty(&bar));
  // Plants a bar 396 wide and 4 high, so that an empty rectangle afterwards proves the layout
  // cleared it.
  SetSplitterBarRect(RECT{4, 100, 400, 104});
  LayoutMainWindow();
  bar = SplitterBarRect();
  EXPECT_TRUE(IsRectEmpty(&bar));
  // Hidden, the view leaves the bar to the view that is shown.
  ClickTab(TAB_ROUNDS);
  SetSplitterBarRect(RECT{4, 100, 400, 104});
  // Called directly on the hidden view: it must return without touching the planted bar.
  PlayersTabView.layout(0, 0, 600, 400, 20);
  bar = SplitterBarRect();
  EXPECT_FALSE(IsRectEmpty(&bar));
}

// The player editor driven by keys: what it shows, the text limits, the USGA-index and
// integer rules at OK, the kind list held to its items, and Cancel.
#include <cstring>

#include "bounded_text.h"
#include "players/player_editor.h"
#include "players_fixture.h"
#include "resources/resource.h"

namespace {
// Runs the editor on the buffer with the input; returns its result (-1 if unanswered).
int RunEditor(PlayerRecord* buffer, PlayerEditorMode mode, const EditorInput& input,
              EditorShown* shown = nullptr, bool ok = true) {
  // Stays -1 if the editor never returns a result, which tells that case from 0 for Cancel and 1
  // for OK.
  int result = -1;
  const int answered = WithDialogs({FillEditor(input, shown, ok)}, [&] {
    result = PlayerEditorDialog(MainWindow(), buffer, mode);
  });
  // A result counts only when exactly one dialog was answered.
  return answered == 1 ? result : -1;
}

// A filled record in memory, not written to the database: the editor works on the buffer it is
// given. The id 7 is there so that a test can see OK leave it alone.
PlayerRecord Stored(int32_t kind, int32_t value, int32_t sex = 0, int32_t sync = 1) {
  PlayerRecord player{};
  player.recordId = 7;
  SetFieldText(player.fullName, "Gil Grant");
  SetFieldText(player.shortName, "Gil");
  player.handicapKind = kind;
  player.handicapValue = value;
  player.sex = sex;
  player.syncFlag = sync;
  return player;
}
}  // namespace

TEST_F(PlayersTest, ANewPlayerStartsMaleWithAHandicapAndTheSyncBoxChecked) {
  PlayerRecord buffer{};
  // Nonzero marks in the fields the editor does not show, checked at the end to see that OK writes
  // around them.
  buffer.reserved0 = 0x5a5a;
  buffer.reserved1 = 0x1234;
  EditorShown shown;
  // Only the short name is typed; the other controls keep what the editor put in them.
  EditorInput input;
  input.shortName = "Kim";
  ASSERT_EQ(RunEditor(&buffer, PLAYER_ADD, input, &shown), 1);
  EXPECT_TRUE(shown.male);
  EXPECT_FALSE(shown.female);
  EXPECT_TRUE(shown.sync);
  // The item's position in the list is also the number of the kind, so item 0 is Handicap.
  EXPECT_EQ(shown.kindItem, 0);
  EXPECT_EQ(shown.kinds, (std::vector<std::string>{"Handicap", "USGA Index", "Average Score"}));
  EXPECT_EQ(shown.fullName, "");
  EXPECT_EQ(shown.value, "");
  EXPECT_TRUE(shown.fullNameEnabled);
  // OK with an empty value: kind 0, value 0; the names are not validated.
  EXPECT_EQ(buffer.handicapKind, HANDICAP_KIND_HANDICAP);
  // An empty value is read as 0 and does not keep the editor open.
  EXPECT_EQ(buffer.handicapValue, 0);
  EXPECT_EQ(buffer.syncFlag, 1);
  EXPECT_EQ(buffer.sex, 0);
  EXPECT_STREQ(buffer.fullName, "");
  EXPECT_STREQ(buffer.shortName, "Kim");
  EXPECT_EQ(buffer.reserved0, 0x5a5a);
  EXPECT_EQ(buffer.reserved1, 0x1234);
}

TEST_F(PlayersTest, TheUsgaIndexTextIsReadAsTenths) {
  // The typed text and the stored number, in tenths: 12.3 is held as 123. Reading stops at the
  // first character that does not fit, so "9.9x" gives 99 and "3.x" gives 30. A text that starts
  // wrongly gives 0, and a leading space counts as such. The sign holds even when the whole part
  // is 0: "-0.5" gives -5.
  struct Case {
    const char* typed;
    int32_t tenths;
  } cases[] = {
      {"12.3", 123}, {"12", 120}, {"12.", 120}, {".5", 5},   {"0.7", 7},   {"54.0", 540},
      {"9.9x", 99},  {"1x", 10},  {"abc", 0},   {"x1", 0},   {" 5", 0},    {"", 0},
      {".", 0},      {"-0.5", -5}, {"-2.3", -23}, {"-", 0},  {"3.x", 30},
  };
  for (const Case& c : cases) {
    // Names the typed text in a failure, as the cases share the same checks.
    SCOPED_TRACE(c.typed);
    PlayerRecord buffer{};
    EditorInput input;
    // The kind's constant serves as the list position.
    input.kindItem = HANDICAP_KIND_USGA_INDEX;
    input.value = c.typed;
    ASSERT_EQ(RunEditor(&buffer, PLAYER_ADD, input), 1);
    EXPECT_EQ(buffer.handicapKind, HANDICAP_KIND_USGA_INDEX);
    EXPECT_EQ(buffer.handicapValue, c.tenths);
  }
}

TEST_F(PlayersTest, TheOtherKindsReadAnInteger) {
  // Here a leading space or plus sign is accepted, unlike for the index: " 7" gives 7 and "+8"
  // gives 8. Reading ends at the first character that is not a digit, so "1.9" gives 1 and is not
  // rounded, and a text without digits gives 0.
  struct Case {
    int kind;
    const char* typed;
    int32_t value;
  } cases[] = {
      {HANDICAP_KIND_HANDICAP, "10", 10}, {HANDICAP_KIND_HANDICAP, "-5", -5},
      {HANDICAP_KIND_HANDICAP, " 7", 7},  {HANDICAP_KIND_HANDICAP, "+8", 8},
      {HANDICAP_KIND_HANDICAP, "12ab", 12}, {HANDICAP_KIND_HANDICAP, "ab", 0},
      {HANDICAP_KIND_HANDICAP, "-", 0},   {HANDICAP_KIND_HANDICAP, "1.9", 1},
      {HANDICAP_KIND_AVERAGE, "95", 95},  {HANDICAP_KIND_AVERAGE, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " '" << c.typed << "'");
    PlayerRecord buffer{};
    EditorInput input;
    input.kindItem = c.kind;
    input.value = c.typed;
    ASSERT_EQ(RunEditor(&buffer, PLAYER_ADD, input), 1);
    EXPECT_EQ(buffer.handicapKind, c.kind);
    EXPECT_EQ(buffer.handicapValue, c.value);
  }
}

TEST_F(PlayersTest, TypedTextStopsAtTheFieldLimits) {
  PlayerRecord buffer{};
  EditorInput input;
  // 29 characters, of which the field takes the first 19. The short name takes 6 of its 11, and
  // the value 4 of its 6 digits, so 1234 is stored.
  input.fullName = "Bartholomew Fitzgerald-Smythe";
  input.shortName = "Bartholomew";
  input.value = "123456";
  ASSERT_EQ(RunEditor(&buffer, PLAYER_ADD, input), 1);
  EXPECT_STREQ(buffer.fullName, "Bartholomew Fitzger");  // 19
  EXPECT_STREQ(buffer.shortName, "Bartho");              // 6
  EXPECT_EQ(buffer.handicapValue, 1234);                 // 4
}

// Tabs, escapes and other control characters in pasted names are dropped.
TEST_F(PlayersTest, ControlCharactersArePastedOutOfTheNames) {
  // The tab between the names is dropped, not turned into a space, hence "AnnLee", while the real
  // space before "Park" stays. In the literal that space also ends the \x1b escape.
  PlayerRecord buffer{};
  const int answered = WithDialogs({{"Player", [](HWND d) {
                                       PasteText(d, IDC_PLAYER_FULL_NAME, "Ann\tLee\x01\x1b Park\x7f");
                                       PasteText(d, IDC_PLAYER_SHORT_NAME, "\tAnn\x02");
                                       PressButton(d, IDOK);
                                     }}},
                                   [&] { PlayerEditorDialog(MainWindow(), &buffer, PLAYER_ADD); });
  ASSERT_EQ(answered, 1);
  EXPECT_STREQ(buffer.fullName, "AnnLee Park");
  EXPECT_STREQ(buffer.shortName, "Ann");
}

TEST_F(PlayersTest, EditShowsTheStoredPlayerWithTheKindHeldToTheList) {
  // What a stored record must look like in the editor. Kind 0x10 with the average bits still shows
  // as item 2, so the higher bit is ignored, while 5 and -1 match no item and leave the value
  // empty. An index of -5 tenths shows as "-0.5", sign included.
  struct Case {
    PlayerRecord player;
    const char* value;
    int kindItem;
    bool female;
  } cases[] = {
      {Stored(HANDICAP_KIND_HANDICAP, 18), "18", 0, false},
      {Stored(HANDICAP_KIND_HANDICAP, -3), "-3", 0, false},
      {Stored(HANDICAP_KIND_USGA_INDEX, 123), "12.3", 1, false},
      {Stored(HANDICAP_KIND_USGA_INDEX, 7), "0.7", 1, false},
      {Stored(HANDICAP_KIND_USGA_INDEX, -5), "-0.5", 1, false},
      {Stored(HANDICAP_KIND_AVERAGE, 95, 1), "95", 2, true},
      {Stored(0x10 | HANDICAP_KIND_AVERAGE, 90), "90", 2, false},
      {Stored(5, 12), "", -1, false},
      {Stored(-1, 12), "", -1, false},
      {Stored(HANDICAP_KIND_HANDICAP, 4, 7), "4", 0, true},  // any nonzero sex is Female
  };
  // Not const, because the editor takes a pointer it may write through.
  for (Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player.handicapKind << "/" << c.player.handicapValue);
    EditorShown shown;
    // Left with Cancel, hence the result 0: this test looks only at what is shown.
    ASSERT_EQ(RunEditor(&c.player, PLAYER_EDIT, EditorInput{}, &shown, false), 0);
    EXPECT_EQ(shown.fullName, "Gil Grant");
    EXPECT_EQ(shown.shortName, "Gil");
    EXPECT_EQ(shown.value, c.value);
    EXPECT_EQ(shown.kindItem, c.kindItem);
    EXPECT_EQ(shown.kindCount, 3);
    EXPECT_EQ(shown.female, c.female);
    EXPECT_EQ(shown.male, !c.female);
    EXPECT_TRUE(shown.sync);
  }
}

TEST_F(PlayersTest, OkKeepsWhatTheEditorShowed) {
  struct Case {
    PlayerRecord player;
    // The kind and value expected after OK with nothing typed. The value goes out as text and is
    // read back, so -5 becomes "-0.5" and then -5 again.
    int32_t kind, value;
  } cases[] = {
      {Stored(HANDICAP_KIND_USGA_INDEX, 123), 1, 123},
      // A plus index comes back as it went in, not as 0.
      {Stored(HANDICAP_KIND_USGA_INDEX, -5), 1, -5},
      {Stored(HANDICAP_KIND_HANDICAP, -3), 0, -3},
      // A kind beyond the list: no item, no value text, so kind -1 and value 0.
      {Stored(5, 12), -1, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player.handicapKind << "/" << c.player.handicapValue);
    // The input is empty, so what OK stores comes from the controls as the editor filled them.
    ASSERT_EQ(RunEditor(&c.player, PLAYER_EDIT, EditorInput{}), 1);
    EXPECT_EQ(c.player.handicapKind, c.kind);
    EXPECT_EQ(c.player.handicapValue, c.value);
    EXPECT_STREQ(c.player.fullName, "Gil Grant");
    EXPECT_EQ(c.player.recordId, 7);
  }
}

TEST_F(PlayersTest, AnotherKindReadsTheValueTextByItsOwnRule) {
  // Shown as "12". The text is not touched when the kind changes, so OK reads the same "12" as an
  // index, 12.0, which is 120 tenths.
  PlayerRecord player = Stored(HANDICAP_KIND_HANDICAP, 12);
  EditorInput input;
  input.kindItem = HANDICAP_KIND_USGA_INDEX;
  ASSERT_EQ(RunEditor(&player, PLAYER_EDIT, input), 1);
  EXPECT_EQ(player.handicapKind, HANDICAP_KIND_USGA_INDEX);
  EXPECT_EQ(player.handicapValue, 120);
}

TEST_F(PlayersTest, CancelLeavesTheBufferAsItWas) {
  // A woman with the sync box clear, so that the input below differs from the record in every
  // control.
  PlayerRecord player = Stored(HANDICAP_KIND_USGA_INDEX, 44, 1, 0);
  const PlayerRecord before = player;
  EditorInput input;
  input.fullName = "Changed";
  input.shortName = "Chg";
  input.kindItem = 2;
  input.value = "99";
  input.female = 0;
  input.sync = 1;
  // Cancel returns 0 even though all the controls were changed.
  ASSERT_EQ(RunEditor(&player, PLAYER_EDIT, input, nullptr, false), 0);
  // Compares the whole record, so a change in a field the editor does not show would be noticed
  // too.
  EXPECT_EQ(std::memcmp(&player, &before, sizeof player), 0);
}

TEST_F(PlayersTest, SexAndSyncComeFromTheirButtons) {
  // Starts as a man with sync on; the first run turns both over.
  PlayerRecord player = Stored(HANDICAP_KIND_HANDICAP, 1, 0, 1);
  EditorInput input;
  input.female = 1;
  input.sync = 0;
  ASSERT_EQ(RunEditor(&player, PLAYER_EDIT, input), 1);
  EXPECT_EQ(player.sex, 1);
  EXPECT_EQ(player.syncFlag, 0);
  // The second run starts from the record the first one left and turns both back, so each button
  // is tried in both directions.
  input.female = 0;
  input.sync = 1;
  ASSERT_EQ(RunEditor(&player, PLAYER_EDIT, input), 1);
  EXPECT_EQ(player.sex, 0);
  EXPECT_EQ(player.syncFlag, 1);
}

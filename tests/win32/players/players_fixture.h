// The real main window on the Players tab, players made through the library, the
// player editor and message boxes answered by keys, rows read back from the list.
#pragma once

#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "records.h"

struct PlayerFields {
  const char* fullName;
  const char* shortName;
  int32_t kind;
  int32_t value;
  int32_t sex = 0;
  int32_t sync = 1;
};

// What the test types into the player editor; null fields are left as they are.
struct EditorInput {
  const char* fullName = nullptr;
  const char* shortName = nullptr;
  int kindItem = -2;  // -2 leaves the kind list as it is
  const char* value = nullptr;
  int female = -1;    // 1 Female, 0 Male, -1 as it is
  int sync = -1;      // 1 checked, 0 unchecked, -1 as it is
};

// What the editor showed when it opened.
struct EditorShown {
  std::string fullName, shortName, value;
  int kindItem = -3;
  bool female = false, male = false, sync = false;
  bool fullNameEnabled = false, syncEnabled = false;
  int kindCount = 0;
  std::vector<std::string> kinds;
};

class PlayersTest : public MainWindowTest {
 protected:
  void SetUp() override;

  // Adds a player through the library; its id, or 0.
  static int AddPlayer(const PlayerFields& fields);
  static bool ReadPlayer(int id, PlayerRecord* player);
  static int CountPlayers();
  // Adds a round on a new course with the given players in its slots; the round's id.
  static int AddRound(const std::vector<int>& playerIds);

  HWND List() const;
  std::string Cell(int item, int column) const;
  std::vector<std::string> Column(int column) const;
  int RowId(int item) const;
  int ImageOf(int item) const;
  std::vector<int> SelectedRows() const;
  void Select(const std::vector<int>& rows);
  void SelectIds(const std::vector<int>& ids);
  // A click on a column heading, as the header reports it.
  void ClickColumn(int column);
  // A key pressed in the list (Insert, Delete): the list notifies the main window.
  void PressListKey(WPARAM key);
  void Command(int id);
};

// Dialog steps of the answerer (caption "Player" and "Pinvale").
DialogStep FillEditor(const EditorInput& input, EditorShown* shown = nullptr, bool ok = true);
// A message box: its text is stored, the button pressed.
DialogStep AnswerBox(std::string* text, int button);

// Keys sent to a control: characters one by one (the edit's limit applies).
void TypeText(HWND control, const std::string& text);
void ClearText(HWND edit);
// Enter in the focused control: the dialog's default button.
void PressEnter(HWND dialog);

// A marker planted in the Rounds list and in the statistics view (its player box when
// it has one, else its first list); gone after those views were refreshed.
// Texts of the statistics view's player box, empty when it has none.
std::vector<std::string> StatsPlayerBoxTexts();

// Shared pieces of the editor suites: a fresh database with the owner, records made
// through the library, and the two dialogs opened and driven from a timer.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records.h"
#include "shell_test_support.h"

// Course with `tees` tees named "Tee1"..; pars 4 except 3s on holes 3, 8, 12, 17 and 5s
// on holes 5 and 14; slope 113 + 10·t for men and 120 + 10·t for women.
CourseRecord MakeCourse(const char* name, int tees);
int StoreCourse(CourseRecord course);
int StorePlayer(const char* fullName, int kind, int value, int sex = 0);
int StoreRound(RoundRecord round);
RoundRecord ReadRound(int id);

// A round on the course with the players in slots 0.. and distinct scores in each slot
// (slot k: strokes 3 + k + h % 3, putts 1 + h % 2, penalties, drives, flags, tees).
RoundRecord MakeRound(int courseId, const std::vector<int>& playerIds);

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the round editor on the buffer; `drive` gets the dialog and must end it (or
  // lead on to the next step). Returns RoundEditorDialog's result.
  int RunRoundEditor(RoundRecord* buffer, int addMode, std::function<void(HWND)> drive,
                     std::vector<DialogStep> more = {});
  // The same for the scores editor alone.
  int RunScoresEditor(RoundRecord* round, std::function<void(HWND)> drive,
                      std::vector<DialogStep> more = {});
  // How many dialog steps the last run answered.
  int answered = 0;

  CleanSettingsKey key_;
  ScratchFolder folder_;
};

// ---- driving a dialog
// Sends each character to the window with the focus, as typing does.
void Type(const char* text);
// Puts the focus into the control and selects its whole text.
void FocusBox(HWND dialog, int id);
int FocusId();  // id of the focused control, 0 when none
// Chooses an item of a drop-down list as the user does: selection, then notification.
void ChooseComboItem(HWND dialog, int id, int item);
void ChooseListBoxItem(HWND dialog, int id, int item);
// Selects a list view row (the list notifies its parent itself).
void SelectListRow(HWND dialog, int id, int row);
void Click(HWND dialog, int id);  // a button click, sent
std::vector<std::string> ListRows(HWND dialog, int id);
std::vector<std::string> ComboItems(HWND dialog, int id);
int ComboSelection(HWND dialog, int id);
std::string Text(HWND dialog, int id);
bool Checked(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Visible(HWND dialog, int id);
// A message box step that records its text and presses OK.
DialogStep RecordMessage(std::string* text);

// The Statistics tab's list of one player's rounds: one row a round with a check mark
// (image 1 checked, 0 not), the round's recordId as item data, its date, the player's
// score and the course. Sorted by date (newest first), score or course.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

// Attaches the check-box images and inserts the three columns.
void InitRoundsList(HWND list);
// The list's font and check-box pictures for dpi.
void SetRoundsListDpi(HWND list, UINT dpi);

// Empties the list and lists every round that has the player in a slot, all checked,
// counting each into the statistics as it goes (the caller resets them first).
void FillRoundsList(HWND list, int playerId);

// Counts the checked rows' rounds, in list order, into the statistics.
void CountCheckedRounds(int playerId);

enum CheckChange {
  CHECK_SELECTED,
  UNCHECK_SELECTED,
  CHECK_ALL,
  UNCHECK_ALL,
  FLIP_SELECTED,  // a click on the check box
};
void ChangeChecks(HWND list, CheckChange change);

// The recordIds of the checked rows, in list order.
std::vector<int32_t> CheckedRoundIds();

// A click on a column heading: the same column again reverses the direction.
void SortRoundsListBy(HWND list, int column);

// The text, image and id of a row, asked for by the list.
void RoundsListItem(NMLVDISPINFOA* info);

// The recordId of the round in the row (the list keeps no item data of its own); 0
// outside the rows.
int RoundsListRoundId(int row);

// The list's width that shows its columns whole beside its vertical scroll bar.
int RoundsListFullWidth(HWND list);

// Whether a point in the list's client coordinates lies on the check-box image.
bool OnCheckBox(HWND list, POINT point);

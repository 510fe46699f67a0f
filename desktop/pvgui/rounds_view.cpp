// Rounds view: the rounds list above the round panel. The list is an owner-data list
// over the rows read at each fill, so ten thousand rounds are one item count, and a
// select-all is one change notification rather than one per row.
#include "rounds_view.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app_state.h"
#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "list_pane.h"
#include "main_window.h"
#include "message_box.h"
#include "print/print_job.h"
#include "record_list.h"
#include "res_text.h"
#include "resources/resource.h"
#include "round_editor.h"
#include "round_rows.h"
#include "scorecard/round_panel.h"
#include "splitter.h"
#include "stats/stats_view.h"
#include "status_bar.h"
#include "toolbar.h"

namespace {
// The order matters: a column's position here is the iSubItem by which DisplayInfo picks the text
// from RoundRow, and the number by which Sort picks the sort key.
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];
// Per mille, like g_split, so about a third.
constexpr int DEFAULT_SPLIT = 333;

HWND g_list, g_panel;
int g_split = DEFAULT_SPLIT;
int g_sortColumn = ROUND_COL_DATE;
// Either 1 or -1; Sort flips the sign when the same column is chosen again.
int g_sortDirection = 1;
// The rows stay in the order they were read, and sorting rearranges g_order alone. A row index
// therefore keeps naming the same round until the next Fill, while a list position does not.
std::vector<RoundRow> g_rows;
std::vector<int> g_order;  // list position -> row
// Filled by Edit from the database, or by the editor itself for a new round. It keeps what was
// typed while EditAndStore goes round again after a refused store.
RoundRecord g_buffer;      // the editors' round
bool g_quiet;              // selection changes of our own making, not the user's
int g_panelRound = -1;     // round the panel shows (0 none, -1 not known)

// Turns a list position into its row, or null when the position lies outside the current order, as
// -1 does. The pointer is good only until the next Fill replaces g_rows.
const RoundRow* RowAt(int item) {
  if (item < 0 || item >= static_cast<int>(g_order.size())) return nullptr;
  return &g_rows[g_order[item]];
}

int IdAt(int item) {
  const RoundRow* row = RowAt(item);
  return row ? row->recordId : 0;
}

// Changes of the panel go through here so that g_panelRound keeps matching what is shown;
// SelectionChanged relies on it to skip emptying an empty panel.
void ShowInPanel(int roundId, int courseId) {
  ShowRoundInPanel(g_panel, roundId, courseId);
  g_panelRound = roundId;
}

// Selection changes made by the view itself (refill, sort) reach no one; the bars are
// brought up to date once afterwards.
class QuietSelection {
 public:
  // Remembers the earlier value so that guards can nest: an inner one leaves g_quiet set when it
  // ends, and only the outermost brings the bars up to date.
  QuietSelection() : was_(g_quiet) { g_quiet = true; }
  ~QuietSelection() {
    g_quiet = was_;
    if (!was_ && MainWindow()) {
      UpdateStatusText();
      UpdateToolbarButtons();
    }
  }
  QuietSelection(const QuietSelection&) = delete;
  QuietSelection& operator=(const QuietSelection&) = delete;

 private:
  bool was_;
};

// Positions come in ascending order, so back() is the lowest selected row on screen. They go stale
// with the next Fill or sort.
std::vector<int> SelectedItems() {
  std::vector<int> items;
  if (!g_list) return items;
  for (int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(g_list, item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}

// Used when the user sorts rows that may have been loaded a while ago. Fill sorts without the
// recheck, on rows it has just read.
void SortRows() {
  RecheckRoundRows(g_rows);
  SortRoundRows(g_rows, g_order, g_sortColumn, g_sortDirection);
}

void Fill() {
  if (!g_list) return;
  QuietSelection quiet;
  // An owner-data list keeps selection and focus by position, so without this the old marks would
  // land on whatever rounds take those positions after the refill.
  ListView_SetItemState(g_list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  g_rows = ReadAllRoundRows();
  g_order.resize(g_rows.size());
  // Starts as the identity, position i showing row i, for the sort to rearrange.
  for (size_t i = 0; i < g_order.size(); ++i) g_order[i] = static_cast<int>(i);
  SortRoundRows(g_rows, g_order, g_sortColumn, g_sortDirection);
  // Set only after rows and order are complete, because the list may ask for any position below
  // the count from here on.
  ListView_SetItemCountEx(g_list, static_cast<int>(g_rows.size()), 0);
  InvalidateRect(g_list, nullptr, TRUE);
}

// Adds to the selection rather than replacing it, so callers clear the old one first, which Fill
// does. A position outside the list is ignored, so an empty list needs no check by the caller.
void SelectItem(int item) {
  if (item < 0 || item >= ListView_GetItemCount(g_list)) return;
  ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  ListView_EnsureVisible(g_list, item, FALSE);
}

// An id of -1 takes the first row; an id that is not in the list selects nothing.
void SelectById(int id) {
  for (int item = 0; item < static_cast<int>(g_order.size()); ++item) {
    if (id == -1 || IdAt(item) == id) {
      SelectItem(item);
      return;
    }
  }
}

// The panel follows a selection of exactly one round; with none or several it is emptied. The
// round is read again from the database even if the panel already shows it, so an edited round
// appears with its new contents.
void SelectionChanged() {
  if (!g_list) return;
  if (ListView_GetSelectedCount(g_list) == 1) {
    const int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED);
    RoundRecord round{};
    if (const RoundRow* row = RowAt(item);
        row && LcWinGetRecordByID(RECORD_ROUND, &round, row->recordId))
      ShowInPanel(round.recordId, round.courseId);
    return;
  }
  if (g_panelRound != 0) ShowInPanel(0, 0);  // already empty: nothing to redo
}

// The texts, image and data of a row, asked for by the list.
void DisplayInfo(NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  const RoundRow* row = RowAt(item.iItem);
  if (item.mask & LVIF_TEXT) {
    // The buffer belongs to the list, and cchTextMax bounds the copy. A position without a row
    // gets an empty text, so the buffer never keeps old characters.
    if (item.pszText && item.cchTextMax > 0) {
      const bool column = row && item.iSubItem >= 0 && item.iSubItem < ROUND_COL_COUNT;
      CopyText(item.pszText, static_cast<size_t>(item.cchTextMax),
               column ? std::string_view(row->text[item.iSubItem]) : std::string_view());
    }
  }
  // Only the first column carries the sync icon; I_IMAGENONE keeps the others and unsynced rounds
  // without one.
  if (item.mask & LVIF_IMAGE) item.iImage = (row && row->synced && item.iSubItem == 0) ? 0 : I_IMAGENONE;
  if (item.mask & LVIF_PARAM) item.lParam = row ? row->recordId : 0;
}

// Returning 1 means the notification is dealt with and *result is its answer; 0 passes it on to
// the shell. Notifications from other windows are passed on untouched.
int OwnNotify(const NMHDR* header, LRESULT* result) {
  if (!g_list || header->hwndFrom != g_list) return 0;
  switch (header->code) {
    case LVN_GETDISPINFOA:
      DisplayInfo(reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(header)));
      *result = 0;
      return 1;
    case LVN_ITEMCHANGED: {
      if (g_quiet) {
        *result = 0;
        return 1;
      }
      // The shell follows rows that become selected; rows that become unselected
      // change the panel too (one of two left selected shows that one).
      const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(header);
      if ((change->uChanged & LVIF_STATE) && (change->uOldState & LVIS_SELECTED) &&
          !(change->uNewState & LVIS_SELECTED))
        SelectionChanged();
      return 0;
    }
    case LVN_ODSTATECHANGED:
      // A range of rows (shift-click) changed at once.
      if (!g_quiet) {
        // The list reports a range once instead of row by row, and the 1 returned below keeps it
        // from the shell, so the bars have to be updated here.
        UpdateStatusText();
        UpdateToolbarButtons();
        SelectionChanged();
      }
      *result = 0;
      return 1;
    default: return 0;
  }
}

// --- the TabView operations -----------------------------------------------------
int Create(HINSTANCE instance, HWND mainWindow) {
  g_list = CreateRecordList(mainWindow, LIST_ROUNDS, COLUMNS, COLUMN_COUNT, LVS_OWNERDATA);
  CreateRoundPanel(instance, mainWindow, &g_panel);
  if (!g_list || !g_panel) return 0;
  // Also sets g_panelRound to a known value, which matters when the view is created again after
  // Destroy.
  ShowInPanel(0, 0);
  Fill();
  g_split = ReadSplitSetting(SETTING_ROUND_SPLIT, DEFAULT_SPLIT);
  return 1;
}

void Destroy() {
  if (g_list) {
    // The widths can only be read while the list window still exists.
    StoreRecordListWidths(g_list, LIST_ROUNDS, COLUMN_COUNT);
    DestroyWindow(g_list);
  }
  if (g_panel) DestroyWindow(g_panel);
  // The null handles make the other operations return early once the view is gone.
  g_list = g_panel = nullptr;
  g_rows.clear();
  g_order.clear();
}

void Show() {
  if (g_panel) ShowWindow(g_panel, SW_SHOW);
  ShowListPane(g_list);
  SetSplitterBarBelow(g_list);
}

void Hide() {
  if (g_list) ShowWindow(g_list, SW_HIDE);
  if (g_panel) ShowWindow(g_panel, SW_HIDE);
}

void Layout(int left, int top, int right, int bottom, int header) {
  LayoutTwoPanes(g_list, g_panel, g_split, left, top, right, bottom, header);
}

void Refresh() {
  ShowInPanel(0, 0);
  Fill();
}

// Only records the value; the panes move at the next Layout.
void NewSplit(int perMille) { g_split = ClampSplitPerMille(perMille); }

// Runs the editor until the round is stored or the user cancels. When the library
// refuses it, the user is told and the editor opens again on what he entered.
int EditAndStore(bool adding) {
  HWND owner = MainWindow();
  int addMode = adding ? 1 : 0;
  while (RoundEditorDialog(owner, &g_buffer, addMode)) {
    // On success Add takes the new round's id out of g_buffer, so it counts on the library having
    // put it there.
    const int stored = adding ? LcWinNewRecord(RECORD_ROUND, &g_buffer)
                              : LcWinUpdateRecord(RECORD_ROUND, &g_buffer, 1);
    if (stored) return 1;
    ShowResMessage(owner, adding ? IDS_ROUND_NOT_ADDED : IDS_ROUND_NOT_UPDATED,
                   MB_OK | MB_ICONWARNING);
    addMode = 0;  // keep the buffer as entered
  }
  return 0;
}

// The selection is made after Fill's quiet guard has ended, so it is reported like a click by the
// user and the panel and the bars follow.
void AfterStore(int id) {
  Fill();
  SelectById(id);
  StatsViewRefresh();
}

void Add() {
  if (EditAndStore(true)) AfterStore(g_buffer.recordId);
}

void Edit() {
  if (!g_list) return;
  // With several rounds selected, the first one in list order is edited.
  const int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED);
  if (item < 0) return;
  if (!LcWinGetRecordByID(RECORD_ROUND, &g_buffer, IdAt(item))) return;
  // Taken before the editor gets the buffer, so the right row is found again whatever the dialog
  // writes there.
  const int id = g_buffer.recordId;
  if (EditAndStore(false)) AfterStore(id);
}

void Remove() {
  const std::vector<int> items = SelectedItems();
  if (items.empty()) return;
  if (SettingsReadConfirmDeletes()) {
    const UINT question = items.size() == 1 ? IDS_ASK_DELETE_ROUND : IDS_ASK_DELETE_ROUNDS;
    if (ShowResMessage(g_list, question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  // All ids are looked up before Fill, since the positions in items belong to the order shown when
  // the user chose.
  for (int item : items) LcWinMarkRecordDeleted(RECORD_ROUND, IdAt(item));
  Fill();
  int position = items.back();
  if (position >= ListView_GetItemCount(g_list)) --position;
  SelectItem(position);
  // Fill clears the selection quietly, so when no round is left to select, this call is what takes
  // the deleted one off the panel.
  SelectionChanged();
  StatsViewRefresh();
}

// Each round is flipped on its own, so a mixed selection swaps its states rather than ending up
// alike.
void ToggleSync() {
  RoundRecord round{};
  for (int item : SelectedItems()) {
    const RoundRow* row = RowAt(item);
    if (!row || !LcWinGetRecordByID(RECORD_ROUND, &round, row->recordId)) return;
    round.syncFlag = round.syncFlag ? 0 : 1;
    if (!LcWinUpdateRecord(RECORD_ROUND, &round, 1)) continue;
    // The row is patched in place instead of refilling the list, which keeps selection and scroll
    // position.
    g_rows[g_order[item]].synced = round.syncFlag != 0;
    RECT icon{};
    // LVM_GETITEMRECT reads the wanted part from the left member before it fills the rectangle, so
    // this has to be set for every row. Only the icon is then repainted.
    icon.left = LVIR_ICON;
    if (SendMessageA(g_list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&icon)))
      InvalidateRect(g_list, &icon, TRUE);
  }
}

void Print() {
  if (!g_list) return;
  int selectionOnly = 0;
  if (!BeginPrintJob(MainWindow(), GetResString(IDS_PRINT_ROUNDS), ListView_GetSelectedCount(g_list),
                     &selectionOnly))
    return;
  const std::vector<int> items = SelectedItems();
  RoundRecord round{};
  // A round that cannot be read is left out and the job goes on. Rounds print in list order, so
  // the current sort decides the sequence.
  const auto print = [&](int item) {
    if (LcWinGetRecordByID(RECORD_ROUND, &round, IdAt(item))) PrintRound(round);
  };
  if (selectionOnly) {
    for (int item : items) print(item);
  } else {
    for (int item = 0; item < static_cast<int>(g_order.size()); ++item) print(item);
  }
  EndPrintJob();
}

void Sort(int column) {
  if (!g_list || column < 0 || column >= ROUND_COL_COUNT) return;
  if (column == g_sortColumn)
    g_sortDirection = -g_sortDirection;
  else
    g_sortColumn = column;  // the direction stays as it was
  // The selection belongs to the rounds, not to the positions.
  QuietSelection quiet;
  // Selection and focus are noted as row indexes before the sort and turned back into positions
  // after it. If the order is 2, 0, 1 and position 0 is selected, row 2 is marked; when the order
  // becomes 0, 1, 2 the selection moves to position 2.
  const std::vector<int> items = SelectedItems();
  const int focused = ListView_GetNextItem(g_list, -1, LVNI_FOCUSED);
  const int focusedRow = focused >= 0 && focused < static_cast<int>(g_order.size()) ? g_order[focused] : -1;
  const bool all = !items.empty() && items.size() == g_order.size();
  std::vector<char> selectedRow(g_rows.size(), 0);
  for (int item : items)
    if (item < static_cast<int>(g_order.size())) selectedRow[g_order[item]] = 1;
  if (!items.empty()) ListView_SetItemState(g_list, -1, 0, LVIS_SELECTED);
  SortRows();
  if (all) {
    // Index -1 addresses all rows in one call, which spares a long list a message per row.
    ListView_SetItemState(g_list, -1, LVIS_SELECTED, LVIS_SELECTED);
  } else if (!items.empty()) {
    for (int item = 0; item < static_cast<int>(g_order.size()); ++item)
      if (selectedRow[g_order[item]]) ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  }
  if (focusedRow >= 0) {
    // Relies on the sort merely rearranging g_order, so the row is still in it.
    const auto at = std::find(g_order.begin(), g_order.end(), focusedRow);
    ListView_SetItemState(g_list, static_cast<int>(at - g_order.begin()), LVIS_FOCUSED, LVIS_FOCUSED);
  }
  InvalidateRect(g_list, nullptr, TRUE);
}

int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() { return ListItemCount(g_list); }
HWND List() { return g_list; }
HWND CommandWindow() { return g_panel; }

TabView Operations() {
  // Zero-initialised, so an operation not assigned below stays null.
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = Refresh;
  view.add = Add;
  view.edit = Edit;
  view.remove = Remove;
  view.toggleSync = ToggleSync;
  view.print = Print;
  view.sort = Sort;
  view.selectionChanged = SelectionChanged;
  view.selectedCount = SelectedCount;
  view.itemCount = ItemCount;
  view.doubleClick = Edit;
  view.list = List;
  view.commandWindow = CommandWindow;
  view.newSplit = NewSplit;
  view.ownNotify = OwnNotify;
  return view;
}
}  // namespace

const TabView RoundsTabView = Operations();

int RoundsNextSelected(int after, int* recordId) {
  // Cleared first, so the caller gets 0 on every path that returns -1. The pointer may be null
  // when only the index is wanted.
  if (recordId) *recordId = 0;
  if (!g_list) return -1;
  const int item = ListView_GetNextItem(g_list, after, LVNI_SELECTED);
  if (item < 0) return -1;
  if (recordId) *recordId = IdAt(item);
  return item;
}

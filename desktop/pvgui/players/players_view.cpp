// Players view: the list of all players filling tab 3, the player editor's add and
// edit, delete, sync toggle, print and the column sorts.
#include "players_view.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "bounded_text.h"
#include "core/column_sort.h"
#include "core/handicap_entry.h"
#include "lcreg.h"
#include "lcwin.h"
#include "kit/list_pane.h"
#include "kit/message_box.h"
#include "player_add.h"
#include "player_editor.h"
#include "print/print_job.h"
#include "print/print_rows.h"
#include "kit/record_list.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "kit/row_images.h"
#include "kit/splitter.h"
#include "resources/resource.h"
#include "shell/database_open.h"
#include "stats/stats_view.h"
#include "shell/tab_view.h"
#include "trace.h"

namespace {
constexpr const char* MODULE = "desktop\\pvgui\\players_view";
// The position of a column is also its subitem number in AddRow and its case in CompareRows;
// reordering means changing all three.
constexpr ListColumn COLUMNS[] = {
    {IDS_COL_NAME, 250}, {IDS_COL_SHORT_NAME, 90}, {IDS_COL_HANDICAP, 200}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];

HWND g_main;
// Null while the view is not created; most operations test it and then do nothing.
HWND g_list;
// Kept between fills, so a refreshed list comes back in the order last chosen; CompareRows reads
// it directly.
ColumnSort g_sort;
// Shared by Edit and PlayersAddPlayer, each of which fills it afresh before the editor opens.
PlayerRecord g_buffer;  // the record the player editor works on

// The three handicap texts of the string table, loaded for one fill.
struct LoadedPatterns {
  std::array<char, 64> handicap, usgaIndex, average;
  LoadedPatterns() {
    LoadResText(IDS_HANDICAP_TEXT, handicap.data(), static_cast<int>(handicap.size()));
    LoadResText(IDS_USGA_INDEX_TEXT, usgaIndex.data(), static_cast<int>(usgaIndex.size()));
    LoadResText(IDS_AVERAGE_TEXT, average.data(), static_cast<int>(average.size()));
  }
  // The result points into this object's arrays, so the object must outlive it; FillList keeps
  // both for the whole loop.
  HandicapPatterns Patterns() const { return {handicap.data(), usgaIndex.data(), average.data()}; }
};

int RowId(int item) { return ListRowId(g_list, item); }

// Pass -1 to start from the top; the result is -1 when no selected row follows.
int NextSelected(int after) { return ListView_GetNextItem(g_list, after, LVNI_SELECTED); }

void SetCell(int item, int column, std::string_view text) {
  const std::string copy(text);
  ListView_SetItemText(g_list, item, column, const_cast<char*>(copy.c_str()));
}

void AddRow(int item, const PlayerRecord& player, const HandicapPatterns& patterns) {
  const std::string name(FieldText(player.fullName));
  LVITEMA row{};
  row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  row.iItem = item;
  row.pszText = const_cast<char*>(name.c_str());
  row.iImage = SyncImage(player.syncFlag != 0);
  // The record id is the row's only link to its player: RowId reads it back and the sort hands it
  // to CompareRows.
  row.lParam = player.recordId;
  // The cells go to the index the control reports, which need not be the one asked for; a failed
  // insert leaves the row out.
  const int at = ListView_InsertItem(g_list, &row);
  if (at < 0) return;
  SetCell(at, 1, FieldText(player.shortName));
  SetCell(at, 2, FormatHandicapWith(player, patterns));
}

// Names compared in the system's case-sensitive order; the fields may lack their 0.
int CompareNames(std::string_view a, std::string_view b) {
  const std::string left(a), right(b);
  return lstrcmpA(left.c_str(), right.c_str());
}

// Receives the rows' lParam values, that is record ids, and reads both players from the database
// for every comparison. It therefore orders by stored values, not by the displayed text. A record
// that cannot be read makes the pair compare as equal.
int CALLBACK CompareRows(LPARAM idA, LPARAM idB, LPARAM) {
  PlayerRecord a{}, b{};
  if (!LcWinGetRecordByID(RECORD_PLAYER, &a, static_cast<int>(idA)) ||
      !LcWinGetRecordByID(RECORD_PLAYER, &b, static_cast<int>(idB)))
    return 0;
  switch (g_sort.column) {
    case 0: return CompareNames(FieldText(a.fullName), FieldText(b.fullName)) * g_sort.direction;
    case 1: return CompareNames(FieldText(a.shortName), FieldText(b.shortName)) * g_sort.direction;
    default: {
      // Largest key on top with direction +1: kinds apart, values in order within one.
      const int64_t keyA = HandicapSortKey(a), keyB = HandicapSortKey(b);
      if (keyA == keyB) return 0;
      // With direction 1 and keys 300 for a and 200 for b this gives -1, so a goes above b;
      // direction -1 turns that round.
      return keyA > keyB ? -g_sort.direction : g_sort.direction;
    }
  }
}

void SortRows() { ListView_SortItems(g_list, CompareRows, 0); }

// Rebuilds the list from the database. Deleting the rows also drops the selection, so callers that
// want one set it again afterwards.
void FillList() {
  if (!g_list) return;
  // Painting is off while rows come and go, to avoid flicker; it must be turned on again below,
  // and the whole list invalidated, since nothing was drawn meanwhile.
  SendMessageA(g_list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(g_list);
  const LoadedPatterns loaded;
  const HandicapPatterns patterns = loaded.Patterns();
  PlayerRecord player{};
  int item = 0;
  for (int more = LcWinGetFirstRecord(RECORD_PLAYER, &player); more;
       more = LcWinGetNextRecord(RECORD_PLAYER, &player))
    AddRow(item++, player, patterns);
  // Rows were added in database order; this puts them in the chosen one.
  SortRows();
  SendMessageA(g_list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(g_list, nullptr, TRUE);
}

void SelectRow(int item, bool scroll) {
  // Adds to the selection: other selected rows stay selected, and the focus does not move.
  ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  if (scroll) ListView_EnsureVisible(g_list, item, FALSE);
}

// The first row holding the id (any row for -1); only its selected state is set.
void SelectById(int id, bool scroll) {
  const int count = ListView_GetItemCount(g_list);
  for (int item = 0; item < count; ++item) {
    if (id == -1 || RowId(item) == id) {
      SelectRow(item, scroll);
      return;
    }
  }
}

// After a delete: the row at the last deleted row's place, or the one above it.
void SelectByPosition(int item) {
  const int count = ListView_GetItemCount(g_list);
  // Deleting row 4 of five leaves four rows, so 4 becomes 3, the new last row. With an empty list
  // the test below selects nothing.
  if (item > count - 1) item -= 1;
  if (item >= 0 && item < count) SelectRow(item, true);
}

// Player names appear in the Rounds list and in the statistics player box.
void RefreshDependentViews() {
  // A tab may leave its refresh entry unset, hence the test.
  if (RoundsTabView.refresh) RoundsTabView.refresh();
  StatsViewRefresh();
}

int Create(HINSTANCE, HWND mainWindow) {
  g_main = mainWindow;
  g_sort = ColumnSort{};  // each view starts on the name column, ascending
  g_list = CreateRecordList(mainWindow, LIST_PLAYERS, COLUMNS, COLUMN_COUNT);
  if (!g_list) return 0;  // the record list has called TraceError
  FillList();
  return 1;
}

void Destroy() {
  if (!g_list) return;
  // The widths are read from the control, so this must come before the window is destroyed.
  StoreRecordListWidths(g_list, LIST_PLAYERS, COLUMN_COUNT);
  DestroyWindow(g_list);
  g_list = nullptr;
}

// The players list has no second pane: no splitter bar while it is shown.
void ClearBarIfVisible() {
  // Layout can run while the list is hidden; the splitter bar is then left as it is.
  if (g_list && IsWindowVisible(g_list)) ClearSplitterBar();
}

void Show() {
  ShowListPane(g_list);
  ClearBarIfVisible();
}

void Hide() {
  if (g_list) ShowWindow(g_list, SW_HIDE);
}

void Layout(int left, int top, int right, int bottom, int header) {
  LayoutListPane(g_list, left, top, right, bottom, header);
  ClearBarIfVisible();
}

void Add() { PlayersAddPlayer(g_main); }

void Edit() {
  if (!g_list) return;
  const int item = NextSelected(-1);
  if (item < 0) return;
  // The buffer is read from the database, not from the row, so the editor starts from what is
  // stored now.
  if (!LcWinGetRecordByID(RECORD_PLAYER, &g_buffer, RowId(item))) return;
  if (!PlayerEditorDialog(g_main, &g_buffer, PLAYER_EDIT)) return;
  if (!LcWinUpdateRecord(RECORD_PLAYER, &g_buffer, 1)) {
    // A read-only database gets its own message; the trace and the general message are for other
    // failures.
    if (ReportReadOnlyDatabase(g_main)) return;
    TraceError(MODULE, __LINE__, 0);
    ShowResMessage(g_main, IDS_PLAYER_NOT_STORED, MB_OK | MB_ICONWARNING);
    return;
  }
  // A changed name or handicap can move the row, so the list is rebuilt and the player found again
  // by id, not by position.
  FillList();
  SelectById(g_buffer.recordId, false);
  RefreshDependentViews();
}

void Remove() {
  if (!g_list) return;
  const int selected = ListSelectedCount(g_list);
  if (selected == 0) return;
  if (SettingsReadConfirmDeletes() &&
      ShowResMessage(g_list, selected == 1 ? IDS_DELETE_PLAYER : IDS_DELETE_PLAYERS,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  int last = -1;
  // Rows stay in the list during the loop, so the indexes remain valid while records are marked;
  // the refill afterwards removes them from view.
  for (int item = NextSelected(-1); item >= 0; item = NextSelected(item)) {
    last = item;
    const int id = RowId(item);
    // The owner is refused with a message, and the rest of the selection is still handled.
    if (id == OWNER_PLAYER_ID) {
      ShowResMessage(g_list, IDS_CANNOT_DELETE_OWNER, MB_OK | MB_ICONWARNING);
      continue;
    }
    // A read-only database ends the loop after one message instead of one for each row; other
    // failures move on to the next row.
    if (!LcWinMarkRecordDeleted(RECORD_PLAYER, id) && ReportReadOnlyDatabase(g_list)) break;
  }
  FillList();
  SelectByPosition(last);
  RefreshDependentViews();
}

// Flips each selected player separately, so a mixed selection stays mixed. Only the row's image is
// changed, without a refill, which keeps the selection for another toggle.
void ToggleSync() {
  if (!g_list) return;
  for (int item = NextSelected(-1); item >= 0; item = NextSelected(item)) {
    PlayerRecord player{};
    if (!LcWinGetRecordByID(RECORD_PLAYER, &player, RowId(item))) return;
    player.syncFlag = player.syncFlag ? 0 : 1;
    if (!LcWinUpdateRecord(RECORD_PLAYER, &player, 1)) {
      if (ReportReadOnlyDatabase(g_list)) return;
      // The image is left alone when the store failed, so it still shows the stored flag.
      continue;
    }
    LVITEMA row{};
    row.mask = LVIF_IMAGE;
    row.iItem = item;
    row.iImage = SyncImage(player.syncFlag != 0);
    ListView_SetItem(g_list, &row);
    ListView_RedrawItems(g_list, item, item);
  }
}

void Print() {
  // Each row's player is read again when its turn comes; one that cannot be read prints nothing.
  PrintListRows(g_main, GetResString(IDS_PRINT_PLAYERS), g_list, [](int item) {
    PlayerRecord player{};
    if (LcWinGetRecordByID(RECORD_PLAYER, &player, RowId(item))) PrintPlayer(player);
  });
}

void Sort(int column) {
  if (!g_list || column < 0 || column >= COLUMN_COUNT) return;
  // The sort state must change before SortRows, because CompareRows takes column and direction
  // from it.
  g_sort.Click(column);
  SortRows();
}

int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() { return ListItemCount(g_list); }
HWND List() { return g_list; }
int NextSelectedId(int after, int* recordId) { return ListNextSelected(g_list, after, recordId); }
}  // namespace

// The operations the shell calls for this tab. A double click runs Edit, and a refresh from
// outside is a plain FillList, which clears the selection.
const TabView PlayersTabView = [] {
  TabView view{};
  view.create = Create;
  view.destroy = Destroy;
  view.show = Show;
  view.hide = Hide;
  view.layout = Layout;
  view.refresh = FillList;
  view.add = Add;
  view.edit = Edit;
  view.remove = Remove;
  view.toggleSync = ToggleSync;
  view.print = Print;
  view.sort = Sort;
  view.selectedCount = SelectedCount;
  view.itemCount = ItemCount;
  view.doubleClick = Edit;
  view.list = List;
  view.dpiChanged = [](UINT fromDpi, UINT toDpi) { RecordListDpiChanged(g_list, fromDpi, toDpi); };
  view.nextSelected = NextSelectedId;
  return view;
}();

// Also used outside the tab with another owner window. FillList returns at once when there is no
// list, so the add does not depend on the view being created. The new row is not selected; the
// caller gets the id instead.
int PlayersAddPlayer(HWND owner) {
  const int id = AddPlayerRecord(owner ? owner : g_main, &g_buffer);
  if (!id) return 0;
  FillList();
  StatsViewRefresh();
  return id;
}

// Rounds view: the rounds list above the round panel. The list is an owner-data list
// over the view's rows (read once per fill): ten thousand rounds are one item count,
// and selecting them all is one change notification. The list holds no ids of its own:
// RoundsRowId gives a row's round.
#include "rounds_view.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "shell/app_state.h"
#include "shell/database_open.h"
#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "core/column_sort.h"
#include "kit/dialog_dpi.h"
#include "kit/list_pane.h"
#include "pvdata_batch.h"
#include "pvdata_query.h"
#include "shell/tab_view.h"
#include "kit/message_box.h"
#include "print/print_job.h"
#include "print/print_rows.h"
#include "kit/record_list.h"
#include "kit/res_text.h"
#include "kit/row_images.h"
#include "range_selection.h"
#include "resources/resource.h"
#include "round_editor.h"
#include "round_rows.h"
#include "scorecard/round_panel.h"
#include "kit/splitter.h"
#include "stats/stats_view.h"

namespace {
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40, LVCFMT_RIGHT}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];
constexpr int DEFAULT_SPLIT = 333;
// Beyond this many rows the list changes them with its drawing off, or anew.
constexpr size_t MANY_ROWS = 64;

HWND g_list, g_panel;
WNDPROC g_listProc;        // the list control's own procedure
int g_split = DEFAULT_SPLIT;
ColumnSort g_sort{ROUND_COL_DATE, 1};
std::vector<RoundRow> g_rows;
std::vector<int> g_order;  // list position -> index into g_rows
RoundRecord g_buffer;      // the editors' round
bool g_quiet;              // selection changes the view makes itself reach no one
bool g_redrawOff;          // the list's drawing is off
bool g_fillOrder;          // g_order is the one a fill makes (ties in the rows' order)
bool g_fillWaits;          // made, not yet filled: the first fill waits to be shown or read
unsigned g_rowsRead;       // the library's change count when the rows were read
int g_panelRound = -1;     // round the panel shows (0 none, -1 not known)
RoundEditorFunction g_editor = RoundEditorDialog;

const RoundRow* RowAt(int item) {
  if (item < 0 || item >= static_cast<int>(g_order.size())) return nullptr;
  return &g_rows[static_cast<size_t>(g_order[static_cast<size_t>(item)])];
}

// The round id a list row holds; 0 when there is no such row.
int IdAt(int item) {
  const RoundRow* row = RowAt(item);
  return row ? row->recordId : 0;
}

int RowCount() { return static_cast<int>(g_order.size()); }

void ShowInPanel(int roundId, int courseId) {
  ShowRoundInPanel(g_panel, roundId, courseId);
  g_panelRound = roundId;
}

// Selection changes made by the view itself (refill, sort) reach no one; the bars are
// brought up to date once afterwards.
class QuietSelection {
 public:
  QuietSelection() : was_(g_quiet) { g_quiet = true; }
  ~QuietSelection() {
    g_quiet = was_;
    if (!was_) ViewStateChanged();
  }
  QuietSelection(const QuietSelection&) = delete;
  QuietSelection& operator=(const QuietSelection&) = delete;

 private:
  bool was_;
};

std::vector<int> SelectedItems() {
  std::vector<int> items;
  if (!g_list) return items;
  for (int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(g_list, item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}

void IdentityOrder() {
  g_order.resize(g_rows.size());
  for (size_t i = 0; i < g_order.size(); ++i) g_order[i] = static_cast<int>(i);
}

// Puts the rows into the list as a fill leaves it: sorted from the library's order (the
// rows are kept in it) by the sort state, no row selected, none focused.
void ShowRows() {
  QuietSelection quiet;
  // Deleting the rows drops their selection without a notification per row.
  CallWindowProcA(g_listProc, g_list, LVM_DELETEALLITEMS, 0, 0);
  IdentityOrder();
  SortRoundRows(g_rows, g_order, g_sort.column, g_sort.direction);
  g_fillOrder = true;
  ListView_SetItemCountEx(g_list, RowCount(), 0);
  InvalidateRect(g_list, nullptr, TRUE);
}

// The same after a few rows changed, without the cost of a whole new list: under Wine a
// repaint of every row in view is most of an edit's time. The few selected rows are
// unselected one by one, the focus and the anchor dropped, and only the rows in view
// that now show another round (shownBefore: the ids shown from the top row before), or
// a changed one, are repainted. The list keeps its scroll position. ordered: the order
// is already the one a fill would make.
void ShowChangedRows(const std::vector<int>& changedIds, int top, const std::vector<int>& shownBefore,
                     bool ordered) {
  const std::vector<int> selected = SelectedItems();
  if (selected.size() > MANY_ROWS) {
    ShowRows();
    return;
  }
  QuietSelection quiet;
  for (int item : selected) ListView_SetItemState(g_list, item, 0, LVIS_SELECTED);
  const int focused = ListView_GetNextItem(g_list, -1, LVNI_FOCUSED);
  if (focused >= 0) ListView_SetItemState(g_list, focused, 0, LVIS_FOCUSED);
  ListView_SetSelectionMark(g_list, -1);
  const int before = ListView_GetItemCount(g_list);
  if (!ordered) {
    IdentityOrder();
    SortRoundRows(g_rows, g_order, g_sort.column, g_sort.direction);
  }
  g_fillOrder = true;
  // Rows beyond the shorter of the two counts are repainted by the list itself.
  if (RowCount() != before)
    ListView_SetItemCountEx(g_list, RowCount(), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  for (int item = top; item < top + static_cast<int>(shownBefore.size()) && item < RowCount(); ++item) {
    const int id = IdAt(item);
    if (id != shownBefore[static_cast<size_t>(item - top)] ||
        std::find(changedIds.begin(), changedIds.end(), id) != changedIds.end())
      ListView_RedrawItems(g_list, item, item);
  }
}

void Fill() {
  if (!g_list) return;
  g_fillWaits = false;
  const size_t before = g_rows.size();
  g_rows.clear();
  g_rowsRead = PvDataChangeCount();
  g_rows = ReadAllRoundRows(before + before / 8);
  ShowRows();
}

// After the view stored or deleted rounds: only their rows are read again, added (in the
// library's order, by id) or dropped, and the list is shown as a fill would show it. A
// few rows are taken out of the order and put back in their places, when the order is
// the one a fill makes; otherwise the order is made again.
void FillChanged(const std::vector<int>& ids) {
  if (!g_list) return;
  const int top = ListView_GetTopIndex(g_list);
  std::vector<int> shownBefore;
  for (int item = top; item <= top + ListView_GetCountPerPage(g_list) && item < RowCount(); ++item)
    shownBefore.push_back(IdAt(item));
  const bool inPlace = g_fillOrder && ids.size() <= MANY_ROWS;
  // Rows read from the library are in ascending id; one not found so is looked for from
  // one end to the other.
  const auto find = [](int id) {
    const auto at = std::lower_bound(g_rows.begin(), g_rows.end(), id,
                                     [](const RoundRow& row, int value) { return row.recordId < value; });
    if (at != g_rows.end() && at->recordId == id) return at;
    return std::find_if(g_rows.begin(), g_rows.end(), [id](const RoundRow& row) { return row.recordId == id; });
  };
  std::vector<char> gone(g_rows.size(), 0), out(g_rows.size(), 0);
  std::vector<RoundRow> added;
  RoundRowReader reader;
  RoundRecord round{};
  for (int id : ids) {
    const bool readable = LcWinGetRecordByID(RECORD_ROUND, &round, id) != 0;
    const auto at = find(id);
    if (at == g_rows.end()) {
      if (readable) added.push_back(reader.Read(round));
      continue;
    }
    const auto index = static_cast<size_t>(at - g_rows.begin());
    out[index] = 1;
    if (readable) {
      *at = reader.Read(round);
    } else {
      gone[index] = 1;
    }
  }
  // Each row's index after the drops and the additions, for the order kept in place.
  std::vector<int> moved(g_rows.size(), -1);
  size_t kept = 0;
  for (size_t i = 0; i < g_rows.size(); ++i) {
    if (gone[i]) continue;
    moved[i] = static_cast<int>(kept);
    g_rows[kept++] = g_rows[i];
  }
  g_rows.resize(kept);
  for (RoundRow& row : added) {
    const int id = row.recordId;
    const auto at = std::find_if(g_rows.begin(), g_rows.end(), [id](const RoundRow& r) { return r.recordId > id; });
    const int index = static_cast<int>(at - g_rows.begin());
    for (int& m : moved)
      if (m >= index) ++m;
    g_rows.insert(at, std::move(row));
  }
  if (inPlace) {
    size_t left = 0;
    for (int row : g_order)
      if (!out[static_cast<size_t>(row)]) g_order[left++] = moved[static_cast<size_t>(row)];
    g_order.resize(left);
    for (int id : ids) {
      const auto at = find(id);
      if (at != g_rows.end())
        InsertRoundRow(g_rows, g_order, static_cast<int>(at - g_rows.begin()), g_sort.column, g_sort.direction);
    }
  }
  ShowChangedRows(ids, top, shownBefore, inPlace);
}

void SelectItem(int item) {
  if (item < 0 || item >= ListView_GetItemCount(g_list)) return;
  ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  ListView_EnsureVisible(g_list, item, FALSE);
}

void SelectById(int id) {
  for (size_t item = 0; item < g_order.size(); ++item) {
    if (id == -1 || g_rows[static_cast<size_t>(g_order[item])].recordId == id) {
      SelectItem(static_cast<int>(item));
      return;
    }
  }
}

void SelectionChanged() {
  if (!g_list) return;
  if (ListView_GetSelectedCount(g_list) == 1) {
    const int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED);
    RoundRecord round{};
    if (LcWinGetRecordByID(RECORD_ROUND, &round, IdAt(item))) ShowInPanel(round.recordId, round.courseId);
    return;
  }
  if (g_panelRound != 0) ShowInPanel(0, 0);  // already empty: nothing to redo
}

// The texts and image of a row, asked for by the list.
void DisplayInfo(NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  const RoundRow* row = RowAt(item.iItem);
  if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    const bool column = row && item.iSubItem >= 0 && item.iSubItem < ROUND_COL_COUNT;
    CopyText(item.pszText, static_cast<size_t>(item.cchTextMax),
             column ? RoundText(row->text[static_cast<size_t>(item.iSubItem)]) : std::string_view());
  }
  if (item.mask & LVIF_IMAGE)
    item.iImage = item.iSubItem == 0 ? SyncImage(row && row->synced) : I_IMAGENONE;
}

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
        ViewStateChanged();
        SelectionChanged();
      }
      *result = 0;
      return 1;
    default: return 0;
  }
}

// Wine's list view changes the state of a range of rows one row at a time and repaints
// each row it touches, a server round trip each: a shift-click over many rows, or a
// click that unselects them, is one repaint of the list with the drawing off around it
// (a repaint of every row in view that a click on one row does not need).
bool ChangesManyRows(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // Asked of the list's own procedure: a message sent to the list would come back here.
  const auto ask = [list](UINT query, WPARAM w = 0, LPARAM l = 0) {
    return static_cast<size_t>(CallWindowProcA(g_listProc, list, query, w, l));
  };
  const auto many = [&ask](size_t rows) { return ask(LVM_GETITEMCOUNT) > rows; };
  const auto manySelected = [&ask] { return ask(LVM_GETSELECTEDCOUNT) > MANY_ROWS; };
  const auto onSelectedRow = [&ask, lParam] {
    LVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const auto item = static_cast<int>(ask(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return item >= 0 && ask(LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED) != 0;
  };
  switch (message) {
    case WM_LBUTTONDOWN:
      // A shift-click selects a range; a plain click unselects every other row, on a
      // selected row only when the button comes up (they stay selected for a drag).
      if ((wParam & MK_SHIFT) && many(MANY_ROWS)) return true;
      return !(wParam & (MK_SHIFT | MK_CONTROL)) && manySelected() && !onSelectedRow();
    case WM_LBUTTONUP:
      // After a shift-click the list changes nothing.
      return !(wParam & (MK_SHIFT | MK_CONTROL)) && manySelected();
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
        case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_SPACE:
          return (GetKeyState(VK_SHIFT) < 0 && many(MANY_ROWS)) || manySelected();
        default: return false;  // other keys may open an editor: the list must paint
      }
    case LVM_SETITEMSTATE: return static_cast<int>(wParam) == -1 && many(MANY_ROWS);
    default: return false;
  }
}

// The owner-data list keeps no rows of its own: a row taken out of the list from outside
// leaves the view's rows too.
LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LVM_DELETEITEM:
      if (static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < RowCount())
        g_order.erase(g_order.begin() + static_cast<int>(wParam));
      g_fillOrder = false;
      break;
    case LVM_DELETEALLITEMS:
      g_rows.clear();
      g_order.clear();
      break;
    case WM_SETREDRAW: g_redrawOff = wParam == FALSE; break;
    default:
      if (!g_redrawOff && ChangesManyRows(list, message, wParam, lParam)) {
        g_redrawOff = true;
        CallWindowProcA(g_listProc, list, WM_SETREDRAW, FALSE, 0);
        const LRESULT result = ForwardShiftRange(g_listProc, list, message, wParam, lParam, g_quiet);
        CallWindowProcA(g_listProc, list, WM_SETREDRAW, TRUE, 0);  // repaints the list
        g_redrawOff = false;
        return result;
      }
      return ForwardShiftRange(g_listProc, list, message, wParam, lParam, g_quiet);
  }
  return CallWindowProcA(g_listProc, list, message, wParam, lParam);
}

// --- the TabView operations -----------------------------------------------------
int Create(HINSTANCE instance, HWND mainWindow) {
  g_list = CreateRecordList(mainWindow, LIST_ROUNDS, COLUMNS, COLUMN_COUNT, LVS_OWNERDATA);
  CreateRoundPanel(instance, mainWindow, &g_panel);
  if (!g_list || !g_panel) return 0;
  g_listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(g_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc)));
  // The sort state is not kept between runs of the view.
  g_sort = ColumnSort{ROUND_COL_DATE, 1};
  ShowInPanel(0, 0);
  // Read when first shown: at start-up that is after the window is made and laid out,
  // and not at all while another tab is restored.
  g_fillWaits = true;
  g_split = ReadSplitSetting(SETTING_ROUND_SPLIT, DEFAULT_SPLIT);
  return 1;
}

void Destroy() {
  if (g_list) {
    StoreRecordListWidths(g_list, LIST_ROUNDS, COLUMN_COUNT);
    DestroyWindow(g_list);
  }
  if (g_panel) DestroyWindow(g_panel);
  g_list = g_panel = nullptr;
  g_fillWaits = false;
  g_rows.clear();
  g_order.clear();
}

// The first fill, when the list is shown or read before it was filled.
void FillIfWaiting() {
  if (g_fillWaits) Fill();
}

void Show() {
  FillIfWaiting();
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

void NewSplit(int perMille) { g_split = ClampSplitPerMille(perMille); }

void DpiChanged(UINT fromDpi, UINT toDpi) {
  RecordListDpiChanged(g_list, fromDpi, toDpi);
  RescaleChildDialog(g_panel, fromDpi, toDpi);
}

// Runs the editor until the round is stored or the user cancels. When the library
// refuses it, the user is told and the editor opens again on what he entered.
int EditAndStore(bool adding) {
  HWND owner = MainWindow();
  int addMode = adding ? 1 : 0;
  while (g_editor(owner, &g_buffer, addMode)) {
    const int stored = adding ? LcWinNewRecord(RECORD_ROUND, &g_buffer)
                              : LcWinUpdateRecord(RECORD_ROUND, &g_buffer, 1);
    if (stored) return 1;
    if (!ReportReadOnlyDatabase(owner))
      ShowResMessage(owner, adding ? IDS_ROUND_NOT_ADDED : IDS_ROUND_NOT_UPDATED,
                     MB_OK | MB_ICONWARNING);
    addMode = 0;  // keep the buffer as entered
  }
  return 0;
}

void AfterStore(int id) {
  FillChanged({id});
  SelectById(id);
  StatsViewRefresh();
}

void Add() {
  if (EditAndStore(true)) AfterStore(g_buffer.recordId);
}

void Edit() {
  if (!g_list) return;
  const int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED);
  if (item < 0) return;
  if (!LcWinGetRecordByID(RECORD_ROUND, &g_buffer, IdAt(item))) return;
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
  // One transaction for them all: a durable write per round would take seconds.
  std::vector<int> ids;
  ids.reserve(items.size());
  for (int item : items) ids.push_back(IdAt(item));
  const bool batch = PvDataBeginBatch() != 0;
  if (!batch && ReportReadOnlyDatabase(g_list)) return;
  for (int id : ids) LcWinMarkRecordDeleted(RECORD_ROUND, id);
  if (batch && !PvDataCommitBatch()) ShowResMessage(g_list, IDS_ROUNDS_NOT_DELETED, MB_OK | MB_ICONWARNING);
  FillChanged(ids);
  int position = items.back();
  if (position >= ListView_GetItemCount(g_list)) --position;
  SelectItem(position);
  SelectionChanged();
  StatsViewRefresh();
}

void ToggleSync() {
  RoundRecord round{};
  for (int item : SelectedItems()) {
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, IdAt(item))) return;
    round.syncFlag = round.syncFlag ? 0 : 1;
    if (!LcWinUpdateRecord(RECORD_ROUND, &round, 1)) {
      if (ReportReadOnlyDatabase(g_list)) return;
      continue;
    }
    g_rows[static_cast<size_t>(g_order[static_cast<size_t>(item)])].synced = round.syncFlag != 0;
    RECT icon{};
    icon.left = LVIR_ICON;
    if (SendMessageA(g_list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&icon)))
      InvalidateRect(g_list, &icon, TRUE);
  }
}

void Print() {
  RoundRecord round{};
  PrintListRows(MainWindow(), GetResString(IDS_PRINT_ROUNDS), g_list, [&](int item) {
    if (LcWinGetRecordByID(RECORD_ROUND, &round, IdAt(item))) PrintRound(round);
  });
}

void Sort(int column) {
  if (!g_list || column < 0 || column >= ROUND_COL_COUNT) return;
  g_sort.Click(column);
  // The selection and the focus belong to the rounds, not to the positions.
  QuietSelection quiet;
  const std::vector<int> items = SelectedItems();
  const int focusedItem = ListView_GetNextItem(g_list, -1, LVNI_FOCUSED);
  const int focusedRow = RowAt(focusedItem) ? g_order[static_cast<size_t>(focusedItem)] : -1;
  const bool all = !items.empty() && static_cast<int>(items.size()) == RowCount();
  std::vector<char> selected(g_rows.size(), 0);
  for (int item : items)
    if (RowAt(item)) selected[static_cast<size_t>(g_order[static_cast<size_t>(item)])] = 1;
  SendMessageA(g_list, WM_SETREDRAW, FALSE, 0);
  if (!items.empty() && !all) ListView_SetItemState(g_list, -1, 0, LVIS_SELECTED);
  // The rows' rounds are read again only when the records may have changed since.
  if (PvDataChangeCount() != g_rowsRead) {
    g_rowsRead = PvDataChangeCount();
    RecheckRoundRows(g_rows);
  }
  SortRoundRows(g_rows, g_order, g_sort.column, g_sort.direction);
  g_fillOrder = false;  // ties keep the order of the last sort
  if (!all) {
    for (int item = 0; item < RowCount(); ++item)
      if (selected[static_cast<size_t>(g_order[static_cast<size_t>(item)])])
        ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  }
  if (focusedRow >= 0) {
    const auto at = std::find(g_order.begin(), g_order.end(), focusedRow);
    ListView_SetItemState(g_list, static_cast<int>(at - g_order.begin()), LVIS_FOCUSED, LVIS_FOCUSED);
  }
  SendMessageA(g_list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(g_list, nullptr, TRUE);
}

int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() {
  FillIfWaiting();
  return ListItemCount(g_list);
}
HWND List() {
  FillIfWaiting();
  return g_list;
}
HWND CommandWindow() { return g_panel; }

TabView Operations() {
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
  view.nextSelected = RoundsNextSelected;
  view.commandWindow = CommandWindow;
  view.newSplit = NewSplit;
  view.ownNotify = OwnNotify;
  view.dpiChanged = DpiChanged;
  return view;
}
}  // namespace

const TabView RoundsTabView = Operations();

int RoundsNextSelected(int after, int* recordId) {
  if (recordId) *recordId = 0;
  if (!g_list) return -1;
  FillIfWaiting();
  const int item = ListView_GetNextItem(g_list, after, LVNI_SELECTED);
  if (item < 0) return -1;
  if (recordId) *recordId = IdAt(item);
  return item;
}

int RoundsRowId(int row) {
  FillIfWaiting();
  return IdAt(row);
}

RoundEditorFunction SetRoundsViewEditor(RoundEditorFunction editor) {
  const RoundEditorFunction previous = g_editor;
  g_editor = editor ? editor : RoundEditorDialog;
  return previous;
}

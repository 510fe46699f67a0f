// Rounds view: the rounds list above the round panel. The rows' texts live in the
// view's rows (read once per fill) and reach the list through display callbacks; each
// list row holds its round's id.
#include "rounds_view.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <unordered_map>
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
constexpr ListColumn COLUMNS[] = {
    {IDS_DATE, 90}, {IDS_SCORE, 40}, {IDS_COURSE, 200}, {IDS_COL_PLAYERS, 300}};
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];
constexpr int DEFAULT_SPLIT = 333;

HWND g_list, g_panel;
int g_split = DEFAULT_SPLIT;
int g_sortColumn = ROUND_COL_DATE;
int g_sortDirection = 1;
std::vector<RoundRow> g_rows;
std::unordered_map<int32_t, int> g_rowOfId;  // round id -> index into g_rows
RoundRecord g_buffer;      // the editors' round
bool g_quiet;              // inside a refill: its notifications reach no one
int g_panelRound = -1;     // round the panel shows (0 none, -1 not known)
RoundEditorFunction g_editor = RoundEditorDialog;

// The round id a list row holds; 0 when there is no such row.
int IdAt(int item) {
  LVITEMA row{};
  row.mask = LVIF_PARAM;
  row.iItem = item;
  if (!g_list || item < 0 || !ListView_GetItem(g_list, &row)) return 0;
  return static_cast<int>(row.lParam);
}

RoundRow* RowOfId(int id) {
  const auto found = g_rowOfId.find(id);
  return found == g_rowOfId.end() ? nullptr : &g_rows[found->second];
}

void ShowInPanel(int roundId, int courseId) {
  ShowRoundInPanel(g_panel, roundId, courseId);
  g_panelRound = roundId;
}

// The notifications of a refill reach no one; the bars are
// brought up to date once afterwards.
class QuietSelection {
 public:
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

std::vector<int> SelectedItems() {
  std::vector<int> items;
  if (!g_list) return items;
  for (int item = ListView_GetNextItem(g_list, -1, LVNI_SELECTED); item >= 0;
       item = ListView_GetNextItem(g_list, item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}

std::vector<int> SortedOrder() {
  std::vector<int> order(g_rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  SortRoundRows(g_rows, order, g_sortColumn, g_sortDirection);
  return order;
}

void InsertRow(int item, const RoundRow& row) {
  LVITEMA entry{};
  entry.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  entry.iItem = item;
  entry.pszText = LPSTR_TEXTCALLBACKA;
  entry.iImage = I_IMAGECALLBACK;
  entry.lParam = row.recordId;
  const int at = static_cast<int>(SendMessageA(g_list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&entry)));
  if (at < 0) return;
  for (int column = 1; column < ROUND_COL_COUNT; ++column) {
    LVITEMA text{};
    text.iSubItem = column;
    text.pszText = LPSTR_TEXTCALLBACKA;
    SendMessageA(g_list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&text));
  }
}

void Fill() {
  if (!g_list) return;
  QuietSelection quiet;
  SendMessageA(g_list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(g_list);
  g_rows = ReadAllRoundRows();
  g_rowOfId.clear();
  g_rowOfId.reserve(g_rows.size());
  for (size_t i = 0; i < g_rows.size(); ++i) g_rowOfId.emplace(g_rows[i].recordId, static_cast<int>(i));
  const std::vector<int> order = SortedOrder();
  ListView_SetItemCount(g_list, static_cast<int>(order.size()));
  for (size_t item = 0; item < order.size(); ++item) InsertRow(static_cast<int>(item), g_rows[order[item]]);
  SendMessageA(g_list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(g_list, nullptr, TRUE);
}

// Rank of each round in the new order; rows the view did not put there go last.
int CALLBACK CompareRanks(LPARAM a, LPARAM b, LPARAM ranks) {
  const auto& rank = *reinterpret_cast<const std::unordered_map<int32_t, int>*>(ranks);
  const auto ra = rank.find(static_cast<int32_t>(a)), rb = rank.find(static_cast<int32_t>(b));
  const int x = ra == rank.end() ? INT32_MAX : ra->second;
  const int y = rb == rank.end() ? INT32_MAX : rb->second;
  return x < y ? -1 : x > y ? 1 : 0;
}

void SelectItem(int item) {
  if (item < 0 || item >= ListView_GetItemCount(g_list)) return;
  ListView_SetItemState(g_list, item, LVIS_SELECTED, LVIS_SELECTED);
  ListView_EnsureVisible(g_list, item, FALSE);
}

void SelectById(int id) {
  for (int item = 0; item < ListView_GetItemCount(g_list); ++item) {
    if (id == -1 || IdAt(item) == id) {
      SelectItem(item);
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

// The texts, image and data of a row, asked for by the list.
void DisplayInfo(NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  // The row's own id, as the list hands it over (or as the row holds it).
  const int id = item.lParam ? static_cast<int>(item.lParam) : IdAt(item.iItem);
  const RoundRow* row = RowOfId(id);
  if (item.mask & LVIF_TEXT) {
    if (item.pszText && item.cchTextMax > 0) {
      const bool column = row && item.iSubItem >= 0 && item.iSubItem < ROUND_COL_COUNT;
      CopyText(item.pszText, static_cast<size_t>(item.cchTextMax),
               column ? std::string_view(row->text[item.iSubItem]) : std::string_view());
    }
  }
  if (item.mask & LVIF_IMAGE) item.iImage = (row && row->synced && item.iSubItem == 0) ? 0 : I_IMAGENONE;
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
    case LVN_INSERTITEM:
      if (!g_quiet) return 0;
      *result = 0;
      return 1;
    case LVN_DELETEALLITEMS:
      *result = TRUE;  // no notification per row
      return 1;
    default: return 0;
  }
}

// --- the TabView operations -----------------------------------------------------
int Create(HINSTANCE instance, HWND mainWindow) {
  g_list = CreateRecordList(mainWindow, LIST_ROUNDS, COLUMNS, COLUMN_COUNT);
  CreateRoundPanel(instance, mainWindow, &g_panel);
  if (!g_list || !g_panel) return 0;
  // The sort state is not kept between runs of the view.
  g_sortColumn = ROUND_COL_DATE;
  g_sortDirection = 1;
  ShowInPanel(0, 0);
  Fill();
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
  g_rows.clear();
  g_rowOfId.clear();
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

void NewSplit(int perMille) { g_split = ClampSplitPerMille(perMille); }

// Runs the editor until the round is stored or the user cancels. When the library
// refuses it, the user is told and the editor opens again on what he entered.
int EditAndStore(bool adding) {
  HWND owner = MainWindow();
  int addMode = adding ? 1 : 0;
  while (g_editor(owner, &g_buffer, addMode)) {
    const int stored = adding ? LcWinNewRecord(RECORD_ROUND, &g_buffer)
                              : LcWinUpdateRecord(RECORD_ROUND, &g_buffer, 1);
    if (stored) return 1;
    ShowResMessage(owner, adding ? IDS_ROUND_NOT_ADDED : IDS_ROUND_NOT_UPDATED,
                   MB_OK | MB_ICONWARNING);
    addMode = 0;  // keep the buffer as entered
  }
  return 0;
}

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
  for (int item : items) LcWinMarkRecordDeleted(RECORD_ROUND, IdAt(item));
  Fill();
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
    if (!LcWinUpdateRecord(RECORD_ROUND, &round, 1)) continue;
    if (RoundRow* row = RowOfId(round.recordId)) row->synced = round.syncFlag != 0;
    RECT icon{};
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
  const auto print = [&](int item) {
    if (LcWinGetRecordByID(RECORD_ROUND, &round, IdAt(item))) PrintRound(round);
  };
  if (selectionOnly) {
    for (int item : items) print(item);
  } else {
    for (int item = 0; item < ListView_GetItemCount(g_list); ++item) print(item);
  }
  EndPrintJob();
}

void Sort(int column) {
  if (!g_list || column < 0 || column >= ROUND_COL_COUNT) return;
  if (column == g_sortColumn)
    g_sortDirection = -g_sortDirection;
  else
    g_sortColumn = column;  // the direction stays as it was
  RecheckRoundRows(g_rows);
  const std::vector<int> order = SortedOrder();
  std::unordered_map<int32_t, int> ranks;
  ranks.reserve(order.size());
  for (size_t i = 0; i < order.size(); ++i) ranks.emplace(g_rows[order[i]].recordId, static_cast<int>(i));
  // The list moves the rows with their selection and focus.
  ListView_SortItems(g_list, CompareRanks, reinterpret_cast<LPARAM>(&ranks));
}

int SelectedCount() { return ListSelectedCount(g_list); }
int ItemCount() { return ListItemCount(g_list); }
HWND List() { return g_list; }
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
  view.commandWindow = CommandWindow;
  view.newSplit = NewSplit;
  view.ownNotify = OwnNotify;
  return view;
}
}  // namespace

const TabView RoundsTabView = Operations();

int RoundsNextSelected(int after, int* recordId) {
  if (recordId) *recordId = 0;
  if (!g_list) return -1;
  const int item = ListView_GetNextItem(g_list, after, LVNI_SELECTED);
  if (item < 0) return -1;
  if (recordId) *recordId = IdAt(item);
  return item;
}

RoundEditorFunction SetRoundsViewEditor(RoundEditorFunction editor) {
  const RoundEditorFunction previous = g_editor;
  g_editor = editor ? editor : RoundEditorDialog;
  return previous;
}

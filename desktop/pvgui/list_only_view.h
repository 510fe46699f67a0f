// A view that is one record list filling the tab's display area: the shape the Rounds,
// Courses and Players views have until their own panes and commands are built.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "list_pane.h"
#include "record_list.h"
#include "tab_view.h"

template <ListKind Kind, const ListColumn* Columns, int Count>
struct ListOnlyView {
  static inline HWND list = nullptr;

  static int Create(HINSTANCE, HWND mainWindow) {
    list = CreateRecordList(mainWindow, Kind, Columns, Count);
    return list != nullptr;
  }
  static void Destroy() {
    if (!list) return;
    StoreRecordListWidths(list, Kind, Count);
    DestroyWindow(list);
    list = nullptr;
  }
  static void Show() { ShowListPane(list); }
  static void Hide() {
    if (list) ShowWindow(list, SW_HIDE);
  }
  static void Layout(int left, int top, int right, int bottom, int header) {
    LayoutListPane(list, left, top, right, bottom, header);
  }
  static void Refresh() {
    if (list) ListView_DeleteAllItems(list);
  }
  static int SelectedCount() { return ListSelectedCount(list); }
  static int ItemCount() { return ListItemCount(list); }
  static HWND List() { return list; }

  static TabView Operations() {
    TabView view{};
    view.create = Create;
    view.destroy = Destroy;
    view.show = Show;
    view.hide = Hide;
    view.layout = Layout;
    view.refresh = Refresh;
    view.selectedCount = SelectedCount;
    view.itemCount = ItemCount;
    view.list = List;
    return view;
  }
};

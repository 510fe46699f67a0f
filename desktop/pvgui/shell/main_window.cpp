/*
 * Runs the main window: builds its toolbar, status bar and tab control, lays them out, and passes
 * commands and notifications to the tab views through the function pointers in TabView.
 * CreateMainWindow reads the stored settings, creates the children, selects a tab and only then
 * shows the window; from there MainWindowProc drives the rest. A change of size, dpi, bar or
 * divider ends in LayoutMainWindow, which gives the space between the bars to LayoutTabArea. The
 * shared handle g_main is set once creation succeeds and cleared at WM_NCDESTROY, and functions
 * that may run outside that span test it first.
 */
#include "main_window.h"

#include <commctrl.h>

#include <array>

#include "about_box.h"
#include "app_state.h"
#include "courses/course_import.h"
#include "database_open.h"
#include "extensions/extension_hooks.h"
#include "file_commands.h"
#include "handheld_install.h"
#include "help.h"
#include "keyboard.h"
#include "lcreg.h"
#include "lcwin.h"
#include "menus.h"
#include "open_problem.h"
#include "kit/message_box.h"
#include "options_sheet.h"
#include "players/handicap_record_dialog.h"
#include "rounds/settle_up_dialog.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "shutdown.h"
#include "kit/dpi_scale.h"
#include "kit/splitter.h"
#include "kit/ui_font.h"
#include "main_window_split.h"
#include "status_bar.h"
#include "toolbar.h"
#include "window_place.h"

namespace {
HWND g_main;
// The control that had the focus when the window was last deactivated. It may have been destroyed
// or hidden since, so WM_ACTIVATE checks it before giving the focus back.
HWND g_lastFocus;

// Indexed by tab number: CreateTabArea inserts title i at position i, so the order here must match
// the TAB_ constants.
constexpr std::array<UINT, TAB_COUNT> TAB_TITLES = {IDS_TAB_ROUNDS, IDS_TAB_STATISTICS,
                                                    IDS_TAB_COURSES, IDS_TAB_PLAYERS};

// The tabs read like the menus: the system's message font at the window's dpi, made
// once per dpi and kept for the life of the process.
HFONT TabFont() { return WindowMessageFont(g_main); }

// A new screen dpi: every font, picture and pixel size follows, then the window takes
// the size the system suggests, which lays it out again.
void OnDpiChanged(HWND window, UINT dpi, const RECT* suggested) {
  // Read before SetWindowDpi replaces it, because the views' dpiChanged takes both the old and the
  // new value, for example 96 and 144. TabFont goes by the window too, so it must also come after
  // SetWindowDpi.
  const UINT before = WindowDpi(window);
  SetWindowDpi(window, dpi);
  if (HWND tabs = TabControl()) SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(TabFont()), FALSE);
  SetToolbarDpi(dpi);
  SetStatusBarDpi(dpi);
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    if (const TabView* view = TabViewAt(tab); view->dpiChanged) view->dpiChanged(before, dpi);
  if (suggested)
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // SetWindowPos brings a WM_SIZE only when the size really changes, so the layout is also done
  // here for a missing or unchanged rectangle.
  LayoutMainWindow();
  InvalidateRect(window, nullptr, TRUE);
}

int CreateTabArea(HINSTANCE instance) {
  // Clipping its siblings keeps the tab control from painting over the visible view.
  HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                              g_main, reinterpret_cast<HMENU>(TAB_CONTROL_ID), instance, nullptr);
  if (!tabs) return 0;
  SetTabControl(tabs);
  for (int i = 0; i < TAB_COUNT; ++i) {
    std::array<char, 32> title;
    LoadResText(TAB_TITLES[i], title.data(), static_cast<int>(title.size()));
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    // The tab control keeps its own copy of the text, so the title buffer may go out of scope
    // after each insertion.
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(TabFont()), FALSE);
  for (int tab = 0; tab < TAB_COUNT; ++tab) TabViewAt(tab)->create(instance, g_main);
  // No view is shown yet: the restored tab's view is shown (and loads) once laid out.
  SendMessageA(tabs, TCM_SETCURSEL, TAB_ROUNDS, 0);
  return 1;
}

// After the tab control's selection changed: its view, menu, count and buttons.
void ShowSelectedTab() {
  ShowCurrentView();
  MergeTabMenu(g_main);
  UpdateStatusText();
  UpdateToolbarButtons();
}

// A view leaves an operation null when it has none; the command then does nothing.
void RouteCommand(void (*operation)()) {
  if (operation) operation();
}

void ForwardCommand(HWND target, WPARAM wParam, LPARAM lParam) {
  if (target) SendMessageA(target, WM_COMMAND, wParam, lParam);
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const TabView* view = CurrentView();
  const UINT id = LOWORD(wParam);
  switch (id) {
    case IDC_FILE_OPEN: OpenDatabaseCommand(window); break;
    case IDOK:  // Enter, as the keyboard handling of the main window passes it on
      // Enter acts as a double click only while the view's list itself has the focus; in another
      // control it is ignored here.
      if (view && view->list && view->list() && GetFocus() == view->list() && view->doubleClick)
        view->doubleClick();
      break;
    // Escape arrives as IDCANCEL from IsDialogMessageA and is swallowed, so it neither closes the
    // window nor reaches the extensions.
    case IDCANCEL: break;
    case IDC_NEXT_PANE:
    case IDC_PREVIOUS_PANE: FocusNextPane(window, id == IDC_PREVIOUS_PANE); break;
    case IDC_NEXT_TAB:
    case IDC_PREVIOUS_TAB:
      if (const int tab = CurrentTab(); tab >= 0 && TabControl()) {
        // Adding TAB_COUNT - 1 steps back without a negative remainder: with four tabs, going back
        // from tab 0 gives (0 + 3) % 4 = 3. TCM_SETCURSEL sends no TCN_SELCHANGE, so
        // ShowSelectedTab has to be called directly.
        SendMessageA(TabControl(), TCM_SETCURSEL, (tab + (id == IDC_NEXT_TAB ? 1 : TAB_COUNT - 1)) % TAB_COUNT, 0);
        ShowSelectedTab();
        SetFocus(TabControl());
      }
      break;
    case IDC_FILE_EXIT: SendMessageA(window, WM_CLOSE, 0, 0); break;
    case IDC_HELP_ABOUT: AboutDialog(window); break;
    case IDC_ADD:
      if (view) RouteCommand(view->add);
      break;
    case IDC_EDIT:
      if (view) RouteCommand(view->edit);
      break;
    case IDC_DELETE:
      if (view) RouteCommand(view->remove);
      break;
    case IDC_FILE_NEW: NewDatabaseCommand(window); break;
    case IDC_FILE_PRINT:
      if (view) RouteCommand(view->print);
      break;
    case IDC_HELP_TOPICS: ShowHelpTopics(window); break;
    case IDC_VIEW_TOOLBAR:
      // The flag is flipped before the layout because LayoutMainWindow reads it to place and show
      // or hide the bar.
      SetToolbarShown(!ToolbarShown());
      InvalidateRect(window, nullptr, TRUE);
      LayoutMainWindow();
      break;
    case IDC_VIEW_STATUSBAR:
      SetStatusBarShown(!StatusBarShown());
      UpdateStatusText();
      LayoutMainWindow();
      break;
    case IDC_VIEW_OPTIONS: OptionsSheet(window); break;
    case IDC_TOGGLE_SYNC:
      if (view) RouteCommand(view->toggleSync);
      break;
    case IDC_FILE_SAVE_AS: SaveDatabaseAsCommand(window); break;
    case IDC_COURSES_IMPORT: ImportCoursesCommand(window); break;
    case IDC_INSTALL_HANDHELD: InstallHandheldCommand(window); break;
    case IDC_COURSES_COPY: CopyCoursesCommand(window, SelectedRecordIds(CoursesTabView)); break;
    case IDC_PLAYERS_HANDICAP_RECORD: {
      const std::vector<int32_t> players = SelectedRecordIds(PlayersTabView);
      // Only the first selected player is used; 0 stands for no selection.
      HandicapRecordCommand(window, players.empty() ? 0 : players.front());
      break;
    }
    case IDC_ROUNDS_SETTLE_UP: SettleUpDialog(window, SelectedRecordIds(RoundsTabView)); break;
    // SplitCommand returns nonzero only after a finished drag has stored a new share, so a
    // cancelled one causes no layout.
    case IDC_VIEW_SPLIT:
      // The Statistics view's divider is its own: its dialog takes the command.
      if (CurrentTab() == TAB_STATISTICS)
        ForwardCommand(StatisticsTabView.commandWindow(), wParam, lParam);
      else
        if (SplitCommand(window)) LayoutMainWindow();
      break;
    case IDC_STATS_CHECK:
    case IDC_STATS_UNCHECK:
    case IDC_STATS_ALL:
    case IDC_STATS_NONE:
    case IDC_STATS_SAVE_WEB:
    case IDC_STATS_TREND:
      ForwardCommand(StatisticsTabView.commandWindow(), wParam, lParam);
      break;
    case IDC_ROUNDS_SAVE_WEB:
      if (RoundsTabView.commandWindow)
        ForwardCommand(RoundsTabView.commandWindow(), wParam, lParam);
      break;
    default:
      // Ids not handled above are offered to the extensions, with the Rounds view's nextSelected
      // whichever tab is current; DefWindowProcA gets only what they decline.
      if (!RunExtensionCommand(window, id, RoundsTabView.nextSelected))
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
      break;
  }
  return 0;
}

LRESULT OnNotify(HWND window, WPARAM wParam, LPARAM lParam) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  // The views are asked in tab order, hidden ones included, and the first whose ownNotify accepts
  // the notification supplies the result. Only unclaimed notifications go on to the current view
  // below.
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    LRESULT result = 0;
    if (const TabView* own = TabViewAt(tab); own->ownNotify && own->ownNotify(header, &result))
      return result;
  }
  const TabView* view = CurrentView();
  switch (header->code) {
    case TCN_SELCHANGE: ShowSelectedTab(); break;
    case TTN_NEEDTEXTA: ToolbarNeedText(reinterpret_cast<NMTTDISPINFOA*>(lParam)); break;
    // A list with the focus receives the key presses itself, so Insert, Delete and F1 come back as
    // this notification instead of WM_KEYDOWN.
    case LVN_KEYDOWN: HandleViewKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey); break;
    case LVN_COLUMNCLICK:
      if (view && view->sort) view->sort(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
      break;
    case LVN_ITEMCHANGED: {
      const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      UpdateStatusText();
      // Moving the selection reports both the row that loses it and the row that gains it. Only
      // the gain runs selectionChanged, while the status text and buttons follow either change.
      if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) && view &&
          view->selectionChanged)
        view->selectionChanged();
      UpdateToolbarButtons();
      break;
    }
    case NM_RCLICK: ShowContextMenu(window); break;
    case NM_DBLCLK:
      if (view) RouteCommand(view->doubleClick);
      break;
    default: return DefWindowProcA(window, WM_NOTIFY, wParam, lParam);
  }
  return 0;
}

// The window's part of the shutdown: its state stored, then the views gone.
void CloseViews() {
  // Must come first: the stored tab index is read through CurrentTab, and DestroyViews takes the
  // tab control away.
  SaveWindowState();
  DestroyViews();
}

void OnReopenDatabase(HWND window) {
  const int opened = OpenDatabaseGuarded(CurrentDatabasePath);
  if (!DatabaseOpened(opened))
    ShowOpenProblem(window, CurrentDatabasePath, opened, IDS_REOPEN_LISTS_EMPTY,
                    MB_OK | MB_ICONWARNING);
  // Done after a failed opening too, so the lists do not go on showing records of the database
  // that was closed.
  RefreshAllViews();
}
}  // namespace

void LayoutMainWindow() {
  // Messages sent while CreateWindowExA is still running arrive before g_main is set, and there is
  // nothing to lay out yet.
  if (!g_main) return;
  HWND status = MainStatusBar();
  HWND toolbar = MainToolbar();
  if (status) MoveWindow(status, 0, 0, 0, 0, TRUE);  // the status bar places itself
  RECT client{};
  GetClientRect(g_main, &client);
  const int width = client.right, height = client.bottom;
  const int toolbarHeight = ToolbarHeight() + ScaleForWindow(g_main, 2);
  // The tab area starts as the whole client height, and only a shown bar takes its part. With a
  // client height of 800, a toolbar of 30 and a status bar of 22, the tabs get 30 to 778.
  int top = 0, bottom = height;
  if (toolbar) {
    MoveWindow(toolbar, 0, 0, width, toolbarHeight, TRUE);
    if (ToolbarShown()) top = toolbarHeight;
    ShowWindow(toolbar, ToolbarShown() ? SW_SHOW : SW_HIDE);
  }
  if (status) {
    if (StatusBarShown()) {
      RECT bar{};
      // Measured after the move above has let the bar size itself. The rectangle is in screen
      // coordinates, so only its height is used.
      GetWindowRect(status, &bar);
      bottom = height - (bar.bottom - bar.top);
    }
    ShowWindow(status, StatusBarShown() ? SW_SHOW : SW_HIDE);
  }
  LayoutTabArea(0, top, width, bottom);
}

void LayoutTabArea(int left, int top, int right, int bottom) {
  HWND tabs = TabControl();
  if (!tabs) return;
  RECT display{left, top, right, bottom};
  // Turns the control's outer rectangle into the area inside its border and below its tab row. If
  // top is 30 and the adjusted top is 54, the views are told of a header of 24.
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  // At the bottom of the z-order the tab control lies behind the views, which are its siblings and
  // must show in front of it.
  SetWindowPos(tabs, HWND_BOTTOM, left, top, right - left, bottom - top, SWP_SHOWWINDOW);
  const int header = display.top - top;
  // Hidden views are laid out as well, so their size is already right when their tab is selected.
  for (int tab = 0; tab < TAB_COUNT; ++tab) TabViewAt(tab)->layout(left, top, right, bottom, header);
}

void SaveWindowState() {
  if (!g_main) return;
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement requires the length to be set beforehand.
  placement.length = sizeof placement;
  if (GetWindowPlacement(g_main, &placement)) {
    // rcNormalPosition is the restored rectangle, so a maximized or minimized window stores the
    // size it would return to. The dpi goes along because the rectangle is in pixels of the
    // current screen.
    SettingsWriteWindowRect(StoredWindowRect(placement.rcNormalPosition, WindowDpi(g_main)));
  }
  SettingsWriteTabIndex(CurrentTab());
  SettingsWriteShowToolbar(ToolbarShown());
  SettingsWriteShowStatus(StatusBarShown());
}

void DestroyViews() {
  HWND tabs = TabControl();
  if (!tabs) return;
  for (int tab = 0; tab < TAB_COUNT; ++tab) TabViewAt(tab)->destroy();
  DestroyWindow(tabs);
  // With the handle cleared, a second call returns at once and LayoutTabArea no longer reaches the
  // destroyed views.
  SetTabControl(nullptr);
}

// Serves both WM_KEYDOWN and the lists' LVN_KEYDOWN. Insert and Delete count as handled even when
// the view has no such operation.
int HandleViewKey(WPARAM key) {
  const TabView* view = CurrentView();
  switch (key) {
    case VK_INSERT:
      if (view) RouteCommand(view->add);
      return 1;
    case VK_DELETE:
      if (view) RouteCommand(view->remove);
      return 1;
    case VK_F1: ShowHelpPage(g_main, HelpPageForTab(CurrentTab())); return 1;
    default: return 0;
  }
}

int RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PINVALE));
  windowClass.hIconSm = static_cast<HICON>(
      LoadImageA(instance, MAKEINTRESOURCEA(IDI_PINVALE), IMAGE_ICON, 16, 16, 0));
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The class supplies the menu, which is why CreateMainWindow passes none.
  windowClass.lpszMenuName = MAKEINTRESOURCEA(IDM_MAIN_MENU);
  windowClass.lpszClassName = MAIN_WINDOW_CLASS;
  return RegisterClassExA(&windowClass) != 0;
}

int CreateMainWindow(HINSTANCE instance, int showCommand) {
  const RECT rect = MainWindowStartRect(SettingsReadWindowRect(), SettingsWindowRectStored() != 0);
  const int32_t tabIndex = SettingsReadTabIndex();
  const int showToolbar = SettingsReadShowToolbar();
  const int showStatus = SettingsReadShowStatus();

  SetAppInstance(instance);
  ArmShutdown();
  LoadSplitCursors(instance);
  InstallDialogHelpKey();

  g_main = CreateWindowExA(0, MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, WS_OVERLAPPEDWINDOW, rect.left,
                           rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                           nullptr, instance, nullptr);
  if (!g_main) return 0;
  SetMainWindow(g_main);

  INITCOMMONCONTROLSEX controls{
      sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
  // Registers the common control classes, which must exist before the toolbar, status bar and tab
  // control are created below.
  InitCommonControlsEx(&controls);

  CreateMainToolbar(g_main, showToolbar);
  CreateMainStatusBar(g_main, showStatus);
  CreateTabArea(instance);
  LayoutMainWindow();  // the first size message came before the children existed
  // A stored index outside the tabs, such as -1 or TAB_COUNT, falls back to the Rounds tab.
  SelectTab(tabIndex >= 0 && tabIndex < TAB_COUNT ? tabIndex : TAB_ROUNDS);

  MergeTabMenu(g_main);
  UpdateToolbarButtons();
  UpdateStatusText();

  // Shown only now, when the children are laid out and a view is selected, so the window does not
  // first appear empty.
  ShowWindow(g_main, showCommand);
  UpdateWindow(g_main);
  return 1;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      // WM_DESTROY comes while the child windows still exist, so the state can still be read from
      // them and the views taken down in order.
      RunShutdown(CloseViews);
      DestroyMainToolbar();
      DestroyMainStatusBar();
      return 0;
    case WM_NCDESTROY:
      // The last message the window gets. The handles are cleared here and not at WM_DESTROY,
      // because code that runs during the destruction still uses them.
      ForgetWindowDpi(window);
      g_main = nullptr;
      SetMainWindow(nullptr);
      g_lastFocus = nullptr;
      break;
    case WM_SIZE: LayoutMainWindow(); return 0;
    case WM_DPICHANGED:
      OnDpiChanged(window, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ACTIVATE:
      // Returning 0 in each case keeps DefWindowProcA from moving the focus to the main window
      // itself, which would undo the choice made here.
      if (LOWORD(wParam) == WA_INACTIVE) {
        g_lastFocus = GetFocus();
      } else if (g_lastFocus && IsWindow(g_lastFocus) && IsWindowVisible(g_lastFocus)) {
        SetFocus(g_lastFocus);
      } else if (const TabView* view = CurrentView(); view && view->list && view->list()) {
        SetFocus(view->list());  // first activation: the keys belong to the visible list
      }
      return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_QUERYENDSESSION: return 1;
    case WM_ENDSESSION:
      // A nonzero wParam means the session really ends, and the process may then be stopped
      // without ever seeing WM_DESTROY. With zero the ending was called off and the program keeps
      // running.
      if (wParam) RunShutdown(CloseViews);
      return 0;
    case WM_SYSCOLORCHANGE:
      // Windows sends this message to top-level windows only, so the controls learn of new colours
      // by having it passed on.
      for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageA(child, WM_SYSCOLORCHANGE, wParam, lParam);
      return 0;
    case WM_SETCURSOR:
      // wParam names the window under the pointer; over a child control the test fails and the
      // child keeps its own cursor.
      if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT &&
          SetMainSplitCursor(window))
        return 0;
      break;
    case WM_LBUTTONDOWN:
      // The casts to short keep negative coordinates: 0xFFFB is -5, not 65531. The call runs the
      // whole drag and returns nonzero only when a new share was stored, so the layout follows the
      // release.
      if (SplitterHitTest(window, POINT{static_cast<short>(LOWORD(lParam)),
                                        static_cast<short>(HIWORD(lParam))}))
        LayoutMainWindow();
      return 0;
    case WM_KEYDOWN:
      if (HandleViewKey(wParam)) return 0;
      break;
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    case WM_NOTIFY: return OnNotify(window, wParam, lParam);
    case WM_INITMENUPOPUP: InitMenuPopup(window, reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_MENUSELECT:
      ShowMenuHelp(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      return 0;
    case UM_CLOSE_DATABASE: LcWinCloseGolfDatabase(); return 0;
    case UM_REOPEN_DATABASE: OnReopenDatabase(window); return 0;
    case UM_VIEW_STATE_CHANGED:
      UpdateStatusText();
      UpdateToolbarButtons();
      return 0;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

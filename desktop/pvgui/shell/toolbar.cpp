/*
 * Creates the main toolbar, fits its pictures to the screen's dpi, and keeps its buttons in step
 * with the selected tab and selection. The window and its image list are separate resources held
 * here, and both are replaced or released in an order that never leaves the control with a
 * destroyed list. As with the status bar, the shown flag is only recorded after creation. Most
 * routines do nothing while there is no toolbar.
 */
#include "toolbar.h"

#include <array>

#include "app_state.h"
#include "bounded_text.h"
#include "kit/art_images.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "tab_view.h"

namespace {
HWND g_toolbar;
HIMAGELIST g_images;  // the buttons' pictures at the toolbar's dpi; the toolbar does not own them
int g_shown = 1;
constexpr COLORREF BUTTON_FACE_KEY = RGB(192, 192, 192);  // drawn as the button face

// A button's first number is its picture's place in the strip, so the strip's order must match.
// The leading separator makes Print the item at index 1, which ToolbarHeight measures.
constexpr std::array<TBBUTTON, 8> BUTTONS = {{
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {0, IDC_FILE_PRINT, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {1, IDC_TOGGLE_SYNC, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {-1, 0, 0, BTNS_SEP, {}, 0, 0},
    {2, IDC_ADD, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {3, IDC_EDIT, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
    {4, IDC_DELETE, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
}};
}  // namespace

HWND CreateMainToolbar(HWND mainWindow, int shown) {
  g_shown = shown ? 1 : 0;
  // The flat style is what toolbars of current programs look like.
  g_toolbar = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, "",
      WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN,
      0, 0, 0, 0, mainWindow, nullptr, AppInstance(), nullptr);
  if (!g_toolbar) return nullptr;
  // Tells the control which TBBUTTON layout is in use; it must be sent before buttons are added.
  SendMessageA(g_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SetToolbarDpi(WindowDpi(mainWindow));
  auto buttons = BUTTONS;  // the control takes a writable array
  SendMessageA(g_toolbar, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  ShowWindow(g_toolbar, g_shown ? SW_SHOW : SW_HIDE);
  return g_toolbar;
}

void SetToolbarDpi(UINT dpi) {
  if (!g_toolbar) return;
  // The strip's pictures are 16 pixels wide (15 high) at 96 dpi.
  HIMAGELIST images = LoadArtImages(IDB_TOOLBAR, 16, dpi, BUTTON_FACE_KEY);
  // On failure the previous pictures and sizes stay in use.
  if (!images) return;
  SendMessageA(g_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  // Destroyed only after the control has been given the new list.
  if (g_images) ImageList_Destroy(g_images);
  g_images = images;
  int width = 0, height = 0;
  // The real size is asked for, since it follows the dpi: 16 by 15 pictures at 96 dpi give buttons
  // of 23 by 22.
  ImageList_GetIconSize(images, &width, &height);
  // The button: the picture and the frame the control draws around it.
  SendMessageA(g_toolbar, TB_SETBUTTONSIZE, 0,
               MAKELONG(width + ScaleToDpi(7, dpi), height + ScaleToDpi(7, dpi)));
  SendMessageA(g_toolbar, TB_AUTOSIZE, 0, 0);
}

void DestroyMainToolbar() {
  if (g_toolbar) DestroyWindow(g_toolbar);
  g_toolbar = nullptr;
  if (g_images) ImageList_Destroy(g_images);
  g_images = nullptr;
}

HWND MainToolbar() { return g_toolbar; }
int ToolbarShown() { return g_shown; }
void SetToolbarShown(int shown) { g_shown = shown ? 1 : 0; }

int ToolbarHeight() {
  if (!g_toolbar) return 0;
  RECT item{};
  // Adding the top once more leaves the same margin below the button as above it: a button from 2
  // to 24 gives a height of 26.
  if (SendMessageA(g_toolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)))
    return item.bottom + item.top;
  // Without a measurable item the button size serves, its height being in the high word.
  return HIWORD(SendMessageA(g_toolbar, TB_GETBUTTONSIZE, 0, 0));
}

void EnableToolbarButton(int command, int enabled) {
  if (g_toolbar) SendMessageA(g_toolbar, TB_ENABLEBUTTON, command, MAKELONG(enabled ? 1 : 0, 0));
}

// Uses the same selection rules as EnableTabMenuItems, so menu and toolbar agree: Edit needs
// exactly one row, Delete and the sync toggle at least one. A change to one belongs in both.
void UpdateToolbarButtons() {
  const int tab = CurrentTab();
  const TabView* view = TabViewAt(tab);
  if (!g_toolbar || !view) return;
  if (tab == TAB_STATISTICS) {
    for (int command : {IDC_ADD, IDC_EDIT, IDC_DELETE, IDC_TOGGLE_SYNC})
      EnableToolbarButton(command, 0);
    return;
  }
  const int selected = view->selectedCount ? view->selectedCount() : 0;
  EnableToolbarButton(IDC_ADD, 1);
  EnableToolbarButton(IDC_EDIT, selected == 1);
  EnableToolbarButton(IDC_DELETE, selected >= 1);
  EnableToolbarButton(IDC_TOGGLE_SYNC, selected >= 1);
}

void ToolbarNeedText(NMTTDISPINFOA* info) {
  // A null instance marks the tip as text and not as a string resource to load.
  info->hinst = nullptr;
  const int tab = CurrentTab();
  const UINT command = static_cast<UINT>(info->hdr.idFrom);
  // Each tab owns a block of IDS_TIP_TAB_STEP string ids, and a larger command id would land in
  // another tab's block. For the Courses tab, 2, the id is the base plus two steps plus the
  // command.
  if (tab < 0 || tab >= TAB_COUNT || command >= IDS_TIP_TAB_STEP) return;
  const char* text = GetResString(IDS_TIP_BASE + tab * IDS_TIP_TAB_STEP + command);
  // An empty string leaves the tip text as the control supplied it.
  if (*text) CopyText(info->szText, sizeof info->szText, text);
}

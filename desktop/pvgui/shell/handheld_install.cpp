/*
 * Asks a yes-or-no question in a modal dialog and stores a settings flag only on Yes; the dialog
 * procedure reduces the ways of closing it to IDYES or IDNO, which the caller gets back.
 */
#include "handheld_install.h"

#include "app_state.h"
#include "kit/art_images.h"
#include "kit/center_window.h"
#include "lcreg.h"
#include "resources/resource.h"

namespace {
INT_PTR CALLBACK ConfirmProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowAppIconForDpi(dialog);
      CenterOverOwner(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDYES:
        case IDNO: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case IDCANCEL:  // Escape and the close box answer No
          EndDialog(dialog, IDNO);
          return TRUE;
      }
      break;
  }
  return FALSE;
}
}  // namespace

int InstallHandheldCommand(HWND owner) {
  const INT_PTR answer =
      DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_CONFIRM_HANDHELD), owner, ConfirmProc, 0);
  // A dialog that fails to open returns neither button, so nothing is stored.
  if (answer == IDYES) SettingsWriteInt(SETTING_INSTALL_HANDHELD, 1);
  return static_cast<int>(answer);
}

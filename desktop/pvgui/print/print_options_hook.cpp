// The round options of the print dialog: "Print Game Results" and "Print In Color".
#include "lcreg.h"
#include "print_job.h"
#include "resources/resource.h"

UINT_PTR CALLBACK PrintOptionsHook(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, IDC_PRINT_GAME_RESULTS,
                     SettingsReadPrintGameResults() ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_PRINT_IN_COLOR,
                     SettingsReadPrintInColor() ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      // Stored on OK and on Cancel alike; the dialog's own handling goes on.
      if (wParam == IDOK || wParam == IDCANCEL) {
        SettingsWritePrintGameResults(IsDlgButtonChecked(dialog, IDC_PRINT_GAME_RESULTS) == BST_CHECKED);
        SettingsWritePrintInColor(IsDlgButtonChecked(dialog, IDC_PRINT_IN_COLOR) == BST_CHECKED);
      }
      return FALSE;
    default:
      return FALSE;
  }
}

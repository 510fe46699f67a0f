// The state a modal dialog receives through its init parameter, kept in DWLP_USER.
#pragma once

#include <windows.h>

template <typename State>
State* DialogStateOf(HWND dialog) {
  return reinterpret_cast<State*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// Where a dialog procedure stands with its state: on WM_INITDIALOG the parameter is kept
// and `open` runs (Opened); other messages find the state (Ready) or, when controls
// speak before the dialog has it, nothing (NotYet: leave them to the default).
enum class DialogStage { Opened, Ready, NotYet };

inline DialogStage KeepDialogState(HWND dialog, UINT message, LPARAM lParam, void (*open)(HWND)) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    open(dialog);
    return DialogStage::Opened;
  }
  return GetWindowLongPtrA(dialog, DWLP_USER) ? DialogStage::Ready : DialogStage::NotYet;
}

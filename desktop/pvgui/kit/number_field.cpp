/*
 * Reads dialog fields in full, whatever their typing limit. AcceptWholePastes puts WholePasteProc
 * on an edit control so that a paste is not cut, and the readers size their buffer from the text
 * actually there. An over-long number is therefore rejected with a message, not silently shortened
 * into a different one.
 */
#include "number_field.h"

#include <commctrl.h>

#include <array>
#include <vector>

#include "core/field_input.h"
#include "message_box.h"
#include "res_text.h"
#include "resources/resource.h"

namespace {
constexpr UINT_PTR PASTE_SUBCLASS = 0x50565046;  // "PVPF"

// A paste first lifts the control's typing limit so the whole text goes in, then puts
// the limit back (a lower limit never cuts text already there).
LRESULT CALLBACK WholePasteProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR, DWORD_PTR) {
  if (message == WM_PASTE) {
    const LRESULT limit = SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
    // A limit of 0 means the control's maximum, not an empty field.
    SendMessageA(edit, EM_LIMITTEXT, 0, 0);
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    SendMessageA(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    return result;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, WholePasteProc, PASTE_SUBCLASS);
  return DefSubclassProc(edit, message, wParam, lParam);
}

std::string FieldText(HWND dialog, int id) {
  // A missing control or empty field has length 0, which leaves one byte for the terminator and
  // gives "".
  const int length = GetWindowTextLengthA(GetDlgItem(dialog, id));
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  return text.data();
}
}  // namespace

void AcceptWholePastes(HWND dialog, int id) {
  SetWindowSubclass(GetDlgItem(dialog, id), WholePasteProc, PASTE_SUBCLASS, 0);
}

bool ReadNumberField(HWND dialog, int id, const std::string& name, int lo, int hi, int* value) {
  if (ReadFieldNumber(FieldText(dialog, id), lo, hi, value) == FieldNumber::Ok) return true;
  std::array<char, 256> text;
  FormatResText(text.data(), static_cast<int>(text.size()), IDS_MSG_FIELD_RANGE, name, lo, hi);
  ShowMessage(dialog, text.data(), MB_OK | MB_ICONWARNING);
  HWND field = GetDlgItem(dialog, id);
  // Moving the focus through the dialog, not with SetFocus, keeps its default button right; TRUE
  // says that wParam is a window handle.
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  SendMessageA(field, EM_SETSEL, 0, -1);
  return false;
}

// Control characters go before the cut, so they take up no room: size 32 keeps up to 31 of the
// remaining bytes. A size of 0 or less means no cut.
std::string ReadPlainText(HWND dialog, int id, int size) {
  std::string text = WithoutControlCharacters(FieldText(dialog, id));
  if (size > 0 && text.size() > static_cast<size_t>(size - 1)) text.resize(static_cast<size_t>(size - 1));
  return text;
}

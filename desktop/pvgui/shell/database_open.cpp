/*
 * Runs the library's open and close calls under a fault guard and turns their outcome into one
 * result code. OpenDatabaseGuarded passes path and answer through a small context struct, since
 * the guard takes a plain function and a pointer. The two report functions show messages for the
 * one result with which a database is open but damaged.
 */
#include "database_open.h"

#include <string>

#include "app_state.h"
#include "kit/fault_guard.h"
#include "kit/message_box.h"
#include "lcwin.h"
#include "pvdata_open.h"
#include "resources/resource.h"

namespace {
struct OpenCall {
  const wchar_t* path;
  int opened;
};

void OpenBody(void* context) {
  auto* call = static_cast<OpenCall*>(context);
  call->opened = LcWinOpenGolfDatabaseW(call->path);
}

void CloseBody(void*) { LcWinCloseGolfDatabase(); }
}  // namespace

int OpenDatabaseGuarded(const wchar_t* path) {
  OpenCall call{path, 0};
  if (!RunGuarded(OpenBody, &call, nullptr)) {
    // The library may have stopped halfway through the open, so closing is guarded too and its
    // outcome is ignored.
    RunGuarded(CloseBody, nullptr, nullptr);
    return PVDATA_OPEN_DAMAGED;
  }
  const int result = PvDataOpenResult(nullptr);
  // The library's own result stands unless it contradicts the call: an open that returned 0 while
  // the result says open is reported as failed.
  return call.opened || !DatabaseOpened(result) ? result : PVDATA_OPEN_FAILED;
}

bool DatabaseOpened(int result) {
  return result == PVDATA_OPEN_OK || result == PVDATA_OPEN_DAMAGED_RECORDS;
}

void ReportDamagedRecords(HWND owner, int result, const wchar_t* path) {
  if (result != PVDATA_OPEN_DAMAGED_RECORDS) return;
  int unreadable = 0;
  PvDataOpenResult(&unreadable);
  const std::wstring count = std::to_wstring(unreadable);
  // No record unreadable: the check before the first write found the file's pages damaged.
  const std::wstring text =
      unreadable == 0   ? FormatResMessage(IDS_MSG_DAMAGED_PAGES, {path})
      : unreadable == 1 ? FormatResMessage(IDS_MSG_DAMAGED_RECORD_ONE, {path})
                        : FormatResMessage(IDS_MSG_DAMAGED_RECORDS, {count, path});
  ShowMessage(owner, text.c_str(), MB_OK | MB_ICONWARNING);
}

bool ReportReadOnlyDatabase(HWND owner) {
  if (PvDataOpenResult(nullptr) != PVDATA_OPEN_DAMAGED_RECORDS) return false;
  ShowMessage(owner, FormatResMessage(IDS_MSG_READ_ONLY, {CurrentDatabasePath}).c_str(),
              MB_OK | MB_ICONWARNING);
  return true;
}

#include "database_open.h"

#include <array>

#include "kit/fault_guard.h"
#include "kit/message_box.h"
#include "kit/res_text.h"
#include "lcwin.h"
#include "pvdata_open.h"
#include "resources/resource.h"

namespace {
struct OpenCall {
  const char* path;
  int opened;
};

void OpenBody(void* context) {
  auto* call = static_cast<OpenCall*>(context);
  call->opened = LcWinOpenGolfDatabase(call->path);
}

void CloseBody(void*) { LcWinCloseGolfDatabase(); }
}  // namespace

int OpenDatabaseGuarded(const char* path) {
  OpenCall call{path, 0};
  if (!RunGuarded(OpenBody, &call, nullptr)) {
    RunGuarded(CloseBody, nullptr, nullptr);
    return PVDATA_OPEN_DAMAGED;
  }
  const int result = PvDataOpenResult(nullptr);
  return call.opened || !DatabaseOpened(result) ? result : PVDATA_OPEN_FAILED;
}

bool DatabaseOpened(int result) {
  return result == PVDATA_OPEN_OK || result == PVDATA_OPEN_DAMAGED_RECORDS;
}

void ReportDamagedRecords(HWND owner, int result, const char* path) {
  if (result != PVDATA_OPEN_DAMAGED_RECORDS) return;
  int unreadable = 0;
  PvDataOpenResult(&unreadable);
  std::array<char, 1024> text;
  if (unreadable == 0) {
    FormatResText(text.data(), static_cast<int>(text.size()), IDS_MSG_DAMAGED_PAGES, path);
  } else if (unreadable == 1) {
    FormatResText(text.data(), static_cast<int>(text.size()), IDS_MSG_DAMAGED_RECORD_ONE, path);
  } else {
    FormatResText(text.data(), static_cast<int>(text.size()), IDS_MSG_DAMAGED_RECORDS,
                  unreadable, path);
  }
  ShowMessage(owner, text.data(), MB_OK | MB_ICONWARNING);
}

UINT RefusedFileMessage(int result, UINT notADatabase, UINT damaged) {
  return result == PVDATA_OPEN_DAMAGED ? damaged : notADatabase;
}

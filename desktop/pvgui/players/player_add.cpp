#include "player_add.h"

#include "kit/message_box.h"
#include "lcwin.h"
#include "player_editor.h"
#include "resources/resource.h"
#include "shell/database_open.h"
#include "trace.h"

namespace {
constexpr const char* MODULE = "desktop\\pvgui\\players\\player_add";
}

int AddPlayerRecord(HWND owner, PlayerRecord* buffer) {
  if (!buffer) return 0;
  // A fresh buffer: a recordId left from an earlier edit would make every refusal
  // look like a name already taken.
  *buffer = PlayerRecord{};
  if (!PlayerEditorDialog(owner, buffer, PLAYER_ADD)) return 0;
  if (LcWinNewRecord(RECORD_PLAYER, buffer)) return buffer->recordId;
  if (ReportReadOnlyDatabase(owner)) return 0;
  if (buffer->recordId != 0) {
    // Owned by no window, as ever; task-modal so the editor behind waits for it.
    ShowResMessage(nullptr, IDS_PLAYER_EXISTS, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
  } else {
    TraceError(MODULE, __LINE__, 0);
    ShowResMessage(owner, IDS_PLAYER_NOT_ADDED, MB_OK | MB_ICONWARNING);
  }
  return 0;
}

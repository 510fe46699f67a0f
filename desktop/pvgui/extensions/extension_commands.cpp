// The extensions as commands: their items on the Rounds popup, their menu help and the
// command that hands the selected rounds to one of them.
#include <array>
#include <vector>

#include "extension_hooks.h"
#include "extensions/extension_list.h"
#include "extensions/foreign_call.h"
#include "extensions/records/export_builders.h"
#include "kit/message_box.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "shell/tab_view.h"
#include "pattern_text.h"

namespace {
constexpr int LAST_POSITION = IDC_EXTENSION_LAST - IDC_EXTENSION_FIRST;

const ExtensionEntry* EntryForCommand(UINT id) {
  if (id < IDC_EXTENSION_FIRST || id > IDC_EXTENSION_LAST) return nullptr;
  return ExtensionAt(static_cast<int>(id - IDC_EXTENSION_FIRST));
}

int SelectedRoundCount() {
  return RoundsTabView.selectedCount ? RoundsTabView.selectedCount() : 0;
}

template <typename Record>
void ExportTo(HWND owner, const ExtensionEntry& entry, std::vector<Record>& records, int count) {
  if (count <= 0) return;
  const uint32_t args[] = {static_cast<uint32_t>(reinterpret_cast<uintptr_t>(owner)),
                           static_cast<uint32_t>(count),
                           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(records.data()))};
  SetExtensionCallInProgress(true);
  const ForeignResult result = CallForeign(entry.exportRound, args, 3);
  if (result.faulted) {
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(entry.module, path.data(), static_cast<DWORD>(path.size() - 1));
    ShowResMessageWithPaths(owner, IDS_MSG_EXTENSION_FAULT, {path.data()}, MB_OK | MB_ICONWARNING);
  }
  // Only now may a shutdown asked for meanwhile unload the library.
  SetExtensionCallInProgress(false);
}

// Deletes every item after "Save As Web Page...", walking back from the last to the second.
void RemoveExtensionItems(HMENU popup) {
  for (int position = GetMenuItemCount(popup) - 1; position >= 1; --position) {
    if (GetMenuItemID(popup, position) == IDC_ROUNDS_SAVE_WEB) break;
    DeleteMenu(popup, position, MF_BYPOSITION);
  }
}
}  // namespace

void AddExtensionMenuItems(HMENU popup, int tab) {
  if (tab != TAB_ROUNDS || !popup) return;
  RemoveExtensionItems(popup);
  const UINT gray = SelectedRoundCount() > 0 ? MF_ENABLED : MF_GRAYED;
  int position = 0;
  for (const ExtensionEntry* entry = NextExtensionModule(nullptr, nullptr, 0); entry;
       entry = NextExtensionModule(entry, nullptr, 0), ++position) {
    // Ids stop at 5100: an extension past that has no command.
    if (position > LAST_POSITION) break;
    if (!entry->menuText[0]) continue;
    AppendMenuA(popup, MF_STRING | gray, IDC_EXTENSION_FIRST + position, entry->menuText);
  }
}

bool GetExtensionHelpText(UINT id, char* buffer, int size) {
  const ExtensionEntry* entry = EntryForCommand(id);
  if (!entry || !entry->helpText[0] || !buffer || size <= 0) return false;
  lstrcpynA(buffer, entry->helpText, size);
  return true;
}

bool RunExtensionCommand(HWND owner, UINT id, SelectedRoundWalk selection) {
  if (id < IDC_EXTENSION_FIRST || id > IDC_EXTENSION_LAST) return false;
  // A second command while an extension runs (from its own message loop) is dropped.
  if (ExtensionCallInProgress()) return true;
  const ExtensionEntry* entry = EntryForCommand(id);
  if (!entry || !entry->exportRound || !selection) return false;
  if (entry->version != EXPORT_VERSION_200 && entry->version != EXPORT_VERSION_100) return false;
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (entry->version == EXPORT_VERSION_200) {
    std::vector<ExportRoundV200> records;
    const int count = BuildExportRecordsV200(selection, &records);
    ExportTo(owner, *entry, records, count);
  } else {
    std::vector<ExportRoundV100> records;
    const int count = BuildExportRecordsV100(selection, &records);
    ExportTo(owner, *entry, records, count);
  }
  SetCursor(previous);
  return true;
}

// Loading and unloading: every library is loaded by its full path from the program's
// own folder, and every call into it (its DllMain included) runs under the fault guard.
#include "extension_list.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "extension_hooks.h"
#include "extensions/foreign_call.h"
#include "kit/fault_guard.h"

namespace {
constexpr std::array<uint16_t, 2> OFFERED_VERSIONS = {200, 100};
constexpr char EXTENSION_SUFFIX[] = ".pvx";

std::vector<std::unique_ptr<ExtensionEntry>> g_entries;  // owns the list ExtensionList links
bool g_callInProgress;
bool g_unloadPending;

struct LoadCall {
  const char* path;
  HMODULE module;
};

void RunLoad(void* context) {
  LoadCall* call = static_cast<LoadCall*>(context);
  call->module = LoadLibraryExA(call->path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void RunFree(void* context) { FreeLibrary(static_cast<HMODULE>(context)); }

HMODULE GuardedLoad(const char* path) {
  LoadCall call{path, nullptr};
  if (!RunGuarded(RunLoad, &call, nullptr)) return nullptr;
  return call.module;
}

void GuardedFree(HMODULE module) {
  if (module) RunGuarded(RunFree, module, nullptr);
}

// The search also matches short-name aliases ("x.pvxold" as "X~1.PVX"): only a long
// name that itself ends in ".pvx" counts.
bool HasExtensionSuffix(const char* name) {
  const size_t length = std::strlen(name);
  const size_t suffix = sizeof EXTENSION_SUFFIX - 1;
  return length > suffix && lstrcmpiA(name + length - suffix, EXTENSION_SUFFIX) == 0;
}

// The folder of the program's file, with its trailing separator; empty on failure.
bool ProgramFolder(std::array<char, MAX_PATH>* folder) {
  const DWORD length = GetModuleFileNameA(nullptr, folder->data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  char* cut = nullptr;
  for (char* p = folder->data(); *p; ++p)
    if (*p == '\\' || *p == '/') cut = p;
  if (!cut) return false;
  cut[1] = 0;
  return true;
}

bool AskToRegister(ExtensionEntry* entry, const void* registerExport) {
  for (uint16_t version : OFFERED_VERSIONS) {
    entry->version = version;
    const uint32_t args[] = {version, reinterpret_cast<uintptr_t>(entry->menuText),
                             sizeof entry->menuText, reinterpret_cast<uintptr_t>(entry->helpText),
                             sizeof entry->helpText};
    const ForeignResult result = CallForeign(registerExport, args, 5);
    // Whatever the extension wrote, the texts end inside their buffers.
    entry->menuText[sizeof entry->menuText - 1] = 0;
    entry->helpText[sizeof entry->helpText - 1] = 0;
    if (!result.faulted && result.value != 0) return true;
  }
  return false;
}

void LoadOne(const char* path) {
  HMODULE module = GuardedLoad(path);
  if (!module) return;
  const void* registerExport = reinterpret_cast<const void*>(GetProcAddress(module, "RegisterExportRound"));
  const void* exportRound = reinterpret_cast<const void*>(GetProcAddress(module, "ExportRound"));
  if (!registerExport || !exportRound) {
    GuardedFree(module);
    return;
  }
  auto entry = std::make_unique<ExtensionEntry>();
  std::memset(entry.get(), 0, sizeof(ExtensionEntry));
  if (!AskToRegister(entry.get(), registerExport)) {
    GuardedFree(module);
    return;
  }
  entry->module = module;
  entry->exportRound = exportRound;
  if (!g_entries.empty()) g_entries.back()->next = entry.get();
  g_entries.push_back(std::move(entry));
}
}  // namespace

void LoadExtensions() {
  if (!g_entries.empty()) return;  // built once
  std::array<char, MAX_PATH> folder;
  if (!ProgramFolder(&folder)) return;
  const size_t folderLength = std::strlen(folder.data());
  std::array<char, MAX_PATH> pattern = folder;
  if (folderLength + sizeof "*.pvx" > pattern.size()) return;
  std::memcpy(pattern.data() + folderLength, "*.pvx", sizeof "*.pvx");

  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.data(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      if (!HasExtensionSuffix(found.cFileName)) continue;
      std::array<char, MAX_PATH> path = folder;
      const size_t nameLength = std::strlen(found.cFileName);
      if (folderLength + nameLength + 1 > path.size()) continue;
      std::memcpy(path.data() + folderLength, found.cFileName, nameLength + 1);
      LoadOne(path.data());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  SetErrorMode(previousMode);
}

void UnloadExtensions() {
  // A library whose ExportRound is still on the stack stays until that call returns.
  if (g_callInProgress) {
    g_unloadPending = true;
    return;
  }
  g_unloadPending = false;
  for (auto& entry : g_entries) GuardedFree(entry->module);
  g_entries.clear();
}

const ExtensionEntry* NextExtensionModule(const ExtensionEntry* previous, char* path, int size) {
  const ExtensionEntry* entry =
      previous ? previous->next : (g_entries.empty() ? nullptr : g_entries.front().get());
  if (entry && path && size > 0) {
    const DWORD length = GetModuleFileNameA(entry->module, path, static_cast<DWORD>(size));
    if (length == 0 || length >= static_cast<DWORD>(size)) path[0] = 0;
  }
  return entry;
}

const ExtensionEntry* ExtensionAt(int position) {
  if (position < 0 || static_cast<size_t>(position) >= g_entries.size()) return nullptr;
  return g_entries[static_cast<size_t>(position)].get();
}

bool ExtensionCallInProgress() { return g_callInProgress; }

void SetExtensionCallInProgress(bool running) {
  g_callInProgress = running;
  if (!running && g_unloadPending) UnloadExtensions();
}

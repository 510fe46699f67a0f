// Loading and unloading: every library is loaded by its full path from the program's
// own folder, and every call into it (its DllMain included) runs under the fault guard.
#include "extension_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <vector>

#include "extension_hooks.h"
#include "extensions/foreign_call.h"
#include "kit/fault_guard.h"

namespace {
constexpr std::array<uint16_t, 2> OFFERED_VERSIONS = {200, 100};
constexpr wchar_t EXTENSION_SUFFIX[] = L".pvx";

// In load order; each entry stays in place until the extensions are unloaded.
std::vector<std::unique_ptr<ExtensionEntry>> g_entries;
bool g_callInProgress;
bool g_unloadPending;

struct LoadCall {
  const wchar_t* path;
  HMODULE module;
};

void RunLoad(void* context) {
  LoadCall* call = static_cast<LoadCall*>(context);
  call->module = LoadLibraryExW(call->path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void RunFree(void* context) { FreeLibrary(static_cast<HMODULE>(context)); }

HMODULE GuardedLoad(const wchar_t* path) {
  LoadCall call{path, nullptr};
  if (!RunGuarded(RunLoad, &call, nullptr)) return nullptr;
  return call.module;
}

void GuardedFree(HMODULE module) {
  if (module) RunGuarded(RunFree, module, nullptr);
}

// The search also matches short-name aliases ("x.pvxold" as "X~1.PVX"): only a long
// name that itself ends in ".pvx" counts.
bool HasExtensionSuffix(const wchar_t* name) {
  const size_t length = std::wcslen(name);
  const size_t suffix = std::size(EXTENSION_SUFFIX) - 1;
  return length > suffix && lstrcmpiW(name + length - suffix, EXTENSION_SUFFIX) == 0;
}

// The folder of the program's file, with its trailing separator; empty on failure. Wide:
// the program may be installed in a folder named in any language.
bool ProgramFolder(std::array<wchar_t, MAX_PATH>* folder) {
  const DWORD length = GetModuleFileNameW(nullptr, folder->data(), MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  wchar_t* cut = nullptr;
  for (wchar_t* p = folder->data(); *p; ++p)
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

void LoadOne(const wchar_t* path) {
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
  g_entries.push_back(std::move(entry));
}
}  // namespace

void LoadExtensions() {
  if (!g_entries.empty()) return;  // built once
  std::array<wchar_t, MAX_PATH> folder;
  if (!ProgramFolder(&folder)) return;
  const size_t folderLength = std::wcslen(folder.data());
  std::array<wchar_t, MAX_PATH> pattern = folder;
  if (folderLength + std::size(L"*.pvx") > pattern.size()) return;
  std::wmemcpy(pattern.data() + folderLength, L"*.pvx", std::size(L"*.pvx"));

  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.data(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      if (!HasExtensionSuffix(found.cFileName)) continue;
      std::array<wchar_t, MAX_PATH> path = folder;
      const size_t nameLength = std::wcslen(found.cFileName);
      if (folderLength + nameLength + 1 > path.size()) continue;
      std::wmemcpy(path.data() + folderLength, found.cFileName, nameLength + 1);
      LoadOne(path.data());
    } while (FindNextFileW(search, &found));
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

const ExtensionEntry* NextExtensionModule(const ExtensionEntry* previous, wchar_t* path, int size) {
  size_t next = 0;
  if (previous) {
    const auto at = std::find_if(g_entries.begin(), g_entries.end(),
                                 [&](const auto& entry) { return entry.get() == previous; });
    next = at == g_entries.end() ? g_entries.size() : static_cast<size_t>(at - g_entries.begin()) + 1;
  }
  const ExtensionEntry* entry = next < g_entries.size() ? g_entries[next].get() : nullptr;
  if (entry && path && size > 0) {
    const DWORD length = GetModuleFileNameW(entry->module, path, static_cast<DWORD>(size));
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

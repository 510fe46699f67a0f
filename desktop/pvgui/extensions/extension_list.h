// The loaded export extensions, in load order. Built once at start-up, freed at
// shutdown; the shell's hooks (extension_hooks.h) work on it.
#pragma once

#include <windows.h>

#include <cstdint>

struct ExtensionEntry {
  HMODULE module;
  uint16_t version;  // 200 or 100
  const void* exportRound;
  char menuText[32];
  char helpText[80];
};

// The entry after `previous` (the head after null), with the full path of its library
// file written to the buffer; null at the end.
const ExtensionEntry* NextExtensionModule(const ExtensionEntry* previous, wchar_t* path, int size);

// The entry with command position p (id - 5000), or null.
const ExtensionEntry* ExtensionAt(int position);

// True while an extension's ExportRound runs: nothing is unloaded and no extension
// command starts meanwhile.
bool ExtensionCallInProgress();
void SetExtensionCallInProgress(bool running);

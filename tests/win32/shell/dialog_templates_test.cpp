// Every dialog template of the program, read from its resources: the shell font, and a
// mnemonic on every control that has a label (a text before an input, or its own text).
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {
constexpr WORD BUTTON_CLASS = 0x0080, EDIT_CLASS = 0x0081, STATIC_CLASS = 0x0082,
               LISTBOX_CLASS = 0x0083, COMBOBOX_CLASS = 0x0085;

struct Item {
  DWORD style = 0;
  DWORD id = 0;
  WORD atom = 0;        // the class as a number, or 0 for a named class
  std::string named;    // the class as a name
  std::string text;
};

struct Template {
  int id = 0;
  std::string font;
  std::vector<Item> items;
};

// Reads a name-or-number field of a template; moves the reader past it.
std::string NameOrNumber(const WORD*& at, WORD* number) {
  if (number) *number = 0;
  if (*at == 0) {
    ++at;
    return "";
  }
  if (*at == 0xFFFF) {
    if (number) *number = at[1];
    at += 2;
    return "";
  }
  std::string text;
  for (; *at; ++at) text += static_cast<char>(*at < 128 ? *at : '?');
  ++at;
  return text;
}

const WORD* AlignToDword(const WORD* at) {
  return reinterpret_cast<const WORD*>((reinterpret_cast<uintptr_t>(at) + 3) & ~uintptr_t{3});
}

Template Parse(int id, const BYTE* data) {
  Template result;
  result.id = id;
  const WORD* at = reinterpret_cast<const WORD*>(data);
  EXPECT_EQ(at[1], 0xFFFF) << "dialog " << id << " is not an extended template";
  const DWORD style = *reinterpret_cast<const DWORD*>(at + 6);
  const WORD count = at[8];
  at += 13;  // version, signature, help id, ex style, style, count, x, y, cx, cy
  NameOrNumber(at, nullptr);  // menu
  NameOrNumber(at, nullptr);  // class
  NameOrNumber(at, nullptr);  // title
  if (style & DS_SETFONT) {
    at += 3;  // point size, weight, italic and charset
    result.font = NameOrNumber(at, nullptr);
  }
  for (WORD i = 0; i < count; ++i) {
    at = AlignToDword(at);
    Item item;
    item.style = *reinterpret_cast<const DWORD*>(at + 4);
    item.id = *reinterpret_cast<const DWORD*>(at + 10);
    at += 12;  // help id, ex style, style, x, y, cx, cy, id
    item.named = NameOrNumber(at, &item.atom);
    item.text = NameOrNumber(at, nullptr);
    const WORD extra = *at++;
    at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at) + extra);
    result.items.push_back(item);
  }
  return result;
}

BOOL CALLBACK CollectDialog(HMODULE module, LPCSTR, LPSTR name, LONG_PTR list) {
  if (!IS_INTRESOURCE(name)) return TRUE;
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(5));  // RT_DIALOG
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  if (const void* data = loaded ? LockResource(loaded) : nullptr)
    reinterpret_cast<std::vector<Template>*>(list)->push_back(
        Parse(static_cast<int>(reinterpret_cast<uintptr_t>(name)), static_cast<const BYTE*>(data)));
  return TRUE;
}

std::vector<Template> ProgramDialogs() {
  std::vector<Template> dialogs;
  EnumResourceNamesA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(5), CollectDialog,
                     reinterpret_cast<LONG_PTR>(&dialogs));
  return dialogs;
}

bool TakesInput(const Item& item) {
  if (!(item.style & WS_TABSTOP) && item.atom != COMBOBOX_CLASS) return false;
  return item.atom == EDIT_CLASS || item.atom == COMBOBOX_CLASS || item.atom == LISTBOX_CLASS ||
         item.named == "SysListView32";
}

// A button that carries its own label: check boxes, radio buttons and push buttons but
// OK and Cancel (Enter and Escape press them), and not group boxes.
bool LabelledButton(const Item& item) {
  if (item.atom != BUTTON_CLASS || item.text.empty()) return false;
  if (item.id == IDOK || item.id == IDCANCEL) return false;
  return (item.style & 0x0F) != BS_GROUPBOX;
}

bool HasMnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '&' && text[i + 1] != '&') return true;
    if (text[i] == '&') ++i;
  }
  return false;
}
}  // namespace

TEST(DialogTemplates, EveryDialogUsesTheShellFont) {
  const std::vector<Template> dialogs = ProgramDialogs();
  ASSERT_GE(dialogs.size(), 10u);
  for (const Template& dialog : dialogs) EXPECT_EQ(dialog.font, "MS Shell Dlg 2") << dialog.id;
}

TEST(DialogTemplates, EveryLabelledControlHasAMnemonic) {
  int labels = 0;
  for (const Template& dialog : ProgramDialogs()) {
    const std::vector<Item>& items = dialog.items;
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      const bool labelsNext = item.atom == STATIC_CLASS && !item.text.empty() &&
                              item.text.back() == ':' && !(item.style & SS_NOPREFIX) &&
                              i + 1 < items.size() && TakesInput(items[i + 1]);
      if (!labelsNext && !LabelledButton(item)) continue;
      ++labels;
      EXPECT_TRUE(HasMnemonic(item.text)) << "dialog " << dialog.id << ": \"" << item.text << "\"";
    }
  }
  EXPECT_GT(labels, 40);
}

TEST(DialogTemplates, NoDialogGivesOneLetterToTwoControls) {
  for (const Template& dialog : ProgramDialogs()) {
    std::string letters;
    for (const Item& item : dialog.items) {
      for (size_t i = 0; i + 1 < item.text.size(); ++i) {
        if (item.text[i] != '&') continue;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(item.text[i + 1])));
        if (letter == '&') {
          ++i;
          continue;
        }
        EXPECT_EQ(letters.find(letter), std::string::npos)
            << "dialog " << dialog.id << ": '" << letter << "' again in \"" << item.text << "\"";
        letters += letter;
        break;
      }
    }
  }
}

// Pictures of the round editor and the scores editor on demo records, for a person to
// look at: both dialogs as the user sees them, written as BMP files into the folder
// named on the command line (scripts/editor-pictures.sh turns them into PNG).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "demo_generator.h"
#include "editor_fixture.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "rounds/round_editor.h"

namespace {

std::string g_folder;
int g_written = 0;

void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Copies the window as it is on the screen into a 24-bit BMP file.
bool SaveWindow(HWND window, const char* name) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Pump();
  Sleep(300);
  Pump();
  RECT rect{};
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as BMP files store it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  GdiFlush();
  const int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + stride * height;
  const std::string path = g_folder + "\\" + name;
  bool ok = false;
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    ok = std::fwrite(&file, sizeof file, 1, out) == 1 &&
         std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
         std::fwrite(bits, stride * height, 1, out) == 1;
    ok = std::fclose(out) == 0 && ok;
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  g_written += ok;
  return ok;
}

// Demo courses and players, and a four-player round with games; returns the round.
RoundRecord DemoRecords() {
  DemoRng rng(7);
  std::vector<CourseRecord> courses(4);
  for (CourseRecord& course : courses) {
    DemoCourse(rng, &course);
    LcWinNewRecord(RECORD_COURSE, &course);
  }
  std::vector<int32_t> players;
  for (int i = 0; i < 8; ++i) {
    PlayerRecord player{};
    DemoPlayer(rng, &player);
    if (LcWinNewRecord(RECORD_PLAYER, &player)) players.push_back(player.recordId);
  }
  std::vector<int32_t> group{OWNER_PLAYER_ID, players[0], players[1], players[2]};
  RoundRecord round{};
  DemoRound(rng, courses[1], group.data(), 4, 4, &round);
  round.puttsTracked = 0x3;
  LcWinNewRecord(RECORD_ROUND, &round);
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: editor_pictures OUTPUT-FOLDER\n");
    return 2;
  }
  g_folder = argv[1];
  ScratchFolder folder;
  if (!LcWinOpenGolfDatabase(folder.File("golf.gdb").c_str())) return 1;
  LcWinProcessPilotUser(0);
  RoundRecord round = DemoRecords();

  std::vector<DialogStep> steps{
      {"Round",
       [](HWND d) {
         SelectListRow(d, IDC_RE_GROUP, 1);
         SelectListRow(d, IDC_RE_AVAILABLE, 0);
         SetFocus(GetDlgItem(d, IDC_RE_GROUP));
         SaveWindow(d, "round-editor.bmp");
         PressButton(d, IDC_RE_SCORES);
       }},
      {"Pinvale Player Scores",
       [](HWND s) {
         ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
         SetFocus(GetDlgItem(s, IDC_SE_BUNKER_FIRST + 6));
         SaveWindow(s, "scores-editor.bmp");
         PressButton(s, IDCANCEL);
       }},
      {"Round",
       [](HWND d) {
         // A new round: the owner alone, no course yet.
         PressButton(d, IDCANCEL);
       }},
  };
  WithDialogs(steps, [&] { RoundEditorDialog(nullptr, &round, 0); });
  RoundRecord fresh{};
  WithDialogs({{"Round",
                [](HWND d) {
                  SaveWindow(d, "round-editor-new.bmp");
                  PressButton(d, IDCANCEL);
                }}},
              [&] { RoundEditorDialog(nullptr, &fresh, 1); });
  LcWinCloseGolfDatabase();
  return g_written == 3 ? 0 : 1;
}

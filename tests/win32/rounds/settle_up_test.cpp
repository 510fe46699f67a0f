// The Settle Up window on the real main window: opened by the Rounds menu's command for
// the rounds selected in the list, its summary, totals and payment lines read back, Copy
// read off the clipboard, resizing, and the menu item.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "games/game_engine.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "rounds_fixture.h"
#include "list_cells.h"
#include "shell_test_support.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;


// Asks the list box for its line count, then copies each line by index. LB_GETTEXT takes no buffer
// size, so a line must fit in 256 bytes with its terminator. An empty box gives an empty vector,
// and so does a failed count, which is negative.
std::vector<std::string> ReadLines(HWND box) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(box, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessageA(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    lines.push_back(text);
  }
  return lines;
}

// The outer height in pixels, borders included; GetWindowRect works in screen coordinates, so only
// differences mean anything here.
int Height(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r.bottom - r.top;
}

// What one visit to the dialog found. It is copied out while the dialog is open, because its
// controls are gone by the time the test makes its checks.
struct Seen {
  std::string summary, copied;
  Rows totals;
  std::vector<std::string> payments;
  int heightBefore = 0, heightAfter = 0;
  std::vector<std::string> cutTexts;  // wider than their column
  SIZE opened{}, shrunk{};            // the dialog's size, and after being made tiny
};

// The step keeps the pointer and writes through it when the dialog opens, so the Seen must outlive
// the WithDialogs call. The order inside matters: texts are read at the opening size, then the
// window is grown, then shrunk, then closed.
DialogStep ReadSettleUp(Seen* seen) {
  return {"Settle Up", [seen](HWND dialog) {
            seen->summary = ControlText(dialog, IDC_SETTLE_SUMMARY);
            seen->totals = ReadListCells(GetDlgItem(dialog, IDC_SETTLE_TOTALS));
            seen->payments = ReadLines(GetDlgItem(dialog, IDC_SETTLE_PAYMENTS));
            // Sends what a click on the button would send. SendMessage returns after the dialog
            // has handled it, so the clipboard can be read on the next line.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SETTLE_COPY, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SETTLE_COPY)));
            seen->copied = ClipboardText();
            HWND payments = GetDlgItem(dialog, IDC_SETTLE_PAYMENTS);
            seen->heightBefore = Height(payments);
            RECT frame{};
            GetWindowRect(dialog, &frame);
            // Grows the dialog by 150 pixels in height and leaves its width alone; the payment
            // list must gain from it.
            SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left,
                         frame.bottom - frame.top + 150, SWP_NOMOVE | SWP_NOZORDER);
            seen->heightAfter = Height(payments);
            seen->cutTexts = TextsWiderThanTheirColumn(GetDlgItem(dialog, IDC_SETTLE_TOTALS));
            // frame has not been read again since the growth, so this is still the size at
            // opening.
            seen->opened = SIZE{frame.right - frame.left, frame.bottom - frame.top};
            // Asks for 40 by 40 pixels, far too small for the controls. The rectangle is read back
            // afterwards because the dialog may refuse the size, and the test expects that it
            // does.
            SetWindowPos(dialog, nullptr, 0, 0, 40, 40, SWP_NOMOVE | SWP_NOZORDER);
            GetWindowRect(dialog, &frame);
            seen->shrunk = SIZE{frame.right - frame.left, frame.bottom - frame.top};
            PressButton(dialog, IDCANCEL);
          }};
}

// Expected amounts go through FormatMoney like this, so the tests don't spell out a currency
// format of their own.
std::string Dollars(int whole) {
  char text[64] = "";
  FormatMoney(text, sizeof text, whole, 0);
  return text;
}

// A game for the first three seats. Holes count from 0, so lastHole 17 is the eighteenth hole;
// everything not set here stays zero.
GameEntry Game(int type, int whole) {
  GameEntry g{};
  g.gameType = type;
  g.seatFlags[0] = g.seatFlags[1] = g.seatFlags[2] = 1;
  g.lastHole = 17;
  g.wagerWhole = whole;
  return g;
}

class SettleUpTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it has to be asked for
    // here before records are added.
    if (HasFatalFailure()) return;
    const int course = AddCourse("Pine Hollow", "Pinvale");
    const int ann = AddPlayerNamed("Ann Smith", "AnnS");
    const int bob = AddPlayerNamed("Bob Jones", "BobJ");
    const int cy = AddPlayerNamed("Cy Brown", "CyB");
    // The day is the one thing that differs between the rounds at this point, and it decides their
    // rows: the list shows the newest first, so day 3 is row 0 and day 1 is row 2.
    auto round = [&](int day) {
      RoundRecord r{};
      r.courseId = course;
      r.startTime = MakeTime(2024, 5, day, 9, 0);
      r.players[0].playerId = ann;
      r.players[1].playerId = bob;
      r.players[2].playerId = cy;
      return r;
    };
    // Skins at $1: Ann's 4s win every hole but hole 2, which Bob wins with a 3; Cy picked
    // up on hole 1 and pays that skin too. Ann +33, Bob -15, Cy -18.
    RoundRecord skins = round(1);
    // Each hole's winner takes $1 from each of the other two. Ann wins 17 holes and loses one: 17
    // * 2 - 1 = 33. Bob wins one and loses 17: 2 - 17 = -15. Cy loses 18. The three add up to
    // zero.
    for (int h = 0; h < HOLE_COUNT; ++h) {
      skins.players[0].strokes[h] = 4;
      skins.players[1].strokes[h] = h == 1 ? 3 : 5;
      skins.players[2].strokes[h] = h == 0 ? 0 : 5;
    }
    skins.games[0] = Game(0, 1);
    skins.gameCount = 1;
    // Stroke at $10: Bob's 70 beats Ann's and Cy's 72. Bob +$20, Ann and Cy -$10.
    RoundRecord stroke = round(2);
    for (int h = 0; h < HOLE_COUNT; ++h)
      for (int s = 0; s < 3; ++s) stroke.players[s].strokes[h] = 4;
    // Two 3s among the 4s: 72 - 2 = 70.
    stroke.players[1].strokes[0] = stroke.players[1].strokes[1] = 3;
    stroke.games[0] = Game(3, 10);
    stroke.gameCount = 1;
    RoundRecord noGames = round(3);
    for (RoundRecord* r : {&skins, &stroke, &noGames}) ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, r));
    // Has to follow the inserts, since the tests select these rounds by their row in the list.
    Refill();
  }
};

TEST_F(SettleUpTest, TheSelectedRoundsSettleInTheFewestPayments) {
  Select({0, 1, 2});
  Seen seen;
  ASSERT_EQ(WithDialogs({ReadSettleUp(&seen)}, [&] { Command(IDC_ROUNDS_SETTLE_UP); }), 1);
  EXPECT_EQ(seen.summary, "Rounds selected: 3; with games: 2");
  // Both rounds with games added up: Ann 33 - 10 = 23, Bob -15 + 20 = 5, Cy -18 - 10 = -28. The
  // round without games counts as selected but not among the 2 rounds of each player.
  EXPECT_EQ(seen.totals, (Rows{{"Ann Smith", "2", "Won", Dollars(23)},
                               {"Bob Jones", "2", "Won", Dollars(5)},
                               {"Cy Brown", "2", "Lost", Dollars(28)}}));
  // Cy is the one who owes, so two payments are enough: 23 + 5 = 28.
  const std::vector<std::string> lines = {"Cy Brown pays Ann Smith " + Dollars(23),
                                          "Cy Brown pays Bob Jones " + Dollars(5)};
  EXPECT_EQ(seen.payments, lines);
  EXPECT_EQ(seen.copied, "Rounds selected: 3; with games: 2\r\n\r\n"
                         "Player\tRounds\tResult\tAmount\r\n"
                         "Ann Smith\t2\tWon\t" + Dollars(23) + "\r\n"
                         "Bob Jones\t2\tWon\t" + Dollars(5) + "\r\n"
                         "Cy Brown\t2\tLost\t" + Dollars(28) + "\r\n\r\n" +
                         lines[0] + "\r\n" + lines[1] + "\r\n");
  EXPECT_GT(seen.heightAfter, seen.heightBefore);
  // The streamed front() is evaluated only when the check fails, which means the vector has an
  // entry.
  EXPECT_TRUE(seen.cutTexts.empty()) << seen.cutTexts.front();
  EXPECT_GE(seen.shrunk.cx, seen.opened.cx);
  EXPECT_GE(seen.shrunk.cy, seen.opened.cy);
}

TEST_F(SettleUpTest, OneRoundAloneAndRoundsWithoutGames) {
  // Rows are newest first: row 1 is the stroke round, row 0 the one without games.
  struct Case {
    const char* name;
    std::vector<int> rows;
    std::string summary;
    std::vector<std::string> payments;
  };
  // In the stroke round the two losers each owe Bob their $10. Without games the payment list
  // holds one line that says so instead of staying empty.
  const Case cases[] = {
      {"the stroke round", {1}, "Rounds selected: 1; with games: 1",
       {"Ann Smith pays Bob Jones " + Dollars(10), "Cy Brown pays Bob Jones " + Dollars(10)}},
      {"no games", {0}, "Rounds selected: 1; with games: 0",
       {"Nobody played a game in these rounds."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.rows);
    Seen seen;
    ASSERT_EQ(WithDialogs({ReadSettleUp(&seen)}, [&] { Command(IDC_ROUNDS_SETTLE_UP); }), 1);
    EXPECT_EQ(seen.summary, c.summary);
    EXPECT_EQ(seen.payments, c.payments);
  }
}

TEST_F(SettleUpTest, TheMenuOffersItForSelectedRounds) {
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDM_ROUNDS_POPUP));
  ASSERT_NE(menu, nullptr);
  // A menu resource loads as a bar, and the popup that is shown is its first entry.
  HMENU popup = GetSubMenu(menu, 0);
  char text[64] = "";
  GetMenuStringA(popup, IDC_ROUNDS_SETTLE_UP, text, sizeof text, MF_BYCOMMAND);
  // Before "Save As Web Page...", after which the extensions add their commands.
  const int count = GetMenuItemCount(popup);
  EXPECT_EQ(GetMenuItemID(popup, count - 1), static_cast<UINT>(IDC_ROUNDS_SAVE_WEB));
  EXPECT_EQ(GetMenuItemID(popup, count - 2), static_cast<UINT>(IDC_ROUNDS_SETTLE_UP));
  // Destroys the popup along with the bar, so the item ids are read before this; the caption is
  // already in its own buffer.
  DestroyMenu(menu);
  EXPECT_STREQ(text, "Settle &Up...");
  // Nothing selected: nothing opens.
  Select({});
  Seen seen;
  EXPECT_EQ(WithDialogs({ReadSettleUp(&seen)}, [&] {
              Command(IDC_ROUNDS_SETTLE_UP);
              MSG message;
              // Pumps messages for about 200 ms (10 times 20), so that a dialog opened by a posted
              // message would still show up and be counted.
              for (int i = 0; i < 10; ++i) {
                while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
                Sleep(20);
              }
            }),
            0);
}

}  // namespace

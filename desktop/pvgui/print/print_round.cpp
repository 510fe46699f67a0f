// The printed scorecard: one block per round with the course, the tee's rating and
// slope, the card in printer colours, the scorer and attestation line, and the games.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "print_job.h"
#include "print_layout.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/card_gdi.h"
#include "scorecard/scorecard.h"
#include "core/util.h"
#include "kit/gdi_text.h"

namespace {

// Shows the wait cursor while the object lives. The destructor puts the old one back on each way
// out of PrintBlock, the early return included; a copy would restore it twice, so copying is
// deleted.
class WaitCursor {
 public:
  WaitCursor() : old_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR old_;
};

HFONT MakeCardFont(HFONT textFont, int dpiY) {
  LOGFONTA description{};
  if (!textFont || !GetObjectA(textFont, sizeof description, &description)) return nullptr;
  // A negative height asks GDI for the character height without internal leading: nine points,
  // which is -75 at 600 dpi.
  description.lfHeight = -MulDiv(9, dpiY, 72);
  return CreateFontIndirectA(&description);
}

// The seat whose rows the card shows: the one chosen on the screen, or the round's
// first seat when that one is empty in this round.
int SeatFor(const RoundRecord& round) {
  int seat = GetSelectedSeat();
  // The range is tested first because the seat then indexes players. Seat 0 is returned even when
  // it is empty too.
  if (seat < 0 || seat >= ROUND_MAX_PLAYERS || round.players[seat].playerId == 0) seat = 0;
  return seat;
}

struct TeeValues {
  // In tenths, so 723 prints as 72.3. Zero means no value, and PrintHeading then leaves out the
  // label as well.
  int32_t rating;
  int32_t slope;
};

// Men's or women's values of the tee played; a tee or sex outside the arrays gives none
// (tee) or the men's values (sex).
TeeValues TeeValuesFor(const RoundRecord& round, const CourseRecord& course, int seat) {
  const RoundPlayer& slot = round.players[seat];
  const int tee = slot.teeIndex;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return {0, 0};
  int sex = 0;
  PlayerRecord player{};
  // An empty seat or a failed lookup keeps the men's column.
  if (slot.playerId != 0 && LcWinGetRecordByID(RECORD_PLAYER, &player, slot.playerId) &&
      player.sex == 1)
    sex = 1;
  return {course.rating[tee][sex], course.slope[tee][sex]};
}

// Hands back labelX so that PrintSignatureLine can set its date label in line with the rating and
// slope labels.
void PrintHeading(HDC dc, const PrintJobState& job, const CourseRecord& course,
                  const TeeValues& tee, int top, int cardWidth, int* labelX) {
  const int left = job.page.dpiX / 2;
  SelectObject(dc, job.titleFont);
  TextAt(dc, left, top, FieldText(course.name));

  SelectObject(dc, job.boldFont);
  const std::string_view city = FieldText(course.city);
  if (!city.empty()) {
    char line[64] = "";
    size_t n = CopyText(line, sizeof line, city);
    const std::string_view state = FieldText(course.state);
    if (!state.empty()) {
      n += CopyText(line + n, sizeof line - n, GetResString(IDS_PRINT_CITY_STATE));
      n += CopyText(line + n, sizeof line - n, state);
    }
    TextAt(dc, left, top + job.titleLineHeight, std::string_view(line, n));
  }

  // Digit width in the bold font selected above. With left 300, a card 4200 wide, 50 per digit and
  // 600 dpi, the values start at 4350 and the labels an inch before them, at 3750.
  const int b = TextWidth(dc, "0");
  const int xv = left + cardWidth - 3 * b;
  const int xl = xv - job.page.dpiX;
  *labelX = xl;
  char value[32];
  if (tee.rating != 0) {
    const int n = std::snprintf(value, sizeof value, "%d.%d", tee.rating / 10, tee.rating % 10);
    if (n > 0) TextAt(dc, xv, top, std::string_view(value, n));
    TextAt(dc, xl, top, GetResString(IDS_PRINT_RATING));
  }
  if (tee.slope != 0) {
    const int n = std::snprintf(value, sizeof value, "%d", tee.slope);
    if (n > 0) TextAt(dc, xv, top + job.textLineHeight, std::string_view(value, n));
    TextAt(dc, xl, top + job.textLineHeight, GetResString(IDS_PRINT_SLOPE));
  }
}

void PrintSignatureLine(HDC dc, const PrintJobState& job, const RoundRecord& round, int y,
                        int cardWidth, int labelX) {
  const int left = job.page.dpiX / 2;
  SelectObject(dc, job.boldFont);
  char scorer[64] = "";
  size_t n = CopyText(scorer, sizeof scorer, GetResString(IDS_PRINT_SCORED_BY));
  PlayerRecord owner{};
  std::string_view name;
  // The program's caption stands in when the owner's record is not found or its name is empty.
  if (LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID)) name = FieldText(owner.fullName);
  if (name.empty()) name = GetResString(IDS_CAPTION);
  n += CopyText(scorer + n, sizeof scorer - n, name);
  TextAt(dc, left, y, std::string_view(scorer, n));

  const char* attested = GetResString(IDS_PRINT_ATTESTED);
  TextAt(dc, (job.page.horzRes - TextWidth(dc, attested)) / 2, y, attested);

  if (round.startTime != 0) {
    char date[128] = "";
    const int length = FormatRecordDate(date, 128, round.startTime);
    const std::string_view text(date, static_cast<size_t>(length > 0 ? length : 0));
    TextAt(dc, left + cardWidth - TextWidth(dc, text), y, text);
    TextAt(dc, labelX, y, GetResString(IDS_DATE));
  }
}

// Measures everything in the card font, reserves the room, then draws from the top down. The full
// height has to be known first, because the page can break only before the block is begun.
void PrintBlock(const RoundRecord& round, const CourseRecord& course, int withGames) {
  WaitCursor wait;
  const PrintJobState& job = PrintJob();
  HDC dc = job.dc;
  FontHandle cardFont(MakeCardFont(job.textFont, job.page.dpiY));
  if (!cardFont) return;
  const HGDIOBJ oldFont = SelectObject(dc, cardFont.Get());
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SIZE zero{};
  GetTextExtentPoint32A(dc, "0", 1, &zero);

  const int seat = SeatFor(round);
  int cardWidth = 0, cardHeight = 0, panelHeight = 0;
  ScoreCardExtent(round.recordId, round.courseId, seat, zero.cx, zero.cy, withGames, &cardWidth,
                  &cardHeight);
  if (withGames) GamesPanelExtent(round.recordId, zero.cx, zero.cy, nullptr, &panelHeight);

  // This must match what is drawn below. The half inch above the block and an eighth on either
  // side of the card make the 0.75 inch; the title line, the text line under it and the signature
  // line are the rest. Games add a half-inch gap and the panel. A gap changed here needs the same
  // change in RoundBlockRoom, or blocks overlap or run into the footer.
  const int room = RoundBlockRoom(job, cardHeight, panelHeight, withGames);
  // Saved before PrintAdvance, since job refers to the live state and its printY moves.
  const int y0 = job.printY;
  const int broke = PrintAdvance(room);
  if (broke) SetPrintY(job.printY + room);  // the new page reserves the block's room too
  const int top = RoundBlockTop(job.page, y0, broke);

  int labelX = 0;
  PrintHeading(dc, job, course, TeeValuesFor(round, course, seat), top, cardWidth, &labelX);

  const int left = job.page.dpiX / 2;
  const int cardTop = top + job.titleLineHeight + job.textLineHeight + job.page.dpiY / 8;
  // PrintHeading left the bold font selected, while the card's extent was measured in this one.
  SelectObject(dc, cardFont.Get());
  DrawScoreCard(dc, left, cardTop, job.page.horzRes, cardTop + cardHeight, 1, round.recordId,
                round.courseId, seat, withGames);

  int y = cardTop + cardHeight + job.page.dpiY / 8;
  PrintSignatureLine(dc, job, round, y, cardWidth, labelX);

  y += job.textLineHeight;
  if (withGames) {
    const int panelTop = y + job.page.dpiY / 2;
    SelectObject(dc, cardFont.Get());
    DrawGamesPanel(dc, left, panelTop, job.page.horzRes, panelTop + panelHeight, 1, round.recordId);
  }
  if (oldAlign != GDI_ERROR) SetTextAlign(dc, oldAlign);
  // GDI cannot properly delete a font that is still selected, so the old one goes back before
  // cardFont leaves scope.
  SelectObject(dc, oldFont);
}

}  // namespace

void PrintRound(const RoundRecord& round) {
  if (!PrintJob().dc) return;
  // Set before StartPrintPage, which prints the title this kind picks.
  SetPrintKind(PRINT_ROUNDS);
  // Read first, so that a job of rounds whose course is gone begins no page.
  CourseRecord course{};
  if (round.courseId == 0 || !LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId)) return;
  if (PrintJob().printPage == 0) StartPrintPage();
  // PrintOptionsHook stored this choice when the print dialog closed.
  PrintBlock(round, course, SettingsReadPrintGameResults());
}

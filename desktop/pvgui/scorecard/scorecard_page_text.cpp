/*
 * Builds the scorecard page as one HTML string. WriteBody reads the course, installs it for
 * scoring and writes the page from top to bottom: course and date lines, the card table, the money
 * table. CardWriter appends cells straight to the shared page, so calls must come in markup order.
 * A card row has 24 cells: the label, nine holes, OUT, nine holes, IN, TOT, HCP and NET; Row can
 * leave the last two and the row's end to its caller.
 */
#include "scorecard_page_text.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "bounded_text.h"
#include "games/game_engine.h"
#include "games/hole_scoring.h"
#include "lcwin.h"
#include "pattern_text.h"
#include "records.h"
#include "resources/resource.h"
#include "core/util.h"
#include "scorecard/money_page_text.h"

namespace {

constexpr std::string_view HEADER_COLOR = "#339933";
constexpr std::string_view BODY_COLOR = "white";

using Holes = std::array<int32_t, HOLE_COUNT>;

Holes HolesOf(const int32_t (&values)[HOLE_COUNT]) {
  Holes holes{};
  for (int h = 0; h < HOLE_COUNT; ++h) holes[h] = values[h];
  return holes;
}

// Adds in 64 bits, so 18 values of any size an int32_t can hold do not overflow.
int64_t Sum(const int32_t (&values)[HOLE_COUNT]) {
  int64_t sum = 0;
  for (int32_t v : values) sum += v;
  return sum;
}

// What the page shows of the tee a seat played; a tee the course cannot hold is empty.
struct TeeView {
  // Refers to text it does not own; WriteBody keeps the course record alive for as long as the
  // view.
  std::string_view name;
  Holes lengths{}, pars{}, indexes{};
};

TeeView ViewOfTee(const CourseRecord& course, int tee) {
  TeeView view;
  if (tee < 0 || tee >= COURSE_MAX_TEES) return view;
  view.name = FieldText(course.teeName[tee]);
  view.lengths = HolesOf(course.holeLength[tee]);
  view.pars = HolesOf(course.holePar[tee]);
  view.indexes = HolesOf(course.holeHandicap[tee]);
  return view;
}

// The scoring course for the length of the page: the page's course, or none when it
// could not be read; the one installed before is put back afterwards.
class PageScoringCourse {
 public:
  // previous_ is initialised before the body runs, so it holds the earlier course, not the new
  // one.
  explicit PageScoringCourse(const CourseRecord* course) : previous_(ScoringCourse()) {
    InstallScoringCourse(course);
  }
  ~PageScoringCourse() { InstallScoringCourse(previous_); }
  // A copy would put the earlier course back a second time, perhaps over one installed since.
  PageScoringCourse(const PageScoringCourse&) = delete;
  PageScoringCourse& operator=(const PageScoringCourse&) = delete;

 private:
  const CourseRecord* previous_;
};

// The form of a card row: which cells a row of 18 hole values writes.
struct RowForm {
  std::string_view color;
  std::string_view align;
  bool marks;       // 1 = dot, 2 = circle; totals count the dots
  bool showZeros;
  bool showTotals;
  bool close;       // write the empty HCP and NET cells and end the row
};

class CardWriter {
 public:
  explicit CardWriter(HtmlPage* page) : page_(*page) {}

  void Empty(std::string_view color) {
    page_.Put("<td bgcolor=");
    page_.Put(color);
    page_.Put(">&nbsp;</td>\n");
  }

  // labelHtml is already HTML: record texts escaped by the caller.
  void Label(std::string_view color, std::string_view labelHtml) {
    page_.Put("<td bgcolor=");
    page_.Put(color);
    page_.Put(">");
    page_.Put(labelHtml);
    page_.Put("</td>\n");
  }

  // The sign goes in front of the number as text. Right-aligned values get a trailing non-breaking
  // space, which keeps the digits off the cell border.
  void Number(std::string_view color, std::string_view align, int64_t value,
              std::string_view sign = {}) {
    page_.Put("<td bgcolor=");
    page_.Put(color);
    page_.Put(" align=\"");
    page_.Put(align);
    page_.Put("\">");
    page_.Put(sign);
    page_.PutNumber(value);
    if (IsRight(align)) page_.Put("&nbsp;");
    page_.Put("</td>\n");
  }

  // Indexes 0 to 8 add to front, 9 to 17 to back; OUT follows index 8, and IN and TOT follow the
  // loop. When form.close is false the row is still open, and the caller must write the HCP and
  // NET cells and the closing tag, as WritePlayerRow and PercentCells do.
  void Row(std::string_view labelHtml, const Holes& values, const RowForm& form) {
    page_.Put("<tr>\n");
    Label(form.color, labelHtml);
    int64_t front = 0;
    int64_t back = 0;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      int64_t& sum = h < 9 ? front : back;
      const int32_t v = values[h];
      if (form.marks) {
        // Values 1, 2 and 1 on the front nine draw a dot, a circle and a dot and give OUT 2.
        if (v == 1) {
          Mark(form.color, "&#149;");
          ++sum;
        } else if (v == 2) {
          Mark(form.color, "<font size=-1>o</font>");
        } else {
          Empty(form.color);
        }
      } else {
        if (form.showZeros || v != 0)
          Number(form.color, form.align, v);
        else
          Empty(form.color);
        sum += v;
      }
      if (h == 8) Total(form, front);
    }
    Total(form, back);
    Total(form, front + back);
    if (form.close) {
      Empty(form.color);
      Empty(form.color);
      page_.Put("</tr>\n");
    }
  }

  void BlankRow(std::string_view color) {
    page_.Put("<tr>");
    for (int cell = 0; cell < 24; ++cell) Empty(color);
    page_.Put("</tr>\n");
  }

  // The HCP and NET cells of a mark row: the percentage of the marked holes.
  void PercentCells(std::string_view color, int marked, int counted) {
    if (counted != 0) {
      page_.Put("<td bgcolor=");
      page_.Put(color);
      page_.Put(" align=\"center\">");
      // Widened before the multiplication; the division drops the remainder, so 7 of 18 gives 700
      // / 18 = 38%.
      page_.PutNumber(int64_t{marked} * 100 / counted);
      page_.Put("%</td>\n");
    } else {
      Empty(color);
    }
    Empty(color);
    page_.Put("</tr>\n");
  }

  HtmlPage& page() { return page_; }

 private:
  static bool IsRight(std::string_view align) {
    constexpr std::string_view right = "right";
    if (align.size() != right.size()) return false;
    for (size_t i = 0; i < align.size(); ++i) {
      const char c = align[i] >= 'A' && align[i] <= 'Z' ? align[i] - 'A' + 'a' : align[i];
      if (c != right[i]) return false;
    }
    return true;
  }

  void Mark(std::string_view color, std::string_view mark) {
    page_.Put("<td bgcolor=");
    page_.Put(color);
    page_.Put(" align=\"center\">");
    page_.Put(mark);
    page_.Put("</td>\n");
  }

  void Total(const RowForm& form, int64_t sum) {
    // A hidden total still writes an empty cell, which keeps the later columns in place.
    if (form.showTotals && (form.showZeros || sum != 0))
      Number(form.color, form.align, sum);
    else
      Empty(form.color);
  }

  HtmlPage& page_;
};

void WriteCourseLines(HtmlPage& page, const CourseRecord& course) {
  page.Put("<h1>");
  page.PutEscaped(FieldText(course.name));
  page.Put("</h1>\n<p>");
  page.PutEscaped(FieldText(course.city));
  const std::string_view state = FieldText(course.state);
  if (!state.empty()) {
    page.Put(", ");
    page.PutEscaped(state);
  }
  page.Put("</p>\n");
}

// The round's date under the course, where a reader looks for it first.
void WriteDateLine(HtmlPage& page, const RoundRecord& round) {
  page.Put("<p><b>Date&nbsp;&nbsp;");
  char date[256];
  FormatRecordDate(date, static_cast<int>(sizeof date), round.startTime);
  page.Put(date);
  page.Put("</b></p>\n");
}

void WriteHeaderRow(CardWriter& card) {
  HtmlPage& page = card.page();
  // The card scrolls sideways inside a screen narrower than its 24 columns.
  page.Put("<div class=\"card\">\n<table bgcolor=\"white\" border=1 cellpadding=1 cellspacing=0>\n<tr>\n");
  card.Label(HEADER_COLOR, "HOLE");
  auto centred = [&](auto write) {
    page.Put("<td bgcolor=");
    page.Put(HEADER_COLOR);
    page.Put(" align=center>");
    write();
    page.Put("</td>\n");
  };
  for (int hole = 1; hole <= HOLE_COUNT; ++hole) {
    centred([&] { page.PutNumber(hole); });
    if (hole == 9) centred([&] { page.Put("OUT"); });
  }
  for (std::string_view title : {"IN", "TOT", "HCP", "NET"}) centred([&] { page.Put(title); });
  page.Put("</tr>\n");
}

std::string SeatLabel(const RoundRecord& round, int seat, int selected, const PageTexts& texts) {
  std::string label;
  PlayerRecord player{};
  if (LcWinGetRecordByID(RECORD_PLAYER, &player, round.players[seat].playerId)) {
    label = HtmlEscape(FieldText(player.shortName));
  } else {
    const std::string number = std::to_string(seat + 1);
    label = FillPattern(texts(IDS_PLAYER_N), {number});
  }
  // Seat 0 gets no bold even when selected; with seat 2 selected, only that seat's name is bold.
  if (seat == selected && selected != 0) label = "<b>" + label + "</b>";
  return label;
}

void WritePlayerRow(CardWriter& card, const RoundRecord& round, int seat, int selected,
                    const PageTexts& texts) {
  const RoundPlayer& player = round.players[seat];
  card.Row(SeatLabel(round, seat, selected, texts), HolesOf(player.strokes),
           {BODY_COLOR, "right", false, false, true, false});
  int64_t strokesGiven = 0;
  int64_t gross = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // Holes without strokes count as not played and add nothing to either sum, so NET covers the
    // played holes only: gross 90 with 12 strokes given shows HCP 12 and NET 78.
    if (player.strokes[h] == 0) continue;
    strokesGiven += HandicapStrokes(round, seat, h, player.courseHandicap);
    gross += player.strokes[h];
  }
  if (strokesGiven != 0) {
    card.Number(BODY_COLOR, "right", strokesGiven);
    card.Number(BODY_COLOR, "right", gross - strokesGiven);
  } else {
    card.Empty(BODY_COLOR);
    card.Empty(BODY_COLOR);
  }
  card.page().Put("</tr>\n");
}

// The selected seat's putts, greens, fairways, sand and penalty rows; returns how many.
int WriteDetailRows(CardWriter& card, const RoundPlayer& player, const TeeView& tee,
                    const PageTexts& texts) {
  constexpr RowForm CLOSED{BODY_COLOR, "right", false, true, true, true};
  constexpr RowForm MARKS{BODY_COLOR, "right", true, true, true, false};
  int n = 0;
  // Greens hit are worked out from the putts, so both rows depend on this sum.
  if (Sum(player.putts) != 0) {
    card.Row(texts(IDS_PUTTS), HolesOf(player.putts), CLOSED);
    Holes marks{};
    int played = 0;
    int hit = 0;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      if (player.strokes[h] == 0) continue;
      ++played;
      // Strokes less putts is the count taken to reach the green, with two putts allowed under
      // par. On a par 4, 4 strokes with 2 putts gives 2 <= 2, a hit; 5 strokes with 2 putts gives
      // 3, a miss.
      if (int64_t{player.strokes[h]} - player.putts[h] <= int64_t{tee.pars[h]} - 2) {
        marks[h] = 1;
        ++hit;
      }
    }
    card.Row(texts(IDS_GREENS_HIT), marks, MARKS);
    card.PercentCells(BODY_COLOR, hit, played);
    n = 2;
  }

  Holes fairways{};
  int eligible = 0;
  int driven = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // Par 3 holes have no fairway to hit. The par of 0 from an unknown tee is dropped here too, so
    // that tee yields no fairway row.
    if (player.strokes[h] == 0 || tee.pars[h] <= 3) continue;
    ++eligible;
    if (player.holeFlags[h] & HOLE_FAIRWAY) {
      fairways[h] = 1;
      ++driven;
    }
  }
  // A round with no fairway hit shows no row, not 0%; sand saves below do show 0% when every
  // attempt failed.
  if (driven != 0) {
    card.Row(texts(IDS_FAIRWAYS_DRIVEN), fairways, MARKS);
    card.PercentCells(BODY_COLOR, driven, eligible);
    ++n;
  }

  Holes sand{};
  int attempts = 0;
  int saves = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    if (!(player.holeFlags[h] & HOLE_IN_BUNKER_MASK)) continue;
    ++attempts;
    if (player.holeFlags[h] & HOLE_SAND_SAVE) {
      sand[h] = 1;
      ++saves;
    } else {
      sand[h] = 2;
    }
  }
  if (attempts != 0) {
    card.Row(texts(IDS_SAND_SAVES), sand, MARKS);
    card.PercentCells(BODY_COLOR, saves, attempts);
    ++n;
  }

  if (Sum(player.penalties) != 0) {
    card.Row(texts(IDS_PENALTY_STROKES), HolesOf(player.penalties),
             {BODY_COLOR, "right", false, false, true, true});
    ++n;
  }
  return n;
}

void WriteGameRow(CardWriter& card, const RoundRecord& round, const CourseRecord* course,
                  const GameEntry& game, int seat) {
  int perHole[HOLE_COUNT];
  int totals[3];
  WalkGameCard(round, course, game, seat, perHole, totals);
  const GameType* type = FindGameType(game.gameType);
  // Types without hole points get a plus on gains, so 2 shows as +2; an unknown type shows no
  // plus.
  const bool isSigned = type && !(type->flags & GAMETYPE_HOLE_POINTS);
  auto value = [&](int v) {
    card.Number(BODY_COLOR, "right", v, isSigned && v > 0 ? "+" : "");
  };

  const bool press = (game.options & GAME_OPT_PRESS) && game.firstHole != 0;
  card.page().Put("<tr>\n");
  card.Label(BODY_COLOR, press ? "&nbsp;&nbsp;press" : GameTypeName(game.gameType));
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // firstHole and lastHole are zero-based and inclusive: a game over 9 to 17 leaves the front
    // nine and OUT empty.
    if (game.firstHole <= h && h <= game.lastHole)
      value(perHole[h]);
    else
      card.Empty(BODY_COLOR);
    if (h == 8) {
      if (game.firstHole <= 8 && 8 <= game.lastHole)
        value(totals[0]);
      else
        card.Empty(BODY_COLOR);
    }
  }
  // IN needs the game to reach the last hole; one ending at index 15 leaves it empty, though TOT
  // is written.
  if (game.lastHole == 17)
    value(totals[1]);
  else
    card.Empty(BODY_COLOR);
  value(totals[2]);
  if (game.options & GAME_OPT_HANDICAP)
    card.Number(BODY_COLOR, "right", game.handicap[seat]);
  else
    card.Empty(BODY_COLOR);
  card.Empty(BODY_COLOR);
  card.page().Put("</tr>\n");
}

void WriteBody(HtmlPage& page, const RoundRecord& round, int courseId, int seat,
               const PageTexts& texts) {
  CourseRecord course{};
  const bool haveCourse = LcWinGetRecordByID(RECORD_COURSE, &course, courseId) != 0;
  // Clears whatever a failed read may have left, so the tee view below has no name and only zeros.
  if (!haveCourse) course = CourseRecord{};
  if (haveCourse) WriteCourseLines(page, course);
  WriteDateLine(page, round);
  // Declared after course, so it is destroyed first and the earlier scoring course is back before
  // this record goes away. WriteMoneyTable at the end still needs it installed.
  const PageScoringCourse scoring(haveCourse ? &course : nullptr);

  CardWriter card(&page);
  WriteHeaderRow(card);
  const TeeView tee = ViewOfTee(course, round.players[seat].teeIndex);
  card.Row(HtmlEscape(tee.name), tee.lengths, {HEADER_COLOR, "center", false, true, true, true});
  for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
    if (round.players[s].playerId != 0)
      WritePlayerRow(card, round, s, seat, texts);
    else
      card.BlankRow(BODY_COLOR);
  }
  card.Row("PAR", tee.pars, {HEADER_COLOR, "right", false, true, true, true});
  card.Row("HANDICAP", tee.indexes, {HEADER_COLOR, "right", false, true, false, true});

  // n counts the rows under the card's fixed part, the separator included. One detail row plus the
  // separator makes 2; no detail and one game makes 1 and gets a blank row; without games the loop
  // pads to 2.
  int n = WriteDetailRows(card, round.players[seat], tee, texts);
  const int games = RoundGameCount(round);
  if (games != 0) {
    if (n > 0) {
      card.BlankRow(BODY_COLOR);
      ++n;
    }
    for (int k = 0; k < games; ++k) {
      if (round.games[k].seatFlags[seat] == 0) continue;
      WriteGameRow(card, round, haveCourse ? &course : nullptr, round.games[k], seat);
      ++n;
    }
    if (n == 1) card.BlankRow(BODY_COLOR);
  } else {
    for (; n < 2; ++n) card.BlankRow(BODY_COLOR);
  }

  page.Put("</table>\n</div>\n");
  WriteMoneyTable(page, round, texts);
}

}  // namespace

std::string ScorecardPageText(int roundId, int courseId, int seat, const PageTexts& texts) {
  // Falls back to the first seat before the number is used as an array index.
  if (seat < 0 || seat >= ROUND_MAX_PLAYERS) seat = 0;
  HtmlPage page;
  PutPageHead(page, "Pinvale Scorecard");
  RoundRecord round{};
  // A round that cannot be read still gets the page head and the closing tags, with nothing
  // written between them.
  if (LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) WriteBody(page, round, courseId, seat, texts);
  page.Put("</body>\n</html>\n");
  return page.Text();
}

// Realistic demo records. Every choice comes from the caller's DemoRng, so one seed always
// gives the same database.
#include "demo_generator.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "bounded_text.h"

namespace {

constexpr std::array<const char*, 32> kCourseWords = {
    "Pine",   "Oak",    "Cedar",  "Willow", "Eagle",   "Heron",   "Falcon",  "Maple",
    "Silver", "Golden", "Red",    "Stone",  "Sandy",   "Lake",    "River",   "Ocean",
    "Desert", "Spring", "Fox",    "Deer",   "Quail",   "Hawk",    "Blue",    "Green",
    "Indian", "Royal",  "Old",    "Twin",   "Hidden",  "Shadow",  "Crystal", "Meadow"};
constexpr std::array<const char*, 16> kCourseKinds = {
    "Hills", "Valley", "Creek", "Ridge", "Point", "Run", "Hollow", "Springs",
    "Dunes", "Links", "Glen",  "Bluff", "Woods", "Lakes", "Pines", "Meadows"};
constexpr std::array<const char*, 6> kCourseSuffixes = {
    "Golf Club", "Country Club", "Golf Course", "G.C.", "Golf Links", "Resort"};

struct Place {
  const char* city;
  const char* state;
  const char* phonePrefix;
};
constexpr std::array<Place, 16> kPlaces = {{
    {"Scottsdale", "AZ", "480"},  {"Pinehurst", "NC", "910"},  {"Monterey", "CA", "831"},
    {"Palm Springs", "CA", "760"}, {"Naples", "FL", "239"},     {"Austin", "TX", "512"},
    {"Bend", "OR", "541"},         {"Kohler", "WI", "920"},     {"Myrtle Beach", "SC", "843"},
    {"Boulder", "CO", "303"},      {"Augusta", "GA", "706"},    {"Hilton Head", "SC", "843"},
    {"Sun Valley", "ID", "208"},   {"Lake Tahoe", "NV", "775"}, {"Columbus", "OH", "614"},
    {"Williamsburg", "VA", "757"},
}};

// Tee sets from the back to the front; each later tee is shorter and rated lower.
constexpr std::array<const char*, 5> kTeeNames = {"Black", "Blue", "White", "Gold", "Red"};
constexpr std::array<const char*, 5> kTeeNamesAlt = {"Championship", "Back", "Middle",
                                                      "Forward", "Ladies"};

constexpr std::array<const char*, 48> kFirstNames = {
    "James",  "John",   "Robert", "Michael", "William", "David",   "Richard", "Joseph",
    "Thomas", "Charles", "Daniel", "Matthew", "Anthony", "Mark",   "Steven",  "Paul",
    "Andrew", "Kevin",  "Brian",  "George",  "Edward",  "Ronald",  "Timothy", "Jason",
    "Mary",   "Linda",  "Susan",  "Karen",   "Nancy",   "Lisa",    "Betty",   "Sandra",
    "Donna",  "Carol",  "Ruth",   "Sharon",  "Laura",   "Emily",   "Anna",    "Julie",
    "Helen",  "Amy",    "Diane",  "Joyce",   "Kelly",   "Grace",   "Megan",   "Sarah"};
constexpr int kFirstFemale = 24;  // kFirstNames from this index on are women's names
constexpr std::array<const char*, 48> kLastNames = {
    "Smith",   "Johnson", "Brown",   "Jones",   "Miller", "Davis",   "Wilson",  "Moore",
    "Taylor",  "Clark",   "Lewis",   "Walker",  "Hall",   "Allen",   "Young",   "King",
    "Wright",  "Scott",   "Green",   "Baker",   "Adams",  "Nelson",  "Hill",    "Campbell",
    "Mitchell", "Roberts", "Carter", "Phillips", "Evans", "Turner",  "Torres",  "Parker",
    "Collins", "Edwards", "Stewart", "Morris",  "Murphy", "Cook",    "Rogers",  "Morgan",
    "Cooper",  "Peterson", "Reed",   "Bailey",  "Bell",   "Gomez",   "Kelly",   "Howard"};

template <typename T, size_t N>
const T& Pick(DemoRng& rng, const std::array<T, N>& items) {
  return items[static_cast<size_t>(rng.Range(0, static_cast<int>(N) - 1))];
}

bool Chance(DemoRng& rng, int percent) { return rng.Range(0, 99) < percent; }

// Pars of the 18 holes: four par 3s and four par 5s per course in the usual spread, the
// rest par 4 (par 72), sometimes a par 5 turned into a 4 (par 71 or 70).
void MakePars(DemoRng& rng, int par[HOLE_COUNT]) {
  static constexpr int kLayouts[3][HOLE_COUNT] = {
      {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5},
      {5, 4, 4, 3, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4},
      {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 4, 5, 3, 4, 5, 4, 3, 4},
  };
  const int* layout = kLayouts[rng.Range(0, 2)];
  for (int h = 0; h < HOLE_COUNT; ++h) par[h] = layout[h];
  int shorten = Chance(rng, 30) ? rng.Range(1, 2) : 0;
  for (int h = HOLE_COUNT - 1; h >= 0 && shorten > 0; --h) {
    if (par[h] == 5 && Chance(rng, 50)) {
      par[h] = 4;
      --shorten;
    }
  }
}

// Stroke indexes 1..18: odd ones on one nine, even ones on the other, the hardest
// (long par 4s and 5s) getting the low numbers.
void MakeStrokeIndexes(DemoRng& rng, const int length[HOLE_COUNT], int index[HOLE_COUNT]) {
  const bool oddFront = Chance(rng, 70);
  for (int nine = 0; nine < 2; ++nine) {
    int order[9];
    for (int i = 0; i < 9; ++i) order[i] = nine * 9 + i;
    // Longest first, with a little noise so that indexes are not a pure length sort.
    int weight[HOLE_COUNT];
    for (int h = 0; h < HOLE_COUNT; ++h) weight[h] = length[h] + rng.Range(-60, 60);
    for (int i = 1; i < 9; ++i) {
      for (int j = i; j > 0 && weight[order[j]] > weight[order[j - 1]]; --j) {
        const int t = order[j];
        order[j] = order[j - 1];
        order[j - 1] = t;
      }
    }
    const bool odd = (nine == 0) == oddFront;
    for (int i = 0; i < 9; ++i) index[order[i]] = 2 * i + (odd ? 1 : 2);
  }
}

int HoleLength(DemoRng& rng, int par) {
  switch (par) {
    case 3: return rng.Range(135, 225);
    case 5: return rng.Range(480, 590);
    default: return rng.Range(330, 465);
  }
}

}  // namespace

uint32_t DemoRng::Next() {
  // splitmix64: good spread from any seed, including consecutive ones.
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<uint32_t>(z >> 32);
}

int DemoRng::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<int64_t>((Next() * span) >> 32));
}

void DemoCourse(DemoRng& rng, CourseRecord* course) {
  std::memset(course, 0, sizeof *course);
  course->syncFlag = Chance(rng, 80) ? 1 : 0;

  char text[64];
  std::snprintf(text, sizeof text, "%s %s %s", Pick(rng, kCourseWords), Pick(rng, kCourseKinds),
                Pick(rng, kCourseSuffixes));
  SetFieldText(course->name, text);
  const Place& place = Pick(rng, kPlaces);
  SetFieldText(course->city, place.city);
  SetFieldText(course->state, place.state);
  SetFieldText(course->country, "USA");
  std::snprintf(text, sizeof text, "(%s) %03d-%04d", place.phonePrefix, rng.Range(200, 999),
                rng.Range(0, 9999));
  SetFieldText(course->phone, text);
  const bool meters = Chance(rng, 10);
  course->flags = meters ? COURSE_METERS : 0;

  int par[HOLE_COUNT];
  MakePars(rng, par);
  int parTotal = 0;
  for (int p : par) parTotal += p;

  int backLength[HOLE_COUNT];
  for (int h = 0; h < HOLE_COUNT; ++h) backLength[h] = HoleLength(rng, par[h]);
  int index[HOLE_COUNT];
  MakeStrokeIndexes(rng, backLength, index);

  const int tees = rng.Range(2, COURSE_MAX_TEES);
  const bool altNames = Chance(rng, 25);
  // Back tees rated 71.0..76.5 and sloped 125..145; each tee forward loses length.
  int menRating = rng.Range(710, 765);
  int menSlope = rng.Range(125, 145);
  for (int t = 0; t < tees; ++t) {
    SetFieldText(course->teeName[t], altNames ? kTeeNamesAlt[t] : kTeeNames[t]);
    const int percent = 100 - t * rng.Range(4, 7);
    for (int h = 0; h < HOLE_COUNT; ++h) {
      course->holePar[t][h] = par[h];
      int length = backLength[h] * percent / 100;
      if (meters) length = length * 9144 / 10000;
      course->holeLength[t][h] = length;
      course->holeHandicap[t][h] = index[h];
    }
    course->teePar[t] = parTotal;
    course->rating[t][0] = menRating;
    course->slope[t][0] = menSlope;
    // Women's ratings run higher on the same tee; some tees carry no women's rating.
    const bool womens = t >= 1 || Chance(rng, 50);
    course->rating[t][1] = womens ? menRating + rng.Range(40, 70) : 0;
    course->slope[t][1] = womens ? menSlope + rng.Range(3, 12) : 0;
    menRating -= rng.Range(12, 22);
    menSlope -= rng.Range(3, 7);
  }
}

void DemoPlayer(DemoRng& rng, PlayerRecord* player) {
  std::memset(player, 0, sizeof *player);
  player->syncFlag = Chance(rng, 85) ? 1 : 0;
  const int first = rng.Range(0, static_cast<int>(kFirstNames.size()) - 1);
  const char* last = Pick(rng, kLastNames);
  char text[64];
  if (Chance(rng, 30)) {
    std::snprintf(text, sizeof text, "%s %c. %s", kFirstNames[first], 'A' + rng.Range(0, 25), last);
  } else {
    std::snprintf(text, sizeof text, "%s %s", kFirstNames[first], last);
  }
  SetFieldText(player->fullName, text);
  std::snprintf(text, sizeof text, "%.4s%c", kFirstNames[first], last[0]);
  SetFieldText(player->shortName, text);
  player->sex = first >= kFirstFemale ? 1 : 0;
  player->handicapKind = rng.Range(HANDICAP_KIND_HANDICAP, HANDICAP_KIND_AVERAGE);
  switch (player->handicapKind) {
    case HANDICAP_KIND_HANDICAP: player->handicapValue = rng.Range(0, 30); break;
    case HANDICAP_KIND_USGA_INDEX: player->handicapValue = rng.Range(0, 320); break;
    default: player->handicapValue = rng.Range(74, 108); break;
  }
}

namespace {

// Team games pit seats 0 and 1 against 2 and 3, so they need four players.
bool IsTeamGame(int type) { return type == 1 || type == 2 || (type >= 6 && type <= 10); }
bool IsSkinsGame(int type) { return type <= 2; }
bool IsNassauGame(int type) { return type >= 5 && type <= 10; }

constexpr int kWagers[][2] = {{1, 0}, {2, 0}, {2, 50}, {5, 0}, {0, 50}, {10, 0}, {0, 25}, {3, 0}};

// One whole-bet entry over the holes played.
void MakeBet(DemoRng& rng, const RoundRecord& round, int playerCount, int firstHole,
             int lastHole, GameEntry* game) {
  int type = rng.Range(0, 16);
  while (playerCount < 4 && IsTeamGame(type)) type = rng.Range(0, 16);
  game->gameType = type;
  int playing = 0;
  for (int s = 0; s < playerCount; ++s) {
    // Individual games with three or four players sometimes leave one player out.
    const bool in = IsTeamGame(type) || playerCount <= 2 || !Chance(rng, 15);
    game->seatFlags[s] = in ? 1 : 0;
    playing += in ? 1 : 0;
  }
  if (playing < 2) {
    for (int s = 0; s < playerCount; ++s) game->seatFlags[s] = 1;
  }
  if (Chance(rng, 45)) {
    game->options |= GAME_OPT_HANDICAP;
    for (int s = 0; s < playerCount; ++s) {
      if (game->seatFlags[s]) game->handicap[s] = round.players[s].courseHandicap;
    }
  }
  if (IsSkinsGame(type) && Chance(rng, 60)) game->options |= GAME_OPT_CARRYOVERS;
  if (IsSkinsGame(type) && Chance(rng, 30)) {
    int seat = rng.Range(0, playerCount - 1);
    while (!game->seatFlags[seat]) seat = (seat + 1) % playerCount;
    game->seatFlags[seat] |= GAME_SEAT_TIE_WINNER;
  }
  const auto& wager = kWagers[rng.Range(0, static_cast<int>(std::size(kWagers)) - 1)];
  game->wagerWhole = wager[0];
  game->wagerCents = wager[1];
  game->firstHole = firstHole;
  game->lastHole = lastHole;
}

// A press of an earlier bet: same type, players and stake, starting late on a nine.
void MakePress(DemoRng& rng, const GameEntry& bet, GameEntry* press) {
  *press = bet;
  press->options |= GAME_OPT_PRESS;
  const int first = bet.firstHole;
  const int last = bet.lastHole;
  if (IsNassauGame(bet.gameType) && last - first >= 17 && Chance(rng, 40)) {
    press->firstHole = rng.Range(4, 7);  // a front-nine press
    press->lastHole = 8;
  } else {
    press->firstHole = rng.Range(last - 5 > first + 1 ? last - 5 : first + 1, last - 1);
    press->lastHole = last;
  }
  if (press->firstHole < 1) press->firstHole = 1;
}

void MakePlayerHoles(DemoRng& rng, const CourseRecord& course, RoundPlayer* slot, int firstHole,
                     int lastHole, bool meters, bool puttsTracked) {
  const int tee = slot->teeIndex;
  // Strokes over par per hole grow with the handicap; a scratch player is near par.
  const int skill = slot->courseHandicap;
  for (int h = firstHole; h <= lastHole; ++h) {
    const int par = course.holePar[tee][h] > 0 ? course.holePar[tee][h] : 4;
    if (Chance(rng, 2)) continue;  // picked up, no score
    int over = 0;
    // About one stroke over par per handicap stroke, over the round.
    const int roll = rng.Range(0, HOLE_COUNT - 1);
    if (roll < skill) over += 1;
    if (roll < skill - HOLE_COUNT) over += 1;
    const int luck = rng.Range(0, 99);
    if (luck < 8) over -= 1;          // birdie chance
    else if (luck > 93) over += 1;    // a blow-up
    if (luck == 0 && par >= 4) over -= 1;  // eagle, now and then
    int strokes = par + over;
    if (strokes < 1) strokes = 1;
    slot->strokes[h] = strokes;

    const int putRoll = rng.Range(0, 99);
    int putts = putRoll < 16 ? 1 : putRoll < 84 ? 2 : 3;
    if (putRoll == 0) putts = 0;  // chipped in
    if (putts >= strokes) putts = strokes - 1;
    slot->putts[h] = puttsTracked ? putts : 0;
    const int spare = strokes - putts - 2;
    slot->penalties[h] = spare > 0 && Chance(rng, 7) ? 1 + (spare > 1 && Chance(rng, 25)) : 0;

    int flags = 0;
    if (par >= 4) {
      int drive = rng.Range(190, 295) - skill;
      if (meters) drive = drive * 9144 / 10000;
      slot->driveLength[h] = Chance(rng, 85) ? drive : 0;
      if (Chance(rng, 60 - skill)) flags |= HOLE_FAIRWAY;
    }
    if (Chance(rng, 14)) {
      flags |= HOLE_BUNKER;
      // Up and down from the sand: at most two strokes from the bunker.
      if (Chance(rng, 35)) flags = (flags & ~HOLE_BUNKER) | HOLE_SAND_SAVE;
    }
    slot->holeFlags[h] = flags;
  }
}

// The award points of the handheld: greenie on par 3s, nicklaus (longest drive) on the
// long holes, and bingo (first on), bango (closest once all are on), bongo (first in).
void AwardPoints(DemoRng& rng, const CourseRecord& course, RoundRecord* round, int playerCount,
                 int firstHole, int lastHole) {
  for (int h = firstHole; h <= lastHole; ++h) {
    const int par = course.holePar[round->players[0].teeIndex][h];
    auto give = [&](int bit, int percent) {
      if (!Chance(rng, percent)) return;
      const int s = rng.Range(0, playerCount - 1);
      if (round->players[s].strokes[h] != 0) round->players[s].holeFlags[h] |= bit;
    };
    if (par == 3) give(HOLE_GREENIE, 55);
    if (par >= 4) give(HOLE_NICKLAUS, 80);
    give(0x08, 90);
    give(0x10, 90);
    give(0x80, 90);
  }
}

}  // namespace

void DemoRound(DemoRng& rng, const CourseRecord& course, const int32_t* playerIds,
               int playerCount, int gameCount, RoundRecord* round) {
  std::memset(round, 0, sizeof *round);
  if (playerCount < 1) playerCount = 1;
  if (playerCount > ROUND_MAX_PLAYERS) playerCount = ROUND_MAX_PLAYERS;
  if (gameCount < 0) gameCount = 0;
  if (gameCount > ROUND_MAX_GAMES) gameCount = ROUND_MAX_GAMES;

  round->syncFlag = Chance(rng, 90) ? 1 : 0;
  round->courseId = course.recordId;
  // Days from 2019-01-01 on, tee times 06:30..15:30.
  const uint32_t day = static_cast<uint32_t>(rng.Range(0, DEMO_DAYS - 1));
  const uint32_t teeTime = static_cast<uint32_t>(rng.Range(6 * 60 + 30, 15 * 60 + 30)) / 10 * 600;
  round->startTime = DEMO_FIRST_DAY + day * 86400u + teeTime;

  // One round in ten is a nine; a few full rounds start on the back nine.
  int firstHole = 0;
  int lastHole = HOLE_COUNT - 1;
  const int kind = rng.Range(0, 99);
  if (kind < 6) {
    lastHole = 8;
  } else if (kind < 10) {
    round->startHole = 9;
    firstHole = 9;
  } else if (kind < 18) {
    round->startHole = 9;
  }
  const bool nine = lastHole - firstHole < 9;
  const int minutes = (nine ? rng.Range(110, 150) : rng.Range(210, 290)) + 12 * playerCount;
  round->finishTime = Chance(rng, 85) ? round->startTime + static_cast<uint32_t>(minutes) * 60u : 0;
  const bool meters = Chance(rng, 8);
  round->flags = meters ? ROUND_DRIVE_METERS : 0;

  int tees = 0;
  while (tees < COURSE_MAX_TEES && course.teeName[tees][0] != 0) ++tees;
  if (tees == 0) tees = 1;

  for (int s = 0; s < playerCount; ++s) {
    RoundPlayer& slot = round->players[s];
    slot.playerId = playerIds[s];
    slot.teeIndex = rng.Range(0, tees - 1);
    slot.courseHandicap = rng.Range(0, 28);
    const bool putts = Chance(rng, 80);
    if (putts) round->puttsTracked |= 1 << s;
    MakePlayerHoles(rng, course, &slot, firstHole, lastHole, meters, putts);
  }
  AwardPoints(rng, course, round, playerCount, firstHole, lastHole);

  // Bets first, then presses of some of them.
  int bets = gameCount;
  if (gameCount >= 2) bets = gameCount - rng.Range(0, gameCount / 2);
  for (int k = 0; k < bets; ++k) MakeBet(rng, *round, playerCount, firstHole, lastHole, &round->games[k]);
  for (int k = bets; k < gameCount; ++k) {
    const GameEntry& bet = round->games[rng.Range(0, bets - 1)];
    MakePress(rng, bet, &round->games[k]);
  }
  round->gameCount = gameCount;
}

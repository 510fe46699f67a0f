// The three records exchanged with the golf database library, byte for byte as stored.
// Little-endian, packed by hand: every offset below is checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

// These numbers select the record kind in calls to the database library, so they must not be
// renumbered.
enum RecordType : int32_t {
  RECORD_COURSE = 0,
  RECORD_PLAYER = 1,
  RECORD_ROUND = 2,
};

constexpr int32_t OWNER_PLAYER_ID = 1;

// These four limits are array dimensions inside the stored records. Changing one moves the fields
// behind it, and the size and offset checks below then stop the build.
constexpr int COURSE_MAX_TEES = 5;
constexpr int HOLE_COUNT = 18;
constexpr int ROUND_MAX_PLAYERS = 4;
constexpr int ROUND_MAX_GAMES = 15;

// CourseRecord.flags
constexpr uint16_t COURSE_METERS = 0x0001;

// PlayerRecord.handicapKind
constexpr int32_t HANDICAP_KIND_HANDICAP = 0;
// With this kind handicapValue is in tenths, so 125 means 12.5; the other two kinds hold whole
// numbers.
constexpr int32_t HANDICAP_KIND_USGA_INDEX = 1;
constexpr int32_t HANDICAP_KIND_AVERAGE = 2;

// RoundRecord.flags
constexpr int32_t ROUND_DRIVE_METERS = 0x0001;

// RoundPlayer.holeFlags
constexpr int32_t HOLE_FAIRWAY = 0x01;
constexpr int32_t HOLE_NICKLAUS = 0x02;
constexpr int32_t HOLE_GREENIE = 0x04;
// 0x80 + 0x10 + 0x08 = 0x98. A nonzero result after masking says only that at least one of the
// three is set. Together with the other hole flags these fill the low eight bits without overlap.
constexpr int32_t HOLE_BINGO_BANGO_BONGO = 0x98;  // three bits: 0x08, 0x10, 0x80
constexpr int32_t HOLE_BUNKER = 0x20;
constexpr int32_t HOLE_SAND_SAVE = 0x40;
// Covers 0x20 and 0x40, so a test against this mask finds either flag.
constexpr int32_t HOLE_IN_BUNKER_MASK = HOLE_BUNKER | HOLE_SAND_SAVE;

// GameEntry.seatFlags and GameEntry.options
constexpr int32_t GAME_SEAT_TIE_WINNER = 0x10;
constexpr int32_t GAME_OPT_HANDICAP = 0x01;
constexpr int32_t GAME_OPT_PRESS = 0x02;
constexpr int32_t GAME_OPT_CARRYOVERS = 0x08;

#pragma pack(push, 1)

// The fields before the tee names take 0x72 bytes. Per-tee arrays use the same tee index
// throughout, from 0 to COURSE_MAX_TEES - 1.
struct CourseRecord {
  int32_t reserved0;
  int32_t syncFlag;
  int32_t recordId;
  char name[40];
  char city[20];
  char state[20];
  char country[4];
  char phone[18];
  // TeeCount stops at the first empty name, so a named tee behind a gap is not counted.
  char teeName[COURSE_MAX_TEES][13];
  // Five names of 13 bytes end at 0x0B3; this byte brings the integers that follow to a multiple
  // of four.
  uint8_t pad0;
  // Stored apart from holePar and not tied to its sum. CourseHandicapFor reads this one,
  // TeeParForDisplay adds up the other.
  int32_t teePar[COURSE_MAX_TEES];
  int32_t rating[COURSE_MAX_TEES][2];  // tenths; [t][0] men, [t][1] women
  // The same second index as rating. CourseHandicapFor takes a 0 here as not set.
  int32_t slope[COURSE_MAX_TEES][2];
  int32_t holePar[COURSE_MAX_TEES][HOLE_COUNT];
  int32_t holeLength[COURSE_MAX_TEES][HOLE_COUNT];
  int32_t holeHandicap[COURSE_MAX_TEES][HOLE_COUNT];
  uint16_t flags;
  // Fills the record up to 1368 bytes: 0x552 + 6 = 0x558.
  uint8_t reserved1[6];
};

// The meaning of handicapValue depends on handicapKind, so the two have to be read and changed
// together.
struct PlayerRecord {
  int32_t reserved0;
  int32_t syncFlag;
  int32_t recordId;
  char fullName[20];
  char shortName[7];
  // 0x20 + 7 = 0x27, so one byte puts handicapValue at 0x28.
  uint8_t pad0;
  int32_t handicapValue;
  int32_t handicapKind;
  int32_t sex;  // 0 male, 1 female; also the second index of rating and slope
  int32_t reserved1;
};

// One player's slot in a round. The five per-hole arrays share one hole index from 0 to 17 and
// take 5 * 72 = 360 bytes, which with playerId puts courseHandicap at 364, or 0x16C.
struct RoundPlayer {
  int32_t playerId;  // 0 = empty slot
  int32_t strokes[HOLE_COUNT];
  int32_t putts[HOLE_COUNT];
  int32_t penalties[HOLE_COUNT];
  int32_t driveLength[HOLE_COUNT];
  int32_t holeFlags[HOLE_COUNT];
  int32_t courseHandicap;
  int32_t teeIndex;
  int32_t reserved;
};

// One game within a round: fifteen 32-bit fields, 60 bytes. seatFlags and handicap each have one
// element per possible player.
struct GameEntry {
  int32_t gameType;
  int32_t seatFlags[ROUND_MAX_PLAYERS];
  int32_t handicap[ROUND_MAX_PLAYERS];
  int32_t options;
  int32_t wagerWhole;
  int32_t wagerCents;
  int32_t firstHole;
  int32_t lastHole;
  int32_t reserved;
};

// Ten 32-bit fields, then fixed arrays of players and games that take their full space however
// many are in use.
struct RoundRecord {
  int32_t reserved0;
  int32_t syncFlag;
  int32_t recordId;
  int32_t courseId;
  uint32_t startTime;   // RecordTime
  uint32_t finishTime;  // RecordTime, 0 = not recorded
  int32_t startHole;    // 0 front nine first, 9 back nine first
  // For example, 5 (binary 101) means putts were recorded for slots 0 and 2.
  int32_t puttsTracked; // bit k: putts recorded for slot k
  int32_t gameCount;
  int32_t flags;
  RoundPlayer players[ROUND_MAX_PLAYERS];
  GameEntry games[ROUND_MAX_GAMES];
  uint8_t reserved1[12];
};

#pragma pack(pop)

// The packing removes hidden gaps, so a field that is added, resized or moved changes these
// numbers. A failure here means the struct no longer matches the stored layout, and the numbers
// are not to be adjusted to suit it.
static_assert(sizeof(CourseRecord) == 1368, "course record size");
static_assert(offsetof(CourseRecord, recordId) == 8, "");
static_assert(offsetof(CourseRecord, name) == 0x00C, "");
static_assert(offsetof(CourseRecord, city) == 0x034, "");
static_assert(offsetof(CourseRecord, state) == 0x048, "");
static_assert(offsetof(CourseRecord, country) == 0x05C, "");
static_assert(offsetof(CourseRecord, phone) == 0x060, "");
static_assert(offsetof(CourseRecord, teeName) == 0x072, "");
static_assert(offsetof(CourseRecord, teePar) == 0x0B4, "");
static_assert(offsetof(CourseRecord, rating) == 0x0C8, "");
static_assert(offsetof(CourseRecord, slope) == 0x0F0, "");
static_assert(offsetof(CourseRecord, holePar) == 0x118, "");
static_assert(offsetof(CourseRecord, holeLength) == 0x280, "");
static_assert(offsetof(CourseRecord, holeHandicap) == 0x3E8, "");
static_assert(offsetof(CourseRecord, flags) == 0x550, "");
static_assert(offsetof(CourseRecord, reserved1) == 0x552, "");

static_assert(sizeof(PlayerRecord) == 56, "player record size");
static_assert(offsetof(PlayerRecord, fullName) == 0x0C, "");
static_assert(offsetof(PlayerRecord, shortName) == 0x20, "");
static_assert(offsetof(PlayerRecord, handicapValue) == 0x28, "");
static_assert(offsetof(PlayerRecord, handicapKind) == 0x2C, "");
static_assert(offsetof(PlayerRecord, sex) == 0x30, "");
static_assert(offsetof(PlayerRecord, reserved1) == 0x34, "");

static_assert(sizeof(RoundPlayer) == 376, "round player size");
static_assert(offsetof(RoundPlayer, strokes) == 0x004, "");
static_assert(offsetof(RoundPlayer, putts) == 0x04C, "");
static_assert(offsetof(RoundPlayer, penalties) == 0x094, "");
static_assert(offsetof(RoundPlayer, driveLength) == 0x0DC, "");
static_assert(offsetof(RoundPlayer, holeFlags) == 0x124, "");
static_assert(offsetof(RoundPlayer, courseHandicap) == 0x16C, "");
static_assert(offsetof(RoundPlayer, teeIndex) == 0x170, "");

static_assert(sizeof(GameEntry) == 60, "game entry size");
static_assert(offsetof(GameEntry, seatFlags) == 4, "");
static_assert(offsetof(GameEntry, handicap) == 20, "");
static_assert(offsetof(GameEntry, options) == 36, "");
static_assert(offsetof(GameEntry, wagerWhole) == 40, "");
static_assert(offsetof(GameEntry, wagerCents) == 44, "");
static_assert(offsetof(GameEntry, firstHole) == 48, "");
static_assert(offsetof(GameEntry, lastHole) == 52, "");

// 40 bytes of header + 4 * 376 for players + 15 * 60 for games + 12 reserved = 2456.
static_assert(sizeof(RoundRecord) == 2456, "round record size");
static_assert(offsetof(RoundRecord, courseId) == 0x00C, "");
static_assert(offsetof(RoundRecord, startTime) == 0x010, "");
static_assert(offsetof(RoundRecord, finishTime) == 0x014, "");
static_assert(offsetof(RoundRecord, startHole) == 0x018, "");
static_assert(offsetof(RoundRecord, puttsTracked) == 0x01C, "");
static_assert(offsetof(RoundRecord, gameCount) == 0x020, "");
static_assert(offsetof(RoundRecord, flags) == 0x024, "");
static_assert(offsetof(RoundRecord, players) == 0x028, "");
static_assert(offsetof(RoundRecord, games) == 0x608, "");
static_assert(offsetof(RoundRecord, reserved1) == 0x608 + 900, "");

// Record size by type; 0 for an unknown type.
constexpr size_t RecordSize(int32_t type) {
  // The parameter is a plain int32_t, so a number from outside can be tested before it is used as
  // a RecordType: 1 gives 56, 3 gives 0.
  return type == RECORD_COURSE   ? sizeof(CourseRecord)
         : type == RECORD_PLAYER ? sizeof(PlayerRecord)
         : type == RECORD_ROUND  ? sizeof(RoundRecord)
                                 : 0;
}

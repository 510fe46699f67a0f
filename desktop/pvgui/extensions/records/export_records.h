// The rounds handed to an export extension: two flat little-endian layouts that
// extensions are built against. Every offset is fixed; every byte not written is 0.
#pragma once

#include <cstddef>
#include <cstdint>

// Lays out two record formats of a golf round as plain packed structs, each a round header
// followed by four player blocks held inline. The 200 layout carries three tees per round and a
// tee index per player; the 100 layout has one set of tee data for the whole round. Both share the
// time struct, and the assertions at the end stop the build if a size or offset moves.
constexpr uint16_t EXPORT_VERSION_200 = 200;
constexpr uint16_t EXPORT_VERSION_100 = 100;
// Sizes four arrays in the middle of the 200 round, so another value shifts the players: one tee
// takes 13 + 16 + 3 * 72 = 245 bytes.
constexpr int EXPORT_V200_TEES = 3;

#pragma pack(push, 1)

// The Windows SYSTEMTIME, field for field.
struct ExportSystemTime {
  uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};

// Packed size is 20 + 3 * 4 + 5 * 72 = 392 bytes; the hole arrays are indexed from 0 to 17.
struct ExportPlayerV200 {
  char name[20];
  int32_t sex;
  int32_t courseHandicap;
  int32_t teeIndex;
  int32_t strokes[18];
  int32_t putts[18];
  int32_t driveLength[18];
  int32_t penalties[18];
  int32_t holeFlags[18];
};

struct ExportRoundV200 {
  char courseName[40];
  ExportSystemTime startTime;
  ExportSystemTime finishTime;
  char teeName[EXPORT_V200_TEES][13];
  // The names end at 72 + 3 * 13 = 111, and packing adds no padding, so this byte is what brings
  // the doubles to offset 112, a multiple of 8.
  uint8_t pad0;
  double rating[EXPORT_V200_TEES][2];  // men, women
  int32_t holeLength[EXPORT_V200_TEES][18];
  int32_t holePar[EXPORT_V200_TEES][18];
  int32_t holeHandicap[EXPORT_V200_TEES][18];
  ExportPlayerV200 players[4];
};

// Not a prefix of the 200 player: courseHandicap directly follows the name here, so the two cannot
// be cast to each other.
struct ExportPlayerV100 {
  char name[20];
  int32_t courseHandicap;
  int32_t strokes[18];
  int32_t putts[18];
  int32_t penalties[18];
  int32_t holeFlags[18];
};

struct ExportRoundV100 {
  char courseName[40];
  char teeName[13];
  // Moves the times from odd offset 53 to 54, keeping their 16-bit fields on even offsets.
  uint8_t pad0;
  ExportSystemTime startTime;
  ExportSystemTime finishTime;
  // The times end at 86; two bytes bring the 32-bit arrays to 88, a multiple of 4.
  uint8_t pad1[2];
  int32_t holeLength[18];
  int32_t holePar[18];
  int32_t holeHandicap[18];
  ExportPlayerV100 players[4];
};

#pragma pack(pop)

static_assert(sizeof(ExportSystemTime) == 16, "");

// Also the step from one player to the next: player 2 starts at 808 + 2 * 392 = 1592 in the round.
static_assert(sizeof(ExportPlayerV200) == 392, "version 200 player size");
static_assert(offsetof(ExportPlayerV200, name) == 0x000, "");
static_assert(offsetof(ExportPlayerV200, sex) == 0x014, "");
static_assert(offsetof(ExportPlayerV200, courseHandicap) == 0x018, "");
static_assert(offsetof(ExportPlayerV200, teeIndex) == 0x01C, "");
static_assert(offsetof(ExportPlayerV200, strokes) == 0x020, "");
static_assert(offsetof(ExportPlayerV200, putts) == 0x068, "");
static_assert(offsetof(ExportPlayerV200, driveLength) == 0x0B0, "");
static_assert(offsetof(ExportPlayerV200, penalties) == 0x0F8, "");
static_assert(offsetof(ExportPlayerV200, holeFlags) == 0x140, "");

// Header of 808 bytes plus 4 * 392. The offset checks below also catch two equal-sized fields
// being swapped, which leaves the total unchanged.
static_assert(sizeof(ExportRoundV200) == 2376, "version 200 round size");
static_assert(offsetof(ExportRoundV200, courseName) == 0x000, "");
static_assert(offsetof(ExportRoundV200, startTime) == 0x028, "");
static_assert(offsetof(ExportRoundV200, finishTime) == 0x038, "");
static_assert(offsetof(ExportRoundV200, teeName) == 0x048, "");
static_assert(offsetof(ExportRoundV200, pad0) == 0x06F, "");
static_assert(offsetof(ExportRoundV200, rating) == 0x070, "");
static_assert(offsetof(ExportRoundV200, holeLength) == 0x0A0, "");
static_assert(offsetof(ExportRoundV200, holePar) == 0x178, "");
static_assert(offsetof(ExportRoundV200, holeHandicap) == 0x250, "");
static_assert(offsetof(ExportRoundV200, players) == 0x328, "");

static_assert(sizeof(ExportPlayerV100) == 312, "version 100 player size");
static_assert(offsetof(ExportPlayerV100, name) == 0x000, "");
static_assert(offsetof(ExportPlayerV100, courseHandicap) == 0x014, "");
static_assert(offsetof(ExportPlayerV100, strokes) == 0x018, "");
static_assert(offsetof(ExportPlayerV100, putts) == 0x060, "");
static_assert(offsetof(ExportPlayerV100, penalties) == 0x0A8, "");
static_assert(offsetof(ExportPlayerV100, holeFlags) == 0x0F0, "");

// Header of 304 bytes plus 4 * 312.
static_assert(sizeof(ExportRoundV100) == 1552, "version 100 round size");
static_assert(offsetof(ExportRoundV100, courseName) == 0x000, "");
static_assert(offsetof(ExportRoundV100, teeName) == 0x028, "");
static_assert(offsetof(ExportRoundV100, pad0) == 0x035, "");
static_assert(offsetof(ExportRoundV100, startTime) == 0x036, "");
static_assert(offsetof(ExportRoundV100, finishTime) == 0x046, "");
static_assert(offsetof(ExportRoundV100, pad1) == 0x056, "");
static_assert(offsetof(ExportRoundV100, holeLength) == 0x058, "");
static_assert(offsetof(ExportRoundV100, holePar) == 0x0A0, "");
static_assert(offsetof(ExportRoundV100, holeHandicap) == 0x0E8, "");
static_assert(offsetof(ExportRoundV100, players) == 0x130, "");

// Record times (seconds since 1900-01-01 00:00 local wall-clock time) and the scores
// read off a round.
#pragma once

#include <cstdint>

#include "records.h"

using RecordTime = uint32_t;
constexpr uint32_t SECONDS_PER_DAY = 86400;

// FILETIME ticks (100 ns since 1601) of the record time epoch.
uint64_t RecordEpochFileTime();
// Epoch + t seconds, in FILETIME ticks; t taken unsigned.
uint64_t RecordTimeToFileTime(RecordTime t);

// Short date of t in the system's default locale; returns the length.
int FormatRecordDate(char* buffer, int size, RecordTime t);
// Time of day of t in the user's locale with the caller's TIME_* flags; empty at 00:00:00.
int FormatRecordTime(char* buffer, int size, RecordTime t, unsigned flags);
// Today at 00:00.
RecordTime RecordTimeToday();

// Strokes of the first player slot over all 18 holes.
int RoundScore(const RoundRecord& round);
// Strokes of a player's slot: slot 0 for the owner, else the first of slots 1..3 that
// holds the id, else slot 0 (after TraceError).
int PlayerRoundScore(int playerId, const RoundRecord& round);

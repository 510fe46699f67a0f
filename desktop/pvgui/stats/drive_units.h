// Drive lengths are stored in the round's unit and shown in the statistics unit.
#pragma once

// The length in the statistics unit, cut toward zero; held to the int range.
int DriveLengthInStatsUnit(int length, bool roundInMeters, bool statsInYards);

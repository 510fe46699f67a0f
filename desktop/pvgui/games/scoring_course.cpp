// The course whose pars and stroke indexes the rules read while a card, a panel or a
// page is computed. The caller owns the record and keeps it alive while installed.
#include "game_engine.h"

namespace {

const CourseRecord* g_scoringCourse = nullptr;

}  // namespace

void InstallScoringCourse(const CourseRecord* course) { g_scoringCourse = course; }

void RemoveScoringCourse() { g_scoringCourse = nullptr; }

const CourseRecord* ScoringCourse() { return g_scoringCourse; }

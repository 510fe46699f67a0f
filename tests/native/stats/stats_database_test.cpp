// The statistics read courses and rounds through the database library.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "lcwin.h"
#include "scratch_database.h"
#include "stats_fixture.h"

namespace {

class StatsDatabase : public ScratchDatabaseTest {
 protected:
  void SetUp() override {
    ScratchDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    course_ = StatsCourse();
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
    StatsSetUnitsYards(true);
    StatsReset();
  }
  // A round stored in the database, on the test course unless told otherwise.
  RoundRecord Stored(const Holes& strokes, uint32_t startTime, int courseId = -1) {
    RoundRecord r = StatsRound(strokes);
    r.courseId = courseId < 0 ? course_.recordId : courseId;
    r.startTime = startTime;
    EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
    return r;
  }

  CourseRecord course_;
};

// 2024-06-15 07:30 as a record time: 45,456 days after 1900-01-01.
constexpr uint32_t kJune15 = 45456u * 86400u + 7 * 3600 + 30 * 60;

TEST_F(StatsDatabase, RoundsCountOnlyWhenTheirCourseCanBeRead) {
  const RoundRecord good = Stored(OverPar(2, 1), kJune15);
  RoundRecord orphan = StatsRound(Fill(4));
  orphan.courseId = course_.recordId + 1000;
  EXPECT_TRUE(StatsAddRound(kPlayer, good));
  EXPECT_FALSE(StatsAddRound(kPlayer, orphan));
  EXPECT_FALSE(StatsAddRound(kPlayer + 1, good));
  EXPECT_EQ(StatsCurrent().roundCount, 1);
  EXPECT_EQ(StatsCurrent().holeCount[PAR_CLASS_ALL], 18);
}

TEST_F(StatsDatabase, ScoreRowsShowDateParScoreAndCourse) {
  const RoundRecord worse = Stored(OverPar(6, 4), kJune15);
  const RoundRecord better = Stored(OverPar(-1, 0), kJune15 + 86400);
  ASSERT_TRUE(StatsAddRound(kPlayer, worse));
  ASSERT_TRUE(StatsAddRound(kPlayer, better));
  StatsComputeAverages();
  ScoreRowText cells;
  ASSERT_TRUE(ScoreRowCells(0, &cells));  // low 18
  EXPECT_STREQ(cells.date, "6/16/2024");
  EXPECT_STREQ(cells.par, "72");
  EXPECT_STREQ(cells.score, "71");
  EXPECT_STREQ(cells.vsPar, "-1");
  EXPECT_STREQ(cells.course, "Linden Hills");
  ASSERT_TRUE(ScoreRowCells(1, &cells));  // high 18
  EXPECT_STREQ(cells.date, "6/15/2024");
  EXPECT_STREQ(cells.score, "82");
  EXPECT_STREQ(cells.vsPar, "10");  // no plus sign
  ASSERT_TRUE(ScoreRowCells(2, &cells));  // low 9: the front nine of the better round
  EXPECT_STREQ(cells.par, "36");
  EXPECT_STREQ(cells.vsPar, "-1");
  ASSERT_TRUE(ScoreRowCells(3, &cells));  // high 9
  EXPECT_STREQ(cells.score, "42");
  ASSERT_TRUE(ScoreRowCells(4, &cells));
  EXPECT_STREQ(cells.score, "76.50");
}

TEST_F(StatsDatabase, RecordsGoneSinceLeaveTheirCellsEmpty) {
  const RoundRecord r = Stored(OverPar(1, 1), kJune15);
  ASSERT_TRUE(StatsAddRound(kPlayer, r));
  // A course whose name fills its field without an ending 0 is read bounded.
  std::memset(course_.name, 'N', sizeof course_.name);
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &course_, 1));
  ScoreRowText cells;
  ASSERT_TRUE(ScoreRowCells(0, &cells));
  EXPECT_EQ(std::string(cells.course), std::string(39, 'N'));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, r.recordId));
  ASSERT_TRUE(ScoreRowCells(0, &cells));
  EXPECT_STREQ(cells.date, "");
  EXPECT_STREQ(cells.course, "");
  EXPECT_STREQ(cells.par, "72");  // the mark itself is kept
  EXPECT_STREQ(cells.vsPar, "2");
}

}  // namespace

// The compact form of records: every record comes back byte for byte, demo rounds take
// well under half their bytes, and a damaged form is refused without a write past the
// record.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "compact_record.h"
#include "demo_generator.h"

namespace {

using pvdata::CompactRecord;
using pvdata::ExpandRecord;

std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
  std::vector<unsigned char> bytes;
  for (int v : values) bytes.push_back(static_cast<unsigned char>(v));
  return bytes;
}

std::vector<unsigned char> RoundTrip(const std::vector<unsigned char>& record) {
  std::vector<unsigned char> compact;
  CompactRecord(record.data(), record.size(), &compact);
  EXPECT_LE(compact.size(), pvdata::MaxCompactSize(record.size()));
  std::vector<unsigned char> back(record.size(), 0xEE);
  EXPECT_TRUE(ExpandRecord(compact.data(), compact.size(), back.data(), back.size()));
  return back;
}

TEST(CompactRecord, EveryRecordComesBackByteForByte) {
  const std::vector<unsigned char> zeros8(8, 0), zeros7(7, 0);
  struct Case {
    const char* name;
    std::vector<unsigned char> record;
    size_t compactSize;  // expected size of the form
  };
  std::vector<unsigned char> longRun = Bytes({1, 2});
  longRun.insert(longRun.end(), 20, 0);
  longRun.push_back(3);
  std::vector<unsigned char> shortRun = Bytes({1});
  shortRun.insert(shortRun.end(), 7, 0);
  shortRun.push_back(2);
  std::vector<unsigned char> leading(30, 0);
  leading.push_back(9);
  std::vector<unsigned char> trailing = Bytes({5, 0, 0, 0});
  std::vector<unsigned char> full(300, 0x41);
  const std::vector<Case> cases = {
      {"all zeros: an empty form", std::vector<unsigned char>(2456, 0), 0},
      {"no zeros: one segment", full, 4 + 300},
      {"a long run of zeros splits the bytes", longRun, 4 + 2 + 4 + 1},
      {"a short run stays inside", shortRun, 4 + 9},
      {"zeros first are skipped", leading, 4 + 1},
      {"zeros last are implied", trailing, 4 + 1},
      {"one byte", Bytes({7}), 5},
      {"nothing", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> compact;
    CompactRecord(c.record.data(), c.record.size(), &compact);
    EXPECT_EQ(compact.size(), c.compactSize);
    EXPECT_EQ(RoundTrip(c.record), c.record);
  }
}

TEST(CompactRecord, DemoRoundsComeBackWholeInLessThanHalfTheirBytes) {
  DemoRng rng(5);
  CourseRecord course;
  DemoCourse(rng, &course);
  size_t total = 0;
  const int kRounds = 400;
  for (int i = 0; i < kRounds; ++i) {
    const int32_t players[4] = {1, 2, 3, 4};
    RoundRecord round;
    DemoRound(rng, course, players, 1 + i % 4, i % 16, &round);
    round.recordId = i + 1;
    std::vector<unsigned char> bytes(sizeof round);
    std::memcpy(bytes.data(), &round, sizeof round);
    ASSERT_EQ(RoundTrip(bytes), bytes) << "round " << i;
    std::vector<unsigned char> compact;
    CompactRecord(bytes.data(), bytes.size(), &compact);
    total += compact.size();
  }
  EXPECT_LT(total / kRounds, sizeof(RoundRecord) / 2);
}

TEST(CompactRecord, ADamagedFormIsRefusedAndTheRecordCleared) {
  const std::vector<unsigned char> record = Bytes({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5});
  std::vector<unsigned char> good;
  CompactRecord(record.data(), record.size(), &good);
  ASSERT_EQ(good.size(), 4u + 3 + 4 + 2);
  struct Case {
    const char* name;
    std::vector<unsigned char> form;
  };
  std::vector<unsigned char> cut = good;
  cut.pop_back();
  std::vector<unsigned char> halfHeader = good;
  halfHeader.push_back(0);
  halfHeader.push_back(0);
  std::vector<unsigned char> pastEnd = good;
  pastEnd[0] = 12;  // skips beyond the record's 14 bytes with the rest
  const std::vector<Case> cases = {
      {"the last segment cut short", cut},
      {"half a header after the last segment", halfHeader},
      {"a segment past the record's end", pastEnd},
      {"a skip of all the record and one byte more", Bytes({15, 0, 0, 0})},
      {"a count larger than the form", Bytes({0, 0, 0xFF, 0xFF, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record sits inside a larger buffer: nothing beyond it may change.
    std::vector<unsigned char> buffer(record.size() + 16, 0xAB);
    EXPECT_FALSE(ExpandRecord(c.form.data(), c.form.size(), buffer.data(), record.size()));
    for (size_t i = 0; i < buffer.size(); ++i)
      EXPECT_EQ(buffer[i], i < record.size() ? 0 : 0xAB) << i;
  }
}

}  // namespace

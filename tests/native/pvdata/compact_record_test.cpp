// The compact form of records: every record comes back byte for byte, demo rounds take
// well under half their bytes, and a damaged form is refused without a write past the
// record; the form memory keeps (segments joined across short runs of zeros) is the same
// record, and parts of a record read from its form equal the record's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <cstring>
#include <vector>

#include "compact_record.h"
#include "demo_generator.h"

namespace {

using pvdata::CompactRecord;
using pvdata::ExpandRecord;
using pvdata::HELD_SHORTEST_SKIP;
using pvdata::JoinSegments;
using pvdata::ReadCompactBytes;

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

// The segments of a whole form, as (skip, count) pairs.
std::vector<std::pair<size_t, size_t>> Segments(const std::vector<unsigned char>& form) {
  std::vector<std::pair<size_t, size_t>> segments;
  for (size_t at = 0; at + 4 <= form.size();) {
    const size_t skip = form[at] | form[at + 1] << 8, count = form[at + 2] | form[at + 3] << 8;
    segments.emplace_back(skip, count);
    at += 4 + count;
  }
  return segments;
}

std::vector<unsigned char> Joined(const std::vector<unsigned char>& form, size_t size) {
  // Room for the most a joined form may take and its scratch, and a guard after them.
  const size_t room = pvdata::MaxCompactSize(size) + pvdata::JOIN_SLACK;
  std::vector<unsigned char> out(room + 16, 0xAB);
  size_t joined = 0;
  EXPECT_TRUE(JoinSegments(form.data(), form.size(), size, HELD_SHORTEST_SKIP, out.data(), &joined));
  EXPECT_LE(joined, pvdata::MaxCompactSize(size));
  for (size_t i = room; i < out.size(); ++i) EXPECT_EQ(out[i], 0xAB) << "written past the room at " << i;
  out.resize(joined);
  return out;
}

// A record of `size` bytes of `fill`, with the runs of zeros given as (offset, length).
std::vector<unsigned char> WithZeros(size_t size, unsigned char fill,
                                     std::initializer_list<std::pair<size_t, size_t>> runs) {
  std::vector<unsigned char> record(size, fill);
  for (const auto& [offset, length] : runs) std::fill_n(record.begin() + offset, length, 0);
  return record;
}

// A form of the record with a segment for every byte that is not zero (a crafted file's).
std::vector<unsigned char> SegmentPerByte(const std::vector<unsigned char>& record) {
  std::vector<unsigned char> form;
  size_t skip = 0;
  for (const unsigned char byte : record) {
    if (byte == 0) {
      ++skip;
      continue;
    }
    form.insert(form.end(), {static_cast<unsigned char>(skip & 0xFF), static_cast<unsigned char>(skip >> 8), 1, 0, byte});
    skip = 0;
  }
  return form;
}

TEST(JoinedForm, IsTheSameRecordInFewerSegments) {
  const size_t size = sizeof(RoundRecord);
  std::vector<unsigned char> everyNinth(size, 0);  // the most segments a file's form has
  for (size_t i = 0; i < size; i += 9) everyNinth[i] = 0x5A;
  // A whole form with empty segments in it: before, between (splitting the 50 zeros
  // into 20 and 30) and after the two segments of bytes.
  const size_t rest = size - 150;
  std::vector<unsigned char> padded = {0, 0, 0, 0, 0, 0, 100, 0};
  padded.insert(padded.end(), 100, 7);
  padded.insert(padded.end(), {20, 0, 0, 0, 30, 0, static_cast<unsigned char>(rest & 0xFF),
                               static_cast<unsigned char>(rest >> 8)});
  padded.insert(padded.end(), rest, 7);
  padded.insert(padded.end(), {0, 0, 0, 0});
  struct Case {
    const char* name;
    std::vector<unsigned char> record;
    std::vector<unsigned char> form;  // empty: the record's form as a file holds it
    size_t segments;                  // of the joined form
  };
  const std::vector<Case> cases = {
      {"all zeros: no segment", std::vector<unsigned char>(size, 0), {}, 0},
      {"no zeros: one segment of the whole record", std::vector<unsigned char>(size, 0xFF), {}, 1},
      {"a run of zeros at the end", WithZeros(size, 3, {{1000, size - 1000}}), {}, 1},
      {"zeros first", WithZeros(size, 3, {{0, 40}}), {}, 1},
      {"runs just short of the joining length are joined",
       WithZeros(size, 1, {{100, HELD_SHORTEST_SKIP - 1}, {500, 8}, {900, 20}}), {}, 1},
      {"runs of the joining length are kept",
       WithZeros(size, 1, {{100, HELD_SHORTEST_SKIP}, {500, 200}}), {}, 3},
      {"a byte and eight zeros over and over", everyNinth, {}, 1},
      {"a segment for every byte", WithZeros(size, 9, {{10, 5}, {2000, 40}}),
       SegmentPerByte(WithZeros(size, 9, {{10, 5}, {2000, 40}})), 2},
      {"empty segments", WithZeros(size, 7, {{100, 50}}), padded, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> form = c.form;
    if (form.empty()) CompactRecord(c.record.data(), size, &form);
    const std::vector<unsigned char> joined = Joined(form, size);
    EXPECT_EQ(Segments(joined).size(), c.segments);
    std::vector<unsigned char> back(size, 0xEE);
    ASSERT_TRUE(ExpandRecord(joined.data(), joined.size(), back.data(), size));
    EXPECT_EQ(back, c.record);
    // Made from the record, memory's form is the joined one.
    std::vector<unsigned char> held;
    CompactRecord(c.record.data(), size, &held, HELD_SHORTEST_SKIP);
    EXPECT_EQ(Segments(held).size(), c.segments);
  }
}

TEST(JoinedForm, DemoRoundsTakeFewerSegmentsAndComeBackWhole) {
  DemoRng rng(11);
  CourseRecord course;
  DemoCourse(rng, &course);
  size_t stored = 0, joined = 0;
  for (int i = 0; i < 200; ++i) {
    const int32_t players[4] = {1, 2, 3, 4};
    RoundRecord round;
    DemoRound(rng, course, players, 1 + i % 4, i % 16, &round);
    std::vector<unsigned char> bytes(sizeof round);
    std::memcpy(bytes.data(), &round, sizeof round);
    std::vector<unsigned char> form;
    CompactRecord(bytes.data(), bytes.size(), &form);
    const std::vector<unsigned char> held = Joined(form, bytes.size());
    std::vector<unsigned char> back(bytes.size());
    ASSERT_TRUE(ExpandRecord(held.data(), held.size(), back.data(), back.size()));
    ASSERT_EQ(back, bytes) << "round " << i;
    stored += Segments(form).size();
    joined += Segments(held).size();
  }
  EXPECT_LT(joined * 2, stored);
}

TEST(JoinedForm, ADamagedFormIsRefused) {
  const std::vector<unsigned char> record = Bytes({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5});
  std::vector<unsigned char> good;
  CompactRecord(record.data(), record.size(), &good);
  std::vector<unsigned char> cut = good;
  cut.pop_back();
  std::vector<unsigned char> halfHeader = good;
  halfHeader.insert(halfHeader.end(), {0, 0});
  std::vector<unsigned char> pastEnd = good;
  pastEnd[0] = 12;
  for (const auto& form : {cut, halfHeader, pastEnd, Bytes({15, 0, 0, 0}), Bytes({0, 0, 0xFF, 0xFF, 1})}) {
    std::vector<unsigned char> out(pvdata::MaxCompactSize(record.size()) + pvdata::JOIN_SLACK, 0xAB);
    size_t joined = 0;
    EXPECT_FALSE(JoinSegments(form.data(), form.size(), record.size(), HELD_SHORTEST_SKIP, out.data(), &joined));
    EXPECT_LE(joined, pvdata::MaxCompactSize(record.size()));
  }
}

TEST(JoinedForm, RandomRecordsAndTheirCutFormsStayInBounds) {
  // Records of random stretches and runs of zeros, each form joined whole and cut at
  // random places; the vectors are exactly as long as the forms, so the sanitizers see
  // any read past a form's end.
  std::mt19937 rng(29);
  const size_t size = sizeof(RoundRecord);
  for (int i = 0; i < 300; ++i) {
    std::vector<unsigned char> record(size, 0);
    for (size_t at = 0; at < size;) {
      const size_t run = 1 + rng() % (i % 3 == 0 ? 8 : 90);
      const bool zeros = rng() % 2 == 0;
      for (size_t k = at; k < std::min(size, at + run); ++k)
        record[k] = zeros ? 0 : static_cast<unsigned char>(1 + rng() % 255);
      at += run;
    }
    std::vector<unsigned char> form;
    CompactRecord(record.data(), size, &form);
    const std::vector<unsigned char> joined = Joined(form, size);
    std::vector<unsigned char> back(size);
    ASSERT_TRUE(ExpandRecord(joined.data(), joined.size(), back.data(), size));
    ASSERT_EQ(back, record) << "record " << i;
    const std::vector<unsigned char> cut(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(rng() % (form.size() + 1)));
    std::vector<unsigned char> out(pvdata::MaxCompactSize(size) + pvdata::JOIN_SLACK);
    size_t length = 0;
    const bool whole = JoinSegments(cut.data(), cut.size(), size, HELD_SHORTEST_SKIP, out.data(), &length);
    EXPECT_EQ(whole, ExpandRecord(cut.data(), cut.size(), back.data(), size)) << "record " << i;
    EXPECT_LE(length, pvdata::MaxCompactSize(size));
  }
}

TEST(CompactBytes, APartOfTheRecordIsItsBytes) {
  const size_t size = sizeof(RoundRecord);
  std::vector<unsigned char> record = WithZeros(size, 0, {});
  for (size_t i = 0; i < size; ++i) record[i] = (i / 40) % 3 == 0 ? 0 : static_cast<unsigned char>(i % 251 + 1);
  std::vector<unsigned char> form;
  CompactRecord(record.data(), size, &form);
  ASSERT_GT(Segments(form).size(), 10u);
  struct Case {
    size_t offset, n;
  };
  // Inside a segment, inside a skip, across both, the whole record, past its end.
  for (const Case& c : std::vector<Case>{{45, 10}, {0, 40}, {30, 100}, {0, size}, {size - 20, 60}, {8, 4}}) {
    SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.n));
    std::vector<unsigned char> part(c.n, 0xEE);
    ReadCompactBytes(form.data(), form.size(), c.offset, part.data(), c.n);
    for (size_t i = 0; i < c.n; ++i)
      EXPECT_EQ(part[i], c.offset + i < size ? record[c.offset + i] : 0) << c.offset + i;
  }
}

}  // namespace

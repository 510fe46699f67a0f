#include "exchange_reader.h"

#include <cstdint>
#include <cstring>

#include "bounded_text.h"

namespace pvdata {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void SkipBlanks(std::string_view* s) {
  while (!s->empty() && IsBlank(s->front())) s->remove_prefix(1);
}

// An optionally signed decimal integer within lo..hi; false leaves *value alone.
bool ReadInteger(std::string_view* s, int64_t lo, int64_t hi, int64_t* value) {
  SkipBlanks(s);
  size_t i = 0;
  const bool negative = i < s->size() && (*s)[i] == '-';
  if (i < s->size() && ((*s)[i] == '-' || (*s)[i] == '+')) ++i;
  const size_t digits = i;
  int64_t v = 0;
  while (i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9') {
    v = v * 10 + ((*s)[i] - '0');
    if (v > (int64_t{1} << 40)) return false;  // beyond any field, and no overflow
    ++i;
  }
  if (i == digits) return false;
  v = negative ? -v : v;
  if (v < lo || v > hi) return false;
  s->remove_prefix(i);
  *value = v;
  return true;
}

bool ReadInt32(std::string_view* s, int32_t* out) {
  int64_t v;
  if (!ReadInteger(s, INT32_MIN, INT32_MAX, &v)) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// A rating as "%4.1f" prints it: the stored tenths, taken unsigned, over ten. Written
// values come back exactly; more decimals are rounded to tenths.
bool ReadRating(std::string_view* s, int32_t* tenths) {
  SkipBlanks(s);
  size_t i = 0;
  uint64_t whole = 0;
  while (i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9') {
    whole = whole * 10 + static_cast<uint64_t>((*s)[i] - '0');
    if (whole > UINT32_MAX) return false;
    ++i;
  }
  if (i == 0) return false;
  uint64_t value = whole * 10;
  if (i < s->size() && (*s)[i] == '.') {
    ++i;
    int place = 0;
    while (i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9') {
      const int digit = (*s)[i] - '0';
      if (place == 0) value += static_cast<uint64_t>(digit);
      if (place == 1 && digit >= 5) value += 1;
      ++place;
      ++i;
    }
  }
  if (value > UINT32_MAX) return false;
  s->remove_prefix(i);
  *tenths = static_cast<int32_t>(static_cast<uint32_t>(value));
  return true;
}

bool AtEnd(std::string_view s) {
  SkipBlanks(&s);
  return s.empty();
}

// "X: value" with the one blank that the writer puts after the colon.
bool FieldLine(std::string_view line, char key, std::string_view* value) {
  if (line.size() < 2 || line[0] != key || line[1] != ':') return false;
  line.remove_prefix(2);
  if (!line.empty() && line[0] == ' ') line.remove_prefix(1);
  *value = line;
  return true;
}

// "***T<n>***".
bool TeeMarker(std::string_view line) {
  line = TrimRight(line);
  if (line.size() < 8 || line.substr(0, 4) != "***T" || line.substr(line.size() - 3) != "***") {
    return false;
  }
  line = line.substr(4, line.size() - 7);
  int64_t n;
  return ReadInteger(&line, 1, 99, &n) && line.empty();
}

// "M: 72.5 131" / "W: 74.0 128".
void RatingLine(std::string_view value, int32_t* rating, int32_t* slope) {
  int32_t r, s;
  if (ReadRating(&value, &r) && ReadInt32(&value, &s) && AtEnd(value)) {
    *rating = r;
    *slope = s;
  }
}

// "01 4 07 385": hole number, par, stroke index, length.
void HoleLine(std::string_view line, CourseRecord* course, int tee) {
  int64_t hole;
  int32_t par, index, length;
  if (ReadInteger(&line, 1, HOLE_COUNT, &hole) && ReadInt32(&line, &par) &&
      ReadInt32(&line, &index) && ReadInt32(&line, &length) && AtEnd(line)) {
    const auto h = static_cast<size_t>(hole - 1);
    course->holePar[tee][h] = par;
    course->holeHandicap[tee][h] = index;
    course->holeLength[tee][h] = length;
  }
}

// The course being read and where in its block the reader is.
struct BlockReader {
  CourseRecord course;
  bool hasName = false;
  int tee = -1;          // tee section being read, -1 in the header
  int tees = 0;          // tee sections kept
  bool teeNamed = false;  // the current section has a non-empty name
  bool dropTee = false;   // the current section is beyond the fifth

  void Start() {
    std::memset(&course, 0, sizeof course);
    course.syncFlag = 1;
    hasName = false;
    tee = -1;
    tees = 0;
    teeNamed = false;
    dropTee = false;
  }

  void EndTee() {
    if (tee < 0 || dropTee) return;
    if (teeNamed) {
      ++tees;
    } else {
      // Clear the unnamed section so that the next one takes its index.
      SetFieldText(course.teeName[tee], "");
      course.rating[tee][0] = course.rating[tee][1] = 0;
      course.slope[tee][0] = course.slope[tee][1] = 0;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        course.holePar[tee][h] = course.holeHandicap[tee][h] = course.holeLength[tee][h] = 0;
      }
    }
  }

  void StartTee() {
    EndTee();
    dropTee = tees >= COURSE_MAX_TEES;
    tee = dropTee ? -1 : tees;
    teeNamed = false;
  }

  void Line(std::string_view line) {
    std::string_view value;
    if (TeeMarker(line)) {
      StartTee();
      return;
    }
    if (dropTee) return;
    if (tee < 0) {
      if (FieldLine(line, 'N', &value)) {
        SetFieldText(course.name, value);
        hasName = true;
      } else if (FieldLine(line, 'C', &value)) {
        SetFieldText(course.city, value);
      } else if (FieldLine(line, 'S', &value)) {
        SetFieldText(course.state, value);
      } else if (FieldLine(line, 'P', &value)) {
        SetFieldText(course.phone, value);
      } else if (FieldLine(line, 'W', &value)) {
        SetFieldText(course.country, value);
      } else if (FieldLine(line, 'E', &value)) {
        int64_t flags;
        if (ReadInteger(&value, 0, 0xFFFF, &flags) && AtEnd(value)) {
          course.flags = static_cast<uint16_t>(flags);
        }
      }
      return;  // A:, Z:, F: carry fixed texts; anything else is not ours
    }
    if (FieldLine(line, 'N', &value)) {
      SetFieldText(course.teeName[tee], value);
      teeNamed = !FieldText(course.teeName[tee]).empty();
    } else if (FieldLine(line, 'M', &value)) {
      RatingLine(value, &course.rating[tee][0], &course.slope[tee][0]);
    } else if (FieldLine(line, 'W', &value)) {
      RatingLine(value, &course.rating[tee][1], &course.slope[tee][1]);
    } else {
      HoleLine(line, &course, tee);
    }
  }

  // The finished course, false when the block holds no course.
  bool Finish() {
    EndTee();
    tee = -1;
    if (!hasName) return false;
    for (int t = 0; t < tees; ++t) {
      int64_t par = 0;
      for (int h = 0; h < HOLE_COUNT; ++h) par += course.holePar[t][h];
      course.teePar[t] = par >= INT32_MIN && par <= INT32_MAX ? static_cast<int32_t>(par) : 0;
    }
    return true;
  }
};

}  // namespace

std::vector<CourseRecord> ReadCourseExchangeText(std::string_view text) {
  std::vector<CourseRecord> courses;
  BlockReader block;
  bool inBlock = false;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // saved as UTF-8
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view marker = TrimRight(line);
    if (marker == "***BEGIN COURSE***") {
      block.Start();  // a block left open before this one adds nothing
      inBlock = true;
    } else if (marker == "***END COURSE***") {
      if (inBlock && block.Finish()) courses.push_back(block.course);
      inBlock = false;
    } else if (inBlock) {
      block.Line(line);
    }
  }
  return courses;
}

}  // namespace pvdata

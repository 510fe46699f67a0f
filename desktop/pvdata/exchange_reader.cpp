#include "exchange_reader.h"

#include <cstdint>
#include <cstring>

#include "ansi_text.h"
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
  CourseRecord course;   // first: the packed record's numbers stay aligned
  bool utf8 = false;     // the file's texts are UTF-8, the record's ANSI
  int changedNames = 0;  // texts the ANSI code page could not hold as written
  bool hasName = false;
  int tee = -1;          // tee section being read, -1 in the header
  int tees = 0;          // tee sections kept
  bool teeNamed = false;  // the current section has a non-empty name
  bool dropTee = false;   // the current section is beyond the fifth

  void Start() {
    std::memset(&course, 0, sizeof course);
    course.syncFlag = 1;
    changedNames = 0;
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

  template <size_t N>
  void SetText(char (&field)[N], std::string_view value) {
    if (!utf8) {
      SetFieldText(field, value);
      return;
    }
    bool changed = false;
    SetFieldText(field, AnsiFromUtf8(value, &changed));
    if (changed) ++changedNames;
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
        SetText(course.name, value);
        hasName = true;
      } else if (FieldLine(line, 'C', &value)) {
        SetText(course.city, value);
      } else if (FieldLine(line, 'S', &value)) {
        SetText(course.state, value);
      } else if (FieldLine(line, 'P', &value)) {
        SetText(course.phone, value);
      } else if (FieldLine(line, 'W', &value)) {
        SetText(course.country, value);
      } else if (FieldLine(line, 'E', &value)) {
        int64_t flags;
        if (ReadInteger(&value, 0, 0xFFFF, &flags) && AtEnd(value)) {
          course.flags = static_cast<uint16_t>(flags);
        }
      }
      return;  // A:, Z:, F: carry fixed texts; anything else is not ours
    }
    if (FieldLine(line, 'N', &value)) {
      SetText(course.teeName[tee], value);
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

bool BeyondAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// A text that starts with a UTF-16 byte-order mark, as UTF-8; false for any other text.
// An unpaired surrogate becomes U+FFFD, which no ANSI code page holds.
bool Utf16ToUtf8(std::string_view text, std::string* out) {
  if (text.size() < 2) return false;
  const auto b0 = static_cast<unsigned char>(text[0]);
  const auto b1 = static_cast<unsigned char>(text[1]);
  const bool little = b0 == 0xFF && b1 == 0xFE;
  if (!little && !(b0 == 0xFE && b1 == 0xFF)) return false;
  auto unit = [&](size_t i) -> char32_t {
    const auto lo = static_cast<unsigned char>(text[i + (little ? 0 : 1)]);
    const auto hi = static_cast<unsigned char>(text[i + (little ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  out->clear();
  for (size_t i = 2; i + 1 < text.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < text.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(c, out);
  }
  return true;
}

}  // namespace

std::vector<CourseRecord> ReadCourseExchangeText(std::string_view text,
                                                 std::vector<int>* changedNames) {
  std::vector<CourseRecord> courses;
  if (changedNames) changedNames->clear();
  BlockReader block;
  bool inBlock = false;
  std::string fromUtf16;
  if (Utf16ToUtf8(text, &fromUtf16)) {
    text = fromUtf16;
    block.utf8 = true;
  } else if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
    block.utf8 = true;
  } else {
    block.utf8 = BeyondAscii(text) && IsUtf8(text);
  }
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Files joined one after another keep each one's byte-order mark.
    if (block.utf8 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    const std::string_view marker = TrimRight(line);
    if (marker == "***BEGIN COURSE***") {
      block.Start();  // a block left open before this one adds nothing
      inBlock = true;
    } else if (marker == "***END COURSE***") {
      if (inBlock && block.Finish()) {
        courses.push_back(block.course);
        if (changedNames) changedNames->push_back(block.changedNames);
      }
      inBlock = false;
    } else if (inBlock) {
      block.Line(line);
    }
  }
  return courses;
}

}  // namespace pvdata

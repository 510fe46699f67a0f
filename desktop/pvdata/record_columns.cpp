/*
 * Binds the columns derived from a record and supplies the UPDATE that sets them alone; the
 * parameter order (name, city, state for a course) is fixed in both, so they must change together.
 */
#include "record_columns.h"

#include <string>
#include <string_view>

#include "ansi_text.h"
#include "bounded_text.h"
#include "records.h"

namespace pvdata {

void BindUtf8Text(sqlite3_stmt* stmt, int index, std::string_view ansi) {
  const std::string text = AnsiToUtf8(ansi);
  // SQLite has to take its own copy, as the local string is gone before the statement runs.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int BindRecordColumns(int type, sqlite3_stmt* stmt, const void* record) {
  int next = 2;
  if (type == RECORD_COURSE) {
    const auto* course = static_cast<const CourseRecord*>(record);
    BindUtf8Text(stmt, next++, FieldText(course->name));
    BindUtf8Text(stmt, next++, FieldText(course->city));
    BindUtf8Text(stmt, next++, FieldText(course->state));
  } else if (type == RECORD_PLAYER) {
    BindUtf8Text(stmt, next++, FieldText(static_cast<const PlayerRecord*>(record)->fullName));
  } else {
    sqlite3_bind_int(stmt, next++, static_cast<const RoundRecord*>(record)->courseId);
  }
  // 5 for a course, 3 for a player or a round: where the store binds the data blob.
  return next;
}

const char* RecordColumnsUpdateSql(int type) {
  switch (type) {
    case RECORD_COURSE: return "UPDATE courses SET name=?2, city=?3, state=?4 WHERE id=?1";
    case RECORD_PLAYER: return "UPDATE players SET full_name=?2 WHERE id=?1";
    default: return "UPDATE rounds SET course_id=?2 WHERE id=?1";
  }
}

}  // namespace pvdata

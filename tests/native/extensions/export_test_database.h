// A scratch database for the export record suites, removed with its folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "lcwin.h"
#include "records.h"
#include "scratch_database.h"

class ExportDatabase : public ScratchDatabaseTest {
 protected:
  template <typename Record>
  int Store(int type, Record* record) {
    EXPECT_TRUE(LcWinNewRecord(type, record));
    return record->recordId;
  }
};

// The rows a Rounds view would report as selected: (row index, round id) in view order.
inline std::vector<std::pair<int, int>>& SelectedRows() {
  static std::vector<std::pair<int, int>> rows;
  return rows;
}

inline int FakeSelectionWalk(int after, int* recordId) {
  for (const auto& [row, id] : SelectedRows()) {
    if (row > after) {
      *recordId = id;
      return row;
    }
  }
  *recordId = 0;
  return -1;
}

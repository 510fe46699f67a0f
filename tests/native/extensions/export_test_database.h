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

class ExportDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/pv_export_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    ASSERT_TRUE(LcWinOpenGolfDatabase((dir_ + "/golf.gdb").c_str()));
  }
  void TearDown() override {
    LcWinCloseGolfDatabase();
    (void)!std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  template <typename Record>
  int Store(int type, Record* record) {
    EXPECT_TRUE(LcWinNewRecord(type, record));
    return record->recordId;
  }
  std::string dir_;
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

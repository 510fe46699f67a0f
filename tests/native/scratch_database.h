// The native suites' scratch database: a fresh, empty database in a folder of its own,
// open for each test, closed and removed with its folder after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lcwin.h"
#include "pvdata/pvdata_test_util.h"

class ScratchDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LcWinOpenGolfDatabase(DatabasePath().c_str())); }
  std::string DatabasePath() const { return folder_.File("golf.gdb"); }

 private:
  TempDir folder_;  // closes the database and removes the folder
};

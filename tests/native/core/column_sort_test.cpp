#include "core/column_sort.h"

#include <gtest/gtest.h>

namespace {

// Clicks on column headings, one after another from the starting sort, and the sort
// after each.
struct Click {
  int column;
  ColumnSort after;
};

TEST(ColumnSortTest, SameColumnReversesAnotherKeepsTheDirection) {
  const Click clicks[] = {
      {0, {0, -1}},  // the sorted column again: reversed
      {0, {0, 1}},   // and back
      {2, {2, 1}},   // another column: same direction
      {2, {2, -1}},
      {1, {1, -1}},  // a descending sort moves to another column descending
      {1, {1, 1}},
  };
  ColumnSort sort;
  for (const Click& click : clicks) {
    sort.Click(click.column);
    EXPECT_EQ(sort.column, click.after.column) << "click on " << click.column;
    EXPECT_EQ(sort.direction, click.after.direction) << "click on " << click.column;
  }
}

}  // namespace

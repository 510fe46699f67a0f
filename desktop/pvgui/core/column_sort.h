// How a list is sorted: by one column, in one direction. A click on a column heading
// sorts by that column; the same column again reverses the direction, another column
// keeps it.
#pragma once

struct ColumnSort {
  int column = 0;
  int direction = 1;  // +1 or -1

  void Click(int clicked) {
    if (clicked == column)
      direction = -direction;
    else
      column = clicked;
  }
};

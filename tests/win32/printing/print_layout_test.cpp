#include <gtest/gtest.h>
#include "print/print_layout.h"
TEST(PrintLayout, Inches) { EXPECT_EQ(Inches(300, 2.25), 675); }

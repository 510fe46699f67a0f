// What the card suites share beyond the fixture: the standard records of a test.
#pragma once

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "scorecard/scorecard.h"

// A database with a two-tee course and four players (Ann, Bob, Cy, Di).
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.ok());
    courseId = AddCourse(MakeCourse(2));
    ASSERT_NE(courseId, 0);
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) {
      players.push_back(AddPlayer(name));
      ASSERT_NE(players.back(), 0);
    }
  }

  // Screen colours of the card.
  static COLORREF HeaderBack() { return GetSysColor(COLOR_ACTIVECAPTION); }
  static COLORREF HeaderText() { return GetSysColor(COLOR_CAPTIONTEXT); }
  static COLORREF BodyBack() { return GetSysColor(COLOR_WINDOW); }
  static COLORREF BodyText() { return GetSysColor(COLOR_WINDOWTEXT); }
  static COLORREF Grid() { return GetSysColor(COLOR_BTNSHADOW); }

  TempDatabase db;
  int courseId = 0;
  std::vector<int> players;
  static constexpr int kLeft = 10;
  static constexpr int kTop = 10;
};

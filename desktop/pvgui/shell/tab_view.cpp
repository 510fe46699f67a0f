#include "tab_view.h"

const TabView* TabViewAt(int tab) {
  switch (tab) {
    case TAB_ROUNDS: return &RoundsTabView;
    case TAB_STATISTICS: return &StatisticsTabView;
    case TAB_COURSES: return &CoursesTabView;
    case TAB_PLAYERS: return &PlayersTabView;
    default: return nullptr;
  }
}

// Courses list benchmark: 2,000 demo courses filled into the real list and sorted by each
// column, against the floor of reading the same records once. Run by hand under Wine;
// not a test. Prints milliseconds per operation (best of several runs).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <string>
#include <vector>

#include "courses/course_list.h"
#include "demo_generator.h"
#include "lcwin.h"
#include "main_window_fixture.h"

namespace {
// Keeps the shortest of the runs, because other work on the machine can only make a run longer.
// Ticks become milliseconds through the counter's own frequency: 25,000 ticks at 10,000,000 per
// second give 2.5. With no runs the starting value 1e30 comes back.
double Milliseconds(const std::function<void()>& work, int runs) {
  LARGE_INTEGER frequency, t0, t1;
  QueryPerformanceFrequency(&frequency);
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    QueryPerformanceCounter(&t0);
    work();
    QueryPerformanceCounter(&t1);
    best = std::min(best, 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) /
                              static_cast<double>(frequency.QuadPart));
  }
  return best;
}

// SendMessageA returns only once the window has handled the notification, so the time around a
// call covers the whole sort.
void Click(int column) {
  NMLISTVIEW click{};
  click.hdr.hwndFrom = CoursesTabView.list();
  click.hdr.code = LVN_COLUMNCLICK;
  click.iSubItem = column;
  SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
}

class Bench : public MainWindowTest {
 public:
  // The test base class leaves TestBody pure virtual; the empty body lets main create a Bench
  // directly.
  void TestBody() override {}
  // No test runner drives this object, so SetUp and TearDown are called here by hand, around all
  // the measurements.
  void Run(int courses, int runs) {
    SetUp();
    DemoRng rng(7);
    for (int i = 0; i < courses; ++i) {
      CourseRecord course{};
      DemoCourse(rng, &course);
      LcWinNewRecord(RECORD_COURSE, &course);
    }
    ClickTab(TAB_COURSES);
    const double floor = Milliseconds(
        [] {
          CourseRecord course{};
          for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
               more = LcWinGetNextRecord(RECORD_COURSE, &course)) {
          }
        },
        runs);
    // The same walk as the floor, plus building the sort key of column 0 and a stable sort with
    // lstrcmpA. It touches no window, so its distance from the fill time hints at the cost of the
    // list control.
    const double keys = Milliseconds(
        [] {
          std::vector<std::string> names;
          CourseRecord course{};
          for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
               more = LcWinGetNextRecord(RECORD_COURSE, &course))
            names.emplace_back(CourseSortKey(course, 0));
          std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return lstrcmpA(a.c_str(), b.c_str()) < 0;
          });
        },
        runs);
    std::printf("read, key and sort by name only  %8.2f ms\n", keys);
    const double fill = Milliseconds([] { CoursesTabView.refresh(); }, runs);
    std::printf("courses %d, rows %d\n", courses, CoursesTabView.itemCount());
    std::printf("floor: read every course once   %8.2f ms\n", floor);
    std::printf("fill the list (sorted by name)  %8.2f ms  %5.1fx floor\n", fill, fill / floor);
    const char* names[] = {"name", "city", "state"};
    // The list is sorted by name at this point, so column 0 comes last and each column's first
    // click is a change of column. Further runs click the same column again and reverse the order,
    // so the best time may come from either direction.
    for (int column : {1, 2, 0}) {
      const double sort = Milliseconds([column] { Click(column); }, runs);
      std::printf("sort by %-6s                  %8.2f ms  %5.1fx floor\n", names[column], sort,
                  sort / floor);
    }
    TearDown();
  }
};
}  // namespace

int main(int argc, char** argv) {
  const int courses = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  Bench bench;
  bench.Run(courses, runs);
  return 0;
}

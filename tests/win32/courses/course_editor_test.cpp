// The course editor and the tee editor as real dialogs, driven by keys.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "courses/course_editor.h"
#include "courses_test_support.h"
#include "drawn_pixels.h"
#include "lcreg.h"
#include "main_window_fixture.h"
#include "resources/resource.h"
#include "courses/tee_editor.h"

namespace {
using Names = std::vector<std::string>;
// Every step in the lists below pairs one of these names, or a message box through AnswerBox, with
// what to do in that window. The order of a list is the order in which the windows are expected,
// so a dialog that comes back after a message or a nested dialog needs a step of its own.
constexpr const char* COURSE = "Course";
constexpr const char* TEE = "Course Tee Information";

// Returns the tee list in the order the combo box holds it. CB_GETLBTEXT copies without knowing
// the size of the buffer, so tee names have to stay below 64 characters here. An empty list gives
// an empty vector.
Names TeeNames(HWND dialog) {
  Names names;
  HWND combo = GetDlgItem(dialog, IDC_COURSE_TEES);
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[64] = "";
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    names.push_back(text);
  }
  return names;
}
// CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected. The tests therefore start
// their own variables at -2, so that "no selection" can be told from "never read".
int SelectedTee(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_COURSE_TEES, CB_GETCURSEL, 0, 0));
}
// IsWindowEnabled is also zero for a null handle, so a control that does not exist counts as
// disabled.
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

// What the course editor shows for its selected tee.
struct TeeFields {
  // Kept as the texts on screen, not as numbers, because an empty rating and "0.0" are different
  // results to these tests.
  std::string menRating, menSlope, womenRating, womenSlope, par;
  int holeRows;
  std::string hole1Par;
  bool operator==(const TeeFields& o) const {
    return menRating == o.menRating && menSlope == o.menSlope && womenRating == o.womenRating &&
           womenSlope == o.womenSlope && par == o.par && holeRows == o.holeRows &&
           hole1Par == o.hole1Par;
  }
};
// Reads the controls while the dialog is open; the copied texts stay usable after it closes, which
// is when the tests check them.
TeeFields ReadTeeFields(HWND d) {
  HWND holes = GetDlgItem(d, IDC_COURSE_HOLES);
  char par[16] = "";
  // The third argument is the subitem, so this is the par of the first row. The buffer starts
  // empty, and a list without rows gives an empty hole1Par.
  ListView_GetItemText(holes, 0, 2, par, sizeof par);  // after the empty column and the hole
  // The values fill TeeFields by position, so their order has to follow the declaration of its
  // members.
  return {ControlText(d, IDC_COURSE_MEN_RATING),  ControlText(d, IDC_COURSE_MEN_SLOPE),
          ControlText(d, IDC_COURSE_WOMEN_RATING), ControlText(d, IDC_COURSE_WOMEN_SLOPE),
          ControlText(d, IDC_COURSE_TEE_PAR),      ListView_GetItemCount(holes),
          par};
}

class CourseEditorTest : public MainWindowTest {
 protected:
  // Runs the course editor on the buffer; returns whether it ended with OK.
  int RunCourse(CourseRecord* course, int addMode, std::vector<DialogStep> steps,
                int expectAnswered = -1) {
    // The dialog edits the caller's record in place, so a test looks at its own CourseRecord
    // afterwards. The returned value only tells OK from Cancel, and some tests ignore it because
    // they end with Cancel.
    int ok = 0;
    const int answered =
        WithDialogs(steps, [&] { ok = CourseEditorDialog(MainWindow(), course, addMode); });
    // Counting the answered steps catches a dialog or message that never came up; without it a
    // test could go on with variables no step has filled. A negative expectAnswered stands for all
    // the steps.
    EXPECT_EQ(answered, expectAnswered < 0 ? static_cast<int>(steps.size()) : expectAnswered);
    return ok;
  }
  // Opens the tee editor directly on one tee, counted from 0, without the course editor around it.
  // Tests that need the tee list or the selection go through RunCourse instead.
  int RunTee(CourseRecord* course, int tee, std::vector<DialogStep> steps, int rounds = 0) {
    int ok = 0;
    const int answered =
        WithDialogs(steps, [&] { ok = TeeEditorDialog(MainWindow(), course, tee, rounds); });
    EXPECT_EQ(answered, static_cast<int>(steps.size()));
    return ok;
  }
};

TEST_F(CourseEditorTest, ANewCourseStartsEmptyAndNeedsATeeThenAName) {
  // The record starts with two tees and a name on purpose: add mode has to wipe them, and anything
  // left over would show in the empty fields or in the second tee name checked at the end.
  CourseRecord course = TestCourse("Left Over", 2);
  std::string first, second;
  bool emptyFields = false, buttons = false;
  const int ok = RunCourse(
      &course, 1,
      {{COURSE,
        [&](HWND d) {
          emptyFields = ControlText(d, IDC_COURSE_NAME).empty() && TeeNames(d).empty() &&
                        IsDlgButtonChecked(d, IDC_COURSE_YARDS) == BST_CHECKED &&
                        IsDlgButtonChecked(d, IDC_COURSE_SYNC) == BST_UNCHECKED &&
                        ControlText(d, IDC_COURSE_MEN_RATING).empty();
          // Edit and Delete need a tee to work on, so with an empty list only New Tee may be
          // enabled.
          buttons = !Enabled(d, IDC_COURSE_EDIT_TEE) && !Enabled(d, IDC_COURSE_DELETE_TEE) &&
                    Enabled(d, IDC_COURSE_NEW_TEE);
          // Both the tee and the name are missing at this point, and the first message is about
          // the tees. The name is only asked for once a tee exists, on the second OK.
          PressButton(d, IDOK);
        }},
       AnswerBox("Pinvale", &first, IDOK),
       {COURSE, [](HWND d) { PressButton(d, IDC_COURSE_NEW_TEE); }},
       {TEE, [](HWND d) { PressButton(d, IDOK); }},
       {COURSE, [](HWND d) { PressButton(d, IDOK); }},
       AnswerBox("Pinvale", &second, IDOK),
       {COURSE,
        [](HWND d) {
          // These three texts are longer than their fields. The name is cut to 39 characters,
          // which leaves the blank after "Nine" at its end; the country is cut to 3 and the phone
          // number to 17.
          TypeText(d, IDC_COURSE_NAME, "A Name That Is Longer Than Thirty Nine Characters");
          TypeText(d, IDC_COURSE_COUNTRY, "USAX");
          TypeText(d, IDC_COURSE_PHONE, "555-0100-555-0100-55");
          CheckDlgButton(d, IDC_COURSE_SYNC, BST_CHECKED);
          PressButton(d, IDOK);
        }}});
  EXPECT_TRUE(emptyFields);
  EXPECT_TRUE(buttons);
  EXPECT_EQ(first, "No tees have been entered.");
  EXPECT_EQ(second, "No course name has been entered.");
  ASSERT_TRUE(ok);
  EXPECT_STREQ(course.name, "A Name That Is Longer Than Thirty Nine ");
  EXPECT_STREQ(course.country, "USA");
  EXPECT_STREQ(course.phone, "555-0100-555-0100");
  EXPECT_EQ(course.syncFlag, 1);
  EXPECT_STREQ(course.teeName[0], "Tee #1");
  EXPECT_EQ(course.teeName[1][0], 0);  // the old buffer was cleared
}

TEST_F(CourseEditorTest, MetersFollowsTheRadioButtonsAndOtherFlagBitsStay) {
  struct Case {
    // Only bit 0 holds the unit: meters turns 0x8000 into 0x8001, and yards turns 0x8001 back into
    // 0x8000. The high bit has to survive both ways. The last row checks that choosing meters
    // again leaves a set bit set.
    uint16_t flags;
    int button;
    uint16_t stored;
  } cases[] = {{0x8000, IDC_COURSE_METERS, 0x8001},
               {0x8001, IDC_COURSE_YARDS, 0x8000},
               {0x0001, IDC_COURSE_METERS, 0x0001}};
  for (const Case& c : cases) {
    CourseRecord course = TestCourse("Flags", 1);
    course.flags = c.flags;
    ASSERT_TRUE(RunCourse(&course, 0, {{COURSE, [&](HWND d) {
                                          // CheckRadioButton moves the mark without a click
                                          // notification, so the stored unit has to come from the
                                          // state of the buttons when OK is pressed.
                                          CheckRadioButton(d, IDC_COURSE_YARDS, IDC_COURSE_METERS,
                                                           c.button);
                                          PressButton(d, IDOK);
                                        }}}));
    EXPECT_EQ(course.flags, c.stored);
  }
}

TEST_F(CourseEditorTest, RatingTextsAcceptedAndRefused) {
  struct Case {
    const char* text;
    // Ratings are stored in tenths: "72.5" becomes 725 and "7.5" becomes 75. Three digits without
    // a point are taken as tenths already, but "72" is refused rather than guessed at. One blank
    // in front is accepted; two in front, or one behind, are not.
    int stored;  // -1: refused with the message
  } cases[] = {{"72.5", 725}, {"725", 725}, {"7.5", 75},    {" 7.5", 75},   {"0.0", 0},
               {"72", -1},    {"72.55", -1}, {"100.0", -1}, {"", -1},      {"7,5", -1},
               {"a2.5", -1},  {"72.", -1},   {"-7.5", -1},  {"  7.5", -1}, {"7.5 ", -1}};
  for (const Case& c : cases) {
    // Each text goes through both fields, so the men's and the women's rating are held to the same
    // rules.
    for (int field : {IDC_TEE_MEN_RATING, IDC_TEE_WOMEN_RATING}) {
      CourseRecord course = TestCourse("Ratings", 1);
      const CourseRecord before = course;
      std::string message;
      std::vector<DialogStep> steps = {{TEE, [&](HWND d) {
                                          TypeText(d, field, c.text);
                                          PressButton(d, IDOK);
                                        }}};
      // A refused OK leaves the tee editor open behind the message. The list therefore needs a
      // step for the box and another that cancels the editor, or the modal call would not return.
      if (c.stored < 0) {
        steps.push_back(AnswerBox("Error", &message, IDOK));
        steps.push_back({TEE, [](HWND d) { PressButton(d, IDCANCEL); }});
      }
      const int ok = RunTee(&course, 0, steps);
      // The second index of rating and slope is 0 for men and 1 for women, so 1 - sex below is the
      // field that was not typed into.
      const int sex = field == IDC_TEE_MEN_RATING ? 0 : 1;
      if (c.stored < 0) {
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(message, "Enter the rating as a number with one decimal, such as 72.5.") << c.text;
        // Compares the whole record, so a refused rating may not have let any other field of the
        // tee through either.
        EXPECT_EQ(std::memcmp(&course, &before, sizeof course), 0) << c.text;
      } else {
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(course.rating[0][sex], c.stored) << c.text;
        EXPECT_EQ(course.rating[0][1 - sex], before.rating[0][1 - sex]) << c.text;
      }
    }
  }
}

TEST_F(CourseEditorTest, StoredHoleValuesSlopesAndTextLimits) {
  enum Field { PAR, LENGTH, HANDICAP, SLOPE };
  struct Row {
    Field field;
    // The three values are what is typed, what the field then shows, and what OK stores. Typing is
    // filtered first: "45" in a par field leaves "4", "4a12" in a length leaves "412", and "b" in
    // a slope leaves nothing. Storing then applies the range: par goes into 3 to 7, so "2" becomes
    // 3 and "9" becomes 7, and a handicap of 25 becomes 18. An empty par is stored as 3, the other
    // empty fields as 0.
    const char* typed;
    const char* shown;
    int stored;
  } rows[] = {
      {PAR, "2", "2", 3},         {PAR, "9", "9", 7},          {PAR, "", "", 3},
      {PAR, "5", "5", 5},         {PAR, "45", "4", 4},         {PAR, "x5", "5", 5},
      {HANDICAP, "25", "25", 18}, {HANDICAP, "123", "12", 12}, {HANDICAP, "", "", 0},
      {LENGTH, "123456", "12345", 12345},                      {LENGTH, "4a12", "412", 412},
      {SLOPE, "", "", 0},         {SLOPE, "1234", "123", 123}, {SLOPE, "b", "", 0},
  };
  for (const Row& r : rows) {
    // Each of the three hole fields is tested on hole 1, whose control has the first id of its row
    // of fields; the slope is the men's.
    const int id = r.field == PAR        ? IDC_TEE_PAR_FIRST
                   : r.field == LENGTH   ? IDC_TEE_LENGTH_FIRST
                   : r.field == HANDICAP ? IDC_TEE_HANDICAP_FIRST
                                         : IDC_TEE_MEN_SLOPE;
    CourseRecord course = TestCourse("Holes", 2);
    std::string shown;
    // Uses the second tee, so the index 1 in the checks below also shows that the values went to
    // the tee being edited and not to the first one.
    ASSERT_TRUE(RunTee(&course, 1, {{TEE, [&](HWND d) {
                                       TypeText(d, id, r.typed);
                                       // Has to be read before OK: the field still shows "9" while
                                       // the record gets 7, and the control is gone once the
                                       // dialog closes.
                                       shown = ControlText(d, id);
                                       PressButton(d, IDOK);
                                     }}}));
    EXPECT_EQ(shown, r.shown) << r.typed;
    const int stored = r.field == PAR        ? course.holePar[1][0]
                       : r.field == LENGTH   ? course.holeLength[1][0]
                       : r.field == HANDICAP ? course.holeHandicap[1][0]
                                             : course.slope[1][0];
    EXPECT_EQ(stored, r.stored) << r.field << " " << r.typed;
  }
}

// Pasted text lands whole: a number that does not fit its field, or is no number, is
// named with the field's range on OK, the focus on the field, and nothing is stored.
TEST_F(CourseEditorTest, APastedNumberThatDoesNotFitIsNamedWithItsRange) {
  struct Case {
    // The control ids of a row of hole fields are consecutive, so the first id plus 4 is hole 5
    // and plus 17 is hole 18; the message has to name that hole. The ranges here follow the number
    // of digits in the field, 0 to 9 for a par, and are wider than the 3 to 7 that a typed par is
    // brought into when stored.
    int id;
    // Blanks around a number are accepted, as in " 131 ", but a tab behind it is not, and neither
    // are a sign or letters. The value 4294967295 is the largest 32-bit unsigned number, and the
    // 10,000 digits fit no integer type, so both have to be refused rather than wrapped round into
    // the range.
    const char* pasted;   // null: a slope of 10,000 digits
    const char* message;  // empty: stored
    int stored;
  } cases[] = {
      {IDC_TEE_LENGTH_FIRST, "4294967295", "Length of hole 1 must be a whole number from 0 to 99999.", 0},
      {IDC_TEE_LENGTH_FIRST + 4, "-5", "Length of hole 5 must be a whole number from 0 to 99999.", 0},
      {IDC_TEE_MEN_SLOPE, nullptr, "Men's slope must be a whole number from 0 to 999.", 0},
      {IDC_TEE_WOMEN_SLOPE, "12abc", "Women's slope must be a whole number from 0 to 999.", 0},
      {IDC_TEE_PAR_FIRST + 17, "45", "Par of hole 18 must be a whole number from 0 to 9.", 0},
      {IDC_TEE_HANDICAP_FIRST + 2, "1\t", "Handicap of hole 3 must be a whole number from 0 to 99.", 0},
      {IDC_TEE_LENGTH_FIRST, "99999", "", 99999},
      {IDC_TEE_MEN_SLOPE, " 131 ", "", 131},
  };
  for (const Case& c : cases) {
    const std::string pasted = c.pasted ? c.pasted : std::string(10000, '9');
    CourseRecord course = TestCourse("Pasted", 1);
    const CourseRecord before = course;
    std::string message;
    int landed = 0;
    HWND field = nullptr, focus = nullptr;
    std::vector<DialogStep> steps = {{TEE, [&](HWND d) {
                                        PasteText(d, c.id, pasted.c_str());
                                        // Taken before OK to show that the paste was not shortened
                                        // to the typing limit. A cut paste could look like a good
                                        // number: "45" in a par field would pass as "4".
                                        landed = GetWindowTextLengthA(GetDlgItem(d, c.id));
                                        PressButton(d, IDOK);
                                      }}};
    // An empty message marks a row that is stored, so its run has a single step. The other rows go
    // on with the box and with the editor that is still open behind it.
    if (c.message[0]) {
      steps.push_back(AnswerBox("Pinvale", &message, IDOK));
      steps.push_back({TEE, [&](HWND d) {
                         field = GetDlgItem(d, c.id);
                         // The focus is read in the step after the message box, when the tee
                         // editor is active again, and before Cancel destroys the field it is
                         // compared with.
                         focus = GetFocus();
                         PressButton(d, IDCANCEL);
                       }});
    }
    const int ok = RunTee(&course, 0, steps);
    EXPECT_EQ(landed, static_cast<int>(pasted.size())) << "the paste was cut";
    if (c.message[0]) {
      EXPECT_FALSE(ok) << c.message;
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(focus, field) << c.message;
      EXPECT_EQ(std::memcmp(&course, &before, sizeof course), 0) << c.message;
    } else {
      ASSERT_TRUE(ok) << pasted;
      // The accepted rows use only the men's slope and the length of hole 1. An accepted row for
      // another control needs its own branch here, or it would be compared with that length.
      EXPECT_EQ(c.id == IDC_TEE_MEN_SLOPE ? course.slope[0][0] : course.holeLength[0][0], c.stored);
    }
  }
}

// Tabs, escapes and other control characters in pasted names and cities are dropped.
TEST_F(CourseEditorTest, ControlCharactersArePastedOutOfNamesAndCities) {
  CourseRecord course = TestCourse("Plain", 1);
  ASSERT_TRUE(RunCourse(&course, 0, {{COURSE, [&](HWND d) {
                                        // The characters are removed, not replaced by blanks:
                                        // "Pine", a tab and "Hill" become "PineHill", while the
                                        // ordinary blank before "Links" stays. The city below
                                        // covers 0x7f, which lies above the printable range and
                                        // not below it as the others do.
                                        PasteText(d, IDC_COURSE_NAME, "Pine\tHill\x01 Links\x1b");
                                        PasteText(d, IDC_COURSE_CITY, "Ayr\x7f");
                                        PressButton(d, IDOK);
                                      }}}));
  EXPECT_STREQ(course.name, "PineHill Links");
  EXPECT_STREQ(course.city, "Ayr");
  std::string teeName;
  ASSERT_TRUE(RunTee(&course, 0, {{TEE, [&](HWND d) {
                                     PasteText(d, IDC_TEE_NAME, "\tBlue\x02");
                                     PressButton(d, IDOK);
                                   }}}));
  EXPECT_STREQ(course.teeName[0], "Blue");
}

TEST_F(CourseEditorTest, TheTeeEditorShowsTheTeeAndStoresItsName) {
  CourseRecord course = TestCourse("Show", 2);
  // 70 tenths is a rating below ten, which has to be shown as "7.0".
  course.rating[1][1] = 70;
  std::string name, rating, women, length, par;
  ASSERT_TRUE(RunTee(&course, 1, {{TEE, [&](HWND d) {
                                     name = ControlText(d, IDC_TEE_NAME);
                                     rating = ControlText(d, IDC_TEE_MEN_RATING);
                                     women = ControlText(d, IDC_TEE_WOMEN_RATING);
                                     // Hole 18, the last of its row, shows that the whole row of
                                     // fields is filled and not just its start.
                                     length = ControlText(d, IDC_TEE_LENGTH_FIRST + 17);
                                     par = ControlText(d, IDC_TEE_PAR_FIRST + 17);
                                     TypeText(d, IDC_TEE_NAME, "Championship Tees");
                                     PressButton(d, IDOK);
                                   }}}));
  EXPECT_EQ(name, "Tee2");
  EXPECT_EQ(rating, "70.1");
  EXPECT_EQ(women, "7.0");  // no blank in front
  EXPECT_EQ(length, "471");
  EXPECT_EQ(par, "3");
  // A tee name holds 12 characters, so "Championship Tees" keeps just its first word.
  EXPECT_STREQ(course.teeName[1], "Championship");
  // The par of hole 18 was shown but not touched, and OK has to write the same value back.
  EXPECT_EQ(course.holePar[1][17], 3);
}

TEST_F(CourseEditorTest, NewTeeCopiesTeeZerosHolesAndCancelTakesItBack) {
  CourseRecord course = TestCourse("Tees", 2);
  const CourseRecord before = course;
  Names afterNew, afterCancel;
  TeeFields shown{};
  int selected = -2;
  std::string newName, newRating, newHole;
  RunCourse(&course, 0,
            {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_NEW_TEE); }},  // tee 0 selected
             {TEE,
              [&](HWND d) {
                newName = ControlText(d, IDC_TEE_NAME);
                newRating = ControlText(d, IDC_TEE_MEN_RATING);
                newHole = ControlText(d, IDC_TEE_LENGTH_FIRST + 4);
                // The tee editor is owned by the course editor, so GW_OWNER leads to the tee list
                // behind it. The new tee is in that list while its editor is still open, which is
                // why Cancel has something to take back.
                afterNew = TeeNames(GetWindow(d, GW_OWNER));
                PressButton(d, IDCANCEL);
              }},
             {COURSE, [&](HWND d) {
                afterCancel = TeeNames(d);
                // After the cancelled tee is gone the last remaining tee is selected, index 1, and
                // not tee 0, which was selected when New Tee was pressed.
                selected = SelectedTee(d);
                shown = ReadTeeFields(d);
                PressButton(d, IDCANCEL);
              }}});
  EXPECT_EQ(newName, "Tee #3");
  // The ratings start at zero even though the holes are copied from the selected tee.
  EXPECT_EQ(newRating, "0.0");
  EXPECT_EQ(newHole, "340");  // tee 0's length of hole 5, not tee 1's
  EXPECT_EQ(afterNew, (Names{"Tee1", "Tee2", "Tee #3"}));
  EXPECT_EQ(afterCancel, (Names{"Tee1", "Tee2"}));
  EXPECT_EQ(selected, 1);
  // The fields are those of the tee now selected, not of the one selected before.
  EXPECT_EQ(shown.menRating, "70.1");
  EXPECT_EQ(shown.womenSlope, "126");
  EXPECT_EQ(shown.hole1Par, "4");
  // The first run may leave no trace of the third tee in the record, not even in the slots behind
  // the two named ones.
  EXPECT_EQ(std::memcmp(&course, &before, sizeof course), 0);

  // Confirmed, the new tee keeps tee 0's holes and no ratings.
  CourseRecord two = TestCourse("Tees", 2);
  ASSERT_TRUE(RunCourse(&two, 0,
                        {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_NEW_TEE); }},
                         {TEE, [](HWND d) { PressButton(d, IDOK); }},
                         {COURSE, [](HWND d) { PressButton(d, IDOK); }}}));
  EXPECT_STREQ(two.teeName[2], "Tee #3");
  EXPECT_EQ(std::memcmp(two.holePar[2], two.holePar[0], sizeof two.holePar[0]), 0);
  EXPECT_EQ(std::memcmp(two.holeLength[2], two.holeLength[0], sizeof two.holeLength[0]), 0);
  EXPECT_EQ(std::memcmp(two.holeHandicap[2], two.holeHandicap[0], sizeof two.holeHandicap[0]), 0);
  // The four values are joined with OR, which gives 0 only if each of them is 0.
  EXPECT_EQ(two.rating[2][0] | two.rating[2][1] | two.slope[2][0] | two.slope[2][1], 0);
}

TEST_F(CourseEditorTest, ASixthTeeIsRefused) {
  CourseRecord course = TestCourse("Five", 5);
  std::string message;
  Names names;
  // The limit is checked before the tee editor opens, so the list has no step for it: the message
  // comes straight after New Tee.
  RunCourse(&course, 0,
            {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_NEW_TEE); }},
             AnswerBox("Pinvale", &message, IDOK),
             {COURSE, [&](HWND d) {
                names = TeeNames(d);
                PressButton(d, IDOK);
              }}});
  EXPECT_EQ(message, "A course can have at most 5 tees.");
  EXPECT_EQ(names.size(), 5u);
}

TEST_F(CourseEditorTest, DeletingATeeShiftsEveryTeeFieldAndClearsTheLast) {
  struct Case {
    int tees, deleted;
    Names left;
    // The tee before the deleted one is selected, but never one below 0: deleting index 2 of three
    // selects 1, and deleting index 0 selects the new first tee. With no tee left it is -1.
    int selected;
  } cases[] = {{3, 1, {"Tee1", "Tee3"}, 0},
               {3, 0, {"Tee2", "Tee3"}, 0},
               {3, 2, {"Tee1", "Tee2"}, 1},
               {5, 4, {"Tee1", "Tee2", "Tee3", "Tee4"}, 3},
               {1, 0, {}, -1}};
  for (const Case& c : cases) {
    // With this setting on, the delete asks its question, which the second step answers.
    SettingsWriteConfirmDeletes(1);
    CourseRecord course = TestCourse("Delete", c.tees);
    const CourseRecord before = course;
    std::string question;
    Names names;
    int selected = -2;
    TeeFields shown{};
    RunCourse(&course, 0,
              {{COURSE,
                [&](HWND d) {
                  // CB_SETCURSEL sends no CBN_SELCHANGE, so Delete has to take the tee from the
                  // combo box itself when it is pressed.
                  SendDlgItemMessageA(d, IDC_COURSE_TEES, CB_SETCURSEL, c.deleted, 0);
                  PressButton(d, IDC_COURSE_DELETE_TEE);
                }},
               AnswerBox("Pinvale", &question, IDYES),
               {COURSE, [&](HWND d) {
                  names = TeeNames(d);
                  selected = SelectedTee(d);
                  shown = ReadTeeFields(d);
                  // Cancel does not undo a confirmed delete: the checks after the run find the
                  // tees already shifted in the record.
                  PressButton(d, IDCANCEL);
                }}});
    EXPECT_EQ(question, "Delete current tee?");
    EXPECT_EQ(names, c.left) << c.tees << "/" << c.deleted;
    EXPECT_EQ(selected, c.selected);
    if (c.tees == 1) {
      // Only the name goes; nothing is shown for a course without tees.
      EXPECT_EQ(course.teeName[0][0], 0);
      EXPECT_EQ(course.rating[0][0], before.rating[0][0]);
      EXPECT_TRUE(shown.menRating.empty() && shown.par.empty() && shown.holeRows == 0);
      continue;
    }
    for (int t = 0; t < COURSE_MAX_TEES; ++t) {
      // Tees before the deleted one stay and later ones move down by one. With index 1 deleted,
      // slot 0 keeps tee 0, slot 1 gets tee 2 and slot 2 gets tee 3. Slots past the named tees are
      // compared as well; the last has no source and is checked separately.
      const int from = t < c.deleted ? t : t + 1;
      if (from < COURSE_MAX_TEES) {
        EXPECT_STREQ(course.teeName[t], before.teeName[from]) << t;
        EXPECT_EQ(course.teePar[t], before.teePar[from]) << "teePar " << t;
        EXPECT_EQ(course.rating[t][1], before.rating[from][1]) << t;
        EXPECT_EQ(course.slope[t][0], before.slope[from][0]) << t;
        EXPECT_EQ(course.holeLength[t][5], before.holeLength[from][5]) << t;
      }
    }
    // The last slot is emptied whichever tee was deleted. Otherwise a course with five tees would
    // keep a second copy of its fifth one there.
    const int last = COURSE_MAX_TEES - 1;
    EXPECT_EQ(course.teeName[last][0], 0);
    EXPECT_EQ(course.teePar[last] | course.rating[last][0] | course.slope[last][1] |
                  course.holePar[last][0] | course.holeLength[last][17] |
                  course.holeHandicap[last][3],
              0);
    // The men's ratings of the test course are 70.0, 70.1 and so on by original index, so the text
    // tells which tee is shown. With index 0 deleted, the selected tee 0 was tee 1 before and
    // shows "70.1"; with index 1 deleted, tee 0 is unmoved and shows "70.0".
    EXPECT_EQ(shown.menRating, names.empty() ? "" : std::string("70.") +
                                                        std::to_string(c.selected < c.deleted
                                                                           ? c.selected
                                                                           : c.selected + 1));
  }
}

TEST_F(CourseEditorTest, ATeeChangeOnACourseThatRoundsUseAsksFirstWithTheCount) {
  SettingsWriteConfirmDeletes(0);  // the warning does not depend on it
  const int id = StoreCourse(TestCourse("Played", 3));
  ASSERT_NE(StoreRound(id, 2), 0);
  ASSERT_NE(StoreRound(id, 0), 0);
  // A round on another course, which the warning may not count: it has to say 2 and not 3.
  ASSERT_NE(StoreRound(StoreCourse(TestCourse("Elsewhere", 1))), 0);
  CourseRecord course{};
  // The course is read back from the store instead of using the one passed to StoreCourse, so the
  // editor works on the stored record that the rounds belong to.
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &course, id));

  std::string warning;
  Names names;
  RunCourse(&course, 0,
            {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_DELETE_TEE); }},
             AnswerBox("Pinvale", &warning, IDNO),
             {COURSE, [&](HWND d) {
                names = TeeNames(d);
                // The second Delete has to ask again; the No given before is not remembered.
                PressButton(d, IDC_COURSE_DELETE_TEE);
              }},
             AnswerBox("Pinvale", nullptr, IDYES),
             {COURSE, [](HWND d) { PressButton(d, IDOK); }}});
  EXPECT_NE(warning.find("Rounds recorded on this course: 2."), std::string::npos) << warning;
  // The text wraps as the box wraps it: its only break comes before the question.
  EXPECT_EQ(warning.find('\n'), warning.find("\n\nDelete the tee anyway?")) << warning;
  EXPECT_EQ(names, (Names{"Tee1", "Tee2", "Tee3"}));  // No kept the tee
  EXPECT_STREQ(course.teeName[0], "Tee2");              // Yes deleted it

  // Emptying a tee's name asks the same; No leaves the tee editor open.
  std::string emptyWarning;
  // Goes on with the record from the run above, whose first tee is now "Tee2"; that tee is
  // selected when the editor opens.
  RunCourse(&course, 0,
            {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_EDIT_TEE); }},
             {TEE,
              [](HWND d) {
                TypeText(d, IDC_TEE_NAME, "");
                PressButton(d, IDOK);
              }},
             AnswerBox("Pinvale", &emptyWarning, IDNO),
             {TEE, [](HWND d) { PressButton(d, IDCANCEL); }},
             {COURSE, [](HWND d) { PressButton(d, IDOK); }}});
  EXPECT_NE(emptyWarning.find("Rounds recorded on this course: 2."), std::string::npos);
  EXPECT_EQ(emptyWarning.find('\n'), emptyWarning.find("\n\nRemove the tee name anyway?"));
  EXPECT_STREQ(course.teeName[0], "Tee2");

  // A course no round uses is not asked about.
  CourseRecord unused = TestCourse("Unused", 2);
  // Storing the course gives it a record id like the played one, so the only difference is that no
  // round refers to it. With the confirm setting still off, neither question may come and the list
  // has no step for one.
  unused.recordId = StoreCourse(unused);
  ASSERT_TRUE(RunCourse(&unused, 0,
                        {{COURSE, [](HWND d) { PressButton(d, IDC_COURSE_DELETE_TEE); }},
                         {COURSE, [](HWND d) { PressButton(d, IDOK); }}}));
  EXPECT_STREQ(unused.teeName[0], "Tee2");
}

TEST_F(CourseEditorTest, WithNoTeeSelectedNothingReadsATeeAndDeleteDoesNothing) {
  // Emptying the name of the selected third tee ends the list before it: no tee is
  // selected then.
  SettingsWriteConfirmDeletes(1);
  CourseRecord course = TestCourse("None Selected", 3);
  TeeFields shown{};
  int selected = -2;
  Names names;
  RunCourse(&course, 0,
            {{COURSE,
              [](HWND d) {
                SendDlgItemMessageA(d, IDC_COURSE_TEES, CB_SETCURSEL, 2, 0);
                // Index 2 is being edited. When its name is emptied the list holds only indexes 0
                // and 1, so the old selection has nothing left to point at.
                PressButton(d, IDC_COURSE_EDIT_TEE);
              }},
             {TEE,
              [](HWND d) {
                TypeText(d, IDC_TEE_NAME, "");
                PressButton(d, IDOK);
              }},
             {COURSE, [&](HWND d) {
                names = TeeNames(d);
                selected = SelectedTee(d);
                shown = ReadTeeFields(d);
                // The confirm setting is on, so a Delete that went ahead here would bring up a
                // question, and the list has no step for one.
                PressButton(d, IDC_COURSE_DELETE_TEE);  // asks nothing, changes nothing
                PressButton(d, IDC_COURSE_EDIT_TEE);    // opens nothing
                PressButton(d, IDOK);
              }}});
  EXPECT_EQ(names, (Names{"Tee1", "Tee2"}));
  EXPECT_EQ(selected, -1);
  EXPECT_TRUE(shown.menRating.empty() && shown.menSlope.empty() && shown.womenRating.empty() &&
              shown.par.empty());
  EXPECT_EQ(shown.holeRows, 0);
  EXPECT_STREQ(course.teeName[1], "Tee2");
  EXPECT_EQ(course.teeName[2][0], 0);
}
}  // namespace

namespace {

// The hole list's columns as the control holds them: heading and alignment.
std::vector<std::pair<std::string, int>> HoleColumns(HWND list) {
  std::vector<std::pair<std::string, int>> columns;
  // The number of columns is not asked for: the loop ends at the first index LVM_GETCOLUMNA
  // refuses. An extra column would therefore show up in the result as well as a lacking one.
  for (int c = 0;; ++c) {
    char title[32] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    if (!SendMessageA(list, LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column))) break;
    // The format can carry other flags, such as those for images, so only the alignment bits are
    // kept for comparison.
    columns.emplace_back(title, column.fmt & LVCFMT_JUSTIFYMASK);
  }
  return columns;
}

// Where a row's text is drawn in each of the four hole columns: the ink's right edge,
// and the cell's right edge.
struct DrawnCell {
  int inkRight, cellRight;
};
std::vector<DrawnCell> DrawnRow(HWND list, const Drawing& drawing, int row) {
  std::vector<DrawnCell> cells;
  // Starts at 1 because the bounds of subitem 0 are those of the whole row, and because column 0
  // is the empty one.
  for (int c = 1; c <= 4; ++c) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, c, LVIR_BOUNDS, &cell);
    // One pixel is left out on every side, so a line drawn along the edge of the cell is not taken
    // for text.
    const RECT inside{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
    cells.push_back({drawing.Ink(inside, GetSysColor(COLOR_WINDOW)).right, cell.right});
  }
  return cells;
}

TEST_F(CourseEditorTest, HoleNumbersStandRightAlignedAndAnUnratedTeeShowsNoRating) {
  CourseRecord course = TestCourse("Aligned", 2);
  course.rating[1][1] = 0;  // the second tee has no women's rating or slope
  course.slope[1][1] = 0;
  std::vector<std::pair<std::string, int>> columns;
  std::vector<std::string> row18;
  std::vector<DrawnCell> hole1, hole10;
  // The width expected is 0, so the variable starts at a value that cannot pass without having
  // been read.
  int firstWidth = -1;
  TeeFields first{}, second{};
  RunCourse(&course, 0, {{COURSE, [&](HWND d) {
                            HWND holes = GetDlgItem(d, IDC_COURSE_HOLES);
                            columns = HoleColumns(holes);
                            firstWidth = ListView_GetColumnWidth(holes, 0);
                            for (int c = 1; c <= 4; ++c) {
                              char cell[16] = "";
                              ListView_GetItemText(holes, 17, c, cell, sizeof cell);
                              row18.push_back(cell);
                            }
                            RECT client{};
                            GetClientRect(holes, &client);
                            Drawing drawing(client.right, client.bottom);
                            PrintClient(holes, drawing);
                            // Rows 0 and 9 are holes 1 and 10, a number of one digit and one of
                            // two, which end at the same place only if they are aligned to the
                            // right.
                            hole1 = DrawnRow(holes, drawing, 0);
                            hole10 = DrawnRow(holes, drawing, 9);
                            first = ReadTeeFields(d);
                            SendDlgItemMessageA(d, IDC_COURSE_TEES, CB_SETCURSEL, 1, 0);
                            // CB_SETCURSEL changes the selection without telling the dialog, so
                            // the notification is sent by hand; without it the fields would still
                            // be those of the first tee.
                            SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_COURSE_TEES, CBN_SELCHANGE),
                                         reinterpret_cast<LPARAM>(GetDlgItem(d, IDC_COURSE_TEES)));
                            second = ReadTeeFields(d);
                            PressButton(d, IDCANCEL);
                          }}});
  // An empty first column no wider than nothing, then the four columns of numbers.
  const std::vector<std::pair<std::string, int>> expected = {
      {"", LVCFMT_LEFT},       {"Holes", LVCFMT_RIGHT},   {"Par", LVCFMT_RIGHT},
      {"Length", LVCFMT_RIGHT}, {"Handicap", LVCFMT_RIGHT}};
  EXPECT_EQ(columns, expected);
  EXPECT_EQ(firstWidth, 0);
  EXPECT_EQ(row18, (std::vector<std::string>{"18", "5", "470", "18"}));
  // As drawn: "1" and "10" (and every other number) end at the same place, near the
  // cell's right edge.
  ASSERT_EQ(hole1.size(), 4u);
  ASSERT_EQ(hole10.size(), 4u);
  for (size_t c = 0; c < 4; ++c) {
    // Shows that something was drawn at all; two blank cells could otherwise agree with each other
    // in the next check.
    EXPECT_GT(hole1[c].inkRight, 0) << c;
    EXPECT_NEAR(hole1[c].inkRight, hole10[c].inkRight, 1) << c;
    // Equal ends alone would not prove right alignment, so the text also has to end within 12
    // pixels of the cell's edge.
    EXPECT_GE(hole1[c].inkRight, hole1[c].cellRight - 12) << c;
    EXPECT_LE(hole1[c].inkRight, hole1[c].cellRight) << c;
  }
  EXPECT_EQ(first.womenRating, "72.0");
  EXPECT_EQ(first.womenSlope, "125");
  EXPECT_EQ(second.menRating, "70.1");
  // A rating of 0 is shown as nothing in the course editor, while the tee editor shows the same
  // value as "0.0".
  EXPECT_EQ(second.womenRating, "");
  EXPECT_EQ(second.womenSlope, "");
}

}  // namespace

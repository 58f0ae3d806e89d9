// The search through the main window: a small inventory in the tables, a
// prescription typed in, S E A R C H clicked, the result list and the status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/inventory_pairs.h"
#include "support/test_station.h"

namespace lv {
namespace {

using test::Lens;

// One eye as typed: sphere, cylinder, axis and add texts.
struct Typed {
  const char* sphere;
  const char* cylinder;
  const char* axis;
  const char* add = "    ";
};

class SearchTest : public ::testing::Test, public test::TestStation {
 protected:
  SearchTest() {
    skipStartup({.plainMatching = true, .rulesOff = true});
    po.Txt_YearsOverMinus.setText("35");
    // Every status text the search shows, in order.
    auto previous = sb.Txt_Status.onChange;
    sb.Txt_Status.onChange = [this, previous] {
      statuses.push_back(sb.Txt_Status.text());
      if (previous) previous();
    };
  }

  // A pair at the next record position.
  int addPair(int bag, Lens l, Lens r, std::int16_t gender = 1, const std::string& pd = "M", std::int16_t rejects = 0) {
    const int k = ++position;
    ++sb.InventoryCount;
    test::putPair(sb, k, bag, l, r, gender, pd, rejects);
    return k;
  }
  // A count record at the next position: the loader marks it as one,
  // stores nothing else there and does not count it as a pair.
  void addCountRecord() { sb.CountRecordPosition[++position] = true; }

  // Types one patient's prescription and keeps the numeric copies as the
  // entry panel does.
  void prescribe(Typed l, Typed r) {
    type(sb.Txt_Sphere_Left, l.sphere);
    type(sb.Txt_Cylinder_Left, l.cylinder);
    type(sb.Txt_Axis_Left, l.axis);
    type(sb.Txt_LeftAdd, l.add);
    type(sb.Txt_Sphere_Right, r.sphere);
    type(sb.Txt_Cylinder_Right, r.cylinder);
    type(sb.Txt_Axis_Right, r.axis);
    type(sb.Txt_RightAdd, r.add);
    copies(l, sb.LeftSphereRead, sb.LeftCylinderRead, sb.LeftSphereEqu, sb.LeftAxisRead, sb.LeftReadingPower);
    copies(r, sb.RightSphereRead, sb.RightCylinderRead, sb.RightSphereEqu, sb.RightAxisRead, sb.RightReadingPower);
  }
  // The usual patient: left -1.25 -0.50 x 90, right -1.00 -0.25 x 80.
  void usualPatient() { prescribe({"-1.25", "-.50", "90"}, {"-1.00", "-.25", "80"}); }

  void search() { sb.Cmd_Search.userClick(); }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < sb.Lst_LeftSelection.listCount(); ++i) out.push_back(sb.Lst_LeftSelection.list(i));
    return out;
  }
  std::string text(int n) { return st.Frm_Advisor.Translate(sb.LanguageNumber, n); }

  Frm_Sightbin& sb = main;
  int position = 0;
  std::vector<std::string> statuses;

 private:
  static void type(TextBox& box, const char* t) { box.userSetText(t); }
  static void copies(const Typed& e, Variant& sphere, Variant& cylinder, double& equ, std::int16_t& axis,
                     Variant& net) {
    sphere = val(e.sphere);
    cylinder = val(e.cylinder);
    equ = val(e.sphere) + val(e.cylinder) * 0.5;
    axis = cint16(val(e.axis)).value_or(0);
    net = val(formatNumber(equ + val(e.add), "##.00"));
  }
};

// "·" in an expected line stands for one blank.
std::string blanks(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "\xC2\xB7") == 0) {
      out += ' ';
      i += 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

TEST_F(SearchTest, ListsMatchesByClosenessThenBag) {
  addPair(7, {-1.50, -0.50, 90}, {-1.00, -0.25, 80});
  addPair(12, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  addPair(3, {-3.00, -0.50, 90}, {-1.00, -0.25, 80});  // left sphere out of tolerance
  const int givenOut = addPair(5, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  sb.InventoryGivenOut[givenOut] = true;
  addPair(9, {-1.25, -0.50, 90}, {-1.00, -0.25, 80}, 2, "S", 1);
  usualPatient();

  search();

  // The right eyes match on their spherical equivalent.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         blanks("·0.0·00009·-1.25·-0.50·090·0.00(-1.50)····S···1···-Match····|··-1.00·-0.25·080·"
                                "0.00(-1.13)······(xxxx)·····M··-Equiv"),
                         blanks("·0.0·00012·-1.25·-0.50·090·0.00(-1.50)····M···0···-Match····|··-1.00·-0.25·080·"
                                "0.00(-1.13)······(xxxx)·····F··-Equiv"),
                         blanks("·0.1·00007·-1.50·-0.50·090·0.00(-1.75)····M···0···-Match····|··-1.00·-0.25·080·"
                                "0.00(-1.13)······(xxxx)·····F··-Equiv"),
                     }));
  EXPECT_EQ(sb.Lst_LeftSelection.itemData(0), 5);
  EXPECT_EQ(sb.Lst_LeftSelection.itemData(1), 2);
  EXPECT_EQ(sb.Lst_LeftSelection.itemData(2), 1);

  // The found list keeps the order the pairs were found in.
  EXPECT_EQ(sb.FoundCount, 3);
  ASSERT_EQ(sb.FoundListCount, 3);
  EXPECT_EQ(sb.FoundRecord[1], 1);
  EXPECT_EQ(sb.FoundInventoryNr[1], 7);
  EXPECT_DOUBLE_EQ(sb.FoundCloseness[1], 0.1);
  EXPECT_EQ(sb.FoundRecord[2], 2);
  EXPECT_EQ(sb.FoundRecord[3], 5);
  EXPECT_EQ(sb.FoundInventoryNr[3], 9);
  EXPECT_EQ(sb.FoundGender[3], 2);
  EXPECT_FALSE(sb.FoundBifocal[3]);

  EXPECT_EQ(statuses, (std::vector<std::string>{text(225) + " 5", "Searching. 0001", "Searching. 0002",
                                                "Searching. 0003", text(26) + "0003"}));
  EXPECT_EQ(sb.Txt_Status.text(), "Found:0003");
  EXPECT_EQ(sb.searchCount(), 1);
}

TEST_F(SearchTest, AGivenOutPairIsNeverFound) {
  const int k = addPair(5, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  usualPatient();
  search();
  ASSERT_EQ(lines().size(), 1u);

  sb.InventoryGivenOut[k] = true;
  search();
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(sb.FoundCount, 0);
  EXPECT_EQ(sb.FoundListCount, 0);
  EXPECT_EQ(sb.Txt_Status.text(), "Found:0000");
}

TEST_F(SearchTest, CountRecordPositionsAreNeverListed) {
  // A plano patient with no cylinder: an empty table position would match.
  addPair(1, {0, 0, 0}, {0, 0, 0});
  addPair(4, {0.25, 0, 0}, {0.25, 0, 0});  // no common sign with a plano sphere
  addCountRecord();
  addPair(2, {0, 0, 0}, {0, 0, 0});  // behind a count record: beyond the pairs counted
  prescribe({"    ", "     ", "   "}, {"    ", "     ", "   "});

  search();

  EXPECT_EQ(lines(), (std::vector<std::string>{
                         blanks("·0.0·00001·0.00·0.00·000·0.00(0.00)····M···0···-Match····|··0.00·0.00·000·0.00(0.00)"
                                "······(xxxx)·····F··-Match")}));
  EXPECT_EQ(sb.FoundCount, 1);
}

TEST_F(SearchTest, APairWhoseBagNumberReadsZeroIsStockAndIsFound) {
  addPair(0, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});  // its bag number read "0" or "abc"
  usualPatient();
  search();
  ASSERT_EQ(sb.FoundCount, 1);
  EXPECT_EQ(sb.FoundRecord[1], 1);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_NE(lines()[0].find(" 00000 "), std::string::npos) << lines()[0];
}

TEST_F(SearchTest, PlusCylindersStopTheSearch) {
  struct Case {
    const char* left;
    const char* right;
    int text;
  } cases[] = {{"+.25", "-.50", 439}, {"+.25", "+.50", 437}, {"-.25", "+.50", 440}};
  addPair(12, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  for (const Case& c : cases) {
    usualPatient();
    search();
    ASSERT_EQ(lines().size(), 1u);
    const std::string before = sb.Txt_Status.text();

    prescribe({"-1.25", c.left, "90"}, {"-1.00", c.right, "80"});
    const std::size_t shown = p.messageBoxes().size();
    search();

    ASSERT_EQ(p.messageBoxes().size(), shown + 1) << c.left << " " << c.right;
    const test::ShownBox& box = p.messageBoxes().back();
    EXPECT_EQ(box.text, text(c.text));
    EXPECT_EQ(box.title, "Entry Error!");
    EXPECT_EQ(box.icon(), mb::Critical);
    EXPECT_EQ(box.buttons(), mb::OkOnly);
    // The previous result stays.
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(sb.FoundCount, 1);
    EXPECT_EQ(sb.Txt_Status.text(), before);
  }
  EXPECT_EQ(text(439), "Left Cylinder must be a negative value! -- Please Re-enter");
}

TEST_F(SearchTest, OneEyeModes) {
  // Left -1.50 -0.50 x 90 against the usual left eye; a right eye far off.
  addPair(1, {-1.50, -0.50, 90}, {3.00, -2.00, 10});
  // A left eye far off; the right eye exact.
  addPair(2, {3.00, -2.00, 10}, {-1.00, -0.25, 80});
  usualPatient();
  struct Case {
    const char* name;
    bool leftFirst, leftOnly, rightOnly;
    const char* line;
  } cases[] = {
      {"right eye blind, left first", true, true, false,
       "·0.3·00001·-1.50·-0.50·090·0.00(-1.75)····M···0···-Match····|··-----------·BLIND·Eye.·-----------··"
       "(xxxx)····F"},
      {"right eye blind, right first", false, true, false,
       "·0.3·00001···--------------·BLIND·Eye.·----------··0·----------····|··-1.50·-0.50·090·0.00(-1.75)······"
       "(xxxx)·····F··-Match"},
      {"left eye blind, left first", true, false, true,
       "·0.0·00002···--------------·BLIND·Eye.·----------··0·----------····|··-1.00·-0.25·080·0.00(-1.13)······"
       "(xxxx)·····F··-Equiv"},
  };
  for (const Case& c : cases) {
    sb.FlipLeftFirst = c.leftFirst;
    sb.LeftOnlyValue = c.leftOnly;
    sb.RightOnlyValue = c.rightOnly;
    sb.MatchBothValue = false;
    search();
    EXPECT_EQ(lines(), std::vector<std::string>{blanks(c.line)}) << c.name;
  }
  // Both eyes: neither pair.
  sb.FlipLeftFirst = true;
  sb.LeftOnlyValue = sb.RightOnlyValue = false;
  sb.MatchBothValue = true;
  search();
  EXPECT_TRUE(lines().empty());
}

TEST_F(SearchTest, BlindBoxLetsTheEyePass) {
  addPair(1, {-1.25, -0.50, 90}, {3.00, -2.00, 10});
  usualPatient();
  // However its handler sets the eye-match mode, a checked box needs no
  // match of its eye.
  sb.Chk_BlindRight.setValue(1);
  search();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].substr(5, 5), "00001");
  sb.Chk_BlindRight.setValue(0);
  sb.MatchBothValue = true;
  sb.LeftOnlyValue = sb.RightOnlyValue = false;
  search();
  EXPECT_TRUE(lines().empty());
}

TEST_F(SearchTest, The2001stMatchIsCountedButNotListed) {
  for (int bag = 1; bag <= 2001; ++bag) addPair(bag, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  usualPatient();

  search();

  EXPECT_EQ(sb.FoundCount, 2001);
  EXPECT_EQ(sb.FoundListCount, 2000);
  ASSERT_EQ(sb.Lst_LeftSelection.listCount(), 2000);
  EXPECT_EQ(sb.FoundRecord[2000], 2000);
  EXPECT_EQ(sb.Lst_LeftSelection.list(1999).substr(0, 10), blanks("·0.0·02000"));
  std::set<int> listed;
  for (int i = 0; i < 2000; ++i) listed.insert(sb.Lst_LeftSelection.itemData(i));
  EXPECT_EQ(listed.count(2001), 0u);
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[statuses.size() - 2], "Searching. 2001");
  EXPECT_EQ(sb.Txt_Status.text(), "Found:2001");
}

TEST_F(SearchTest, ARequestDuringASearchRunsOnceAfterIt) {
  // Three pairs for the usual patient, one for a patient of -4.00.
  addPair(1, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  addPair(2, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  addPair(3, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  addPair(4, {-4.00, -0.50, 90}, {-4.00, -0.50, 90});
  usualPatient();

  // While the first search lets events run, the operator types another
  // prescription and clicks S E A R C H again.
  bool nestedSawFirst = false;
  p.headless().schedule(p.headless().now(), [&] {
    prescribe({"-4.00", "-.50", "90"}, {"-4.00", "-.50", "90"});
    search();
    // Nothing ran inside: the first search is still at its first match.
    nestedSawFirst = sb.SearchBusy && sb.SearchRequested && sb.FoundCount == 1 && sb.Lst_LeftSelection.listCount() == 0;
  });
  search();

  EXPECT_TRUE(nestedSawFirst);
  EXPECT_EQ(sb.searchCount(), 2);
  EXPECT_FALSE(sb.SearchBusy);
  EXPECT_FALSE(sb.SearchRequested);
  // The list answers the last request, and the search ran twice in a row.
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].substr(0, 10), blanks("·0.0·00004"));
  EXPECT_EQ(sb.FoundCount, 1);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), text(225) + " 4"), 2);
  EXPECT_EQ(sb.Txt_Status.text(), "Found:0001");
}

TEST_F(SearchTest, RulesFromTheOptionsWindowAndTheMainWindow) {
  addPair(1, {1.25, 0, 0}, {1.00, 0, 0}, 2);
  addPair(2, {1.00, 0, 0}, {1.00, 0, 0}, 1);
  addPair(3, {1.00, 0, 0}, {1.00, 0, 0}, 2);
  prescribe({"1.00", "     ", "   "}, {"1.00", "     ", "   "});

  search();
  EXPECT_EQ(sb.FoundCount, 3);

  st.Frm_ProgramOptions.Chk_NoOverplus.setValue(1);
  search();
  EXPECT_EQ(sb.FoundCount, 2);

  sb.Opt_Male.setValue(true);
  search();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].substr(0, 10), blanks("·0.0·00003"));
}

TEST_F(SearchTest, LanguageFollowsTheEnglishBox) {
  addPair(1, {-1.25, -0.50, 90}, {-1.00, -0.25, 80});
  usualPatient();
  st.Frm_ProgramOptions.Chk_English.setValue(0);
  search();
  EXPECT_EQ(sb.LanguageNumber, 2);
  EXPECT_EQ(sb.Txt_Status.text(), st.Frm_Advisor.Translate(2, 26) + "0001");
}

TEST_F(SearchTest, AHandEnteredPrescriptionIsLoggedOnce) {
  usualPatient();
  sb.ManualEntryFlag = true;
  sb.RefreshList = false;
  st.Frm_ProgramOptions.Chk_RecordManual.setValue(0);
  search();
  EXPECT_TRUE(sb.ManualEntryFlag);
  EXPECT_TRUE(sb.RefreshList);

  st.Frm_ProgramOptions.Chk_RecordManual.setValue(1);
  search();
  EXPECT_FALSE(sb.ManualEntryFlag);
}

}  // namespace
}  // namespace lv

// The pick list: the page as composed from the station's state, and the
// print button that plays it on the printer.
#include "output/pick_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/golden.h"
#include "runtime/colors.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "startup/string_table.h"
#include "support/test_station.h"

namespace lv {
namespace {

using test::PrintedLine;
using test::PrintedPiece;

// ---------------------------------------------------------------- helpers

PickListEye eye(const std::string& sphere, const std::string& cylinder, const std::string& axis,
                const std::string& add, const std::string& confidence = "") {
  PickListEye e;
  e.sphere = sphere;
  e.cylinder = cylinder;
  e.axis = axis;
  e.add = add;
  e.confidence = confidence;
  return e;
}

// Language 1 is the English sheet, 2 the Spanish one. Several tests lean on defaults this function
// leaves alone: the notes and the ORVANE rule lines print although nothing here switches them on.
// Both eyes carry a confidence of 10, yet it stays off the page until a test sets confidenceLevel.
PickListInput baseInput(int language = 1) {
  PickListInput in;
  in.languageNumber = language;
  // The composer takes its wording from this map, so the range has to cover the strings the page
  // uses. A text added to the page under a number outside 398 to 428 needs the range widened too.
  for (int n = 398; n <= 428; ++n) in.strings[n] = stringTableText(language, n);
  in.personNumber = "123";
  in.age = "45";
  in.now = DateTime{2026, 12, 17, 14, 5, 9};
  in.autoRefractorType = "NONE";
  in.right = eye("-1.25", "-0.50", "90", "X.XX", "10");
  in.left = eye("-1.00", "-0.25", "180", "X.XX", "10");
  in.presetChosen[kPresetDefault] = true;
  in.town = "Riverside";
  return in;
}

// The printed lines of the composed page, in order.
std::vector<std::string> linesOf(const PickListInput& in) {
  // Font changes, page ends and other steps are dropped here, so an index into the result counts
  // text lines alone. Tests that check fonts go through printed() and pieceOf() instead.
  std::vector<std::string> out;
  for (const PrintStep& s : composePickList(in))
    if (s.kind == PrintStep::Kind::Line) out.push_back(s.text);
  return out;
}

// The whole line must match, leading and trailing spaces included, and the first match wins.
// Callers that index relative to the result assert that it is not -1 first, because a cast to
// size_t would turn -1 into a huge index.
int indexOf(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return static_cast<int>(i);
  return -1;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) { return indexOf(lines, text) >= 0; }

// The page as printed: lines with the font each was printed in.
test::RecordingPrinter printed(const PickListInput& in) {
  // Playing the steps through a recording printer ties each line to the font in force when it was
  // printed, which the list of steps does not show directly.
  test::RecordingPrinter printer;
  playPrintSteps(printer, composePickList(in), 0, nullptr, false);
  return printer;
}

// Looks at the first page of the first document and returns the first piece of the first line
// whose full text matches. A missing line is reported here as a failure and an empty piece comes
// back, so the test runs on and a bare call serves as a check that the line exists.
PrintedPiece pieceOf(const test::RecordingPrinter& printer, const std::string& text) {
  for (const PrintedLine& line : printer.documents.at(0).pages.at(0))
    if (line.text() == text) return line.pieces.at(0);
  ADD_FAILURE() << "not printed: '" << text << "'";
  return {};
}

// Everything but bag and closeness keeps its default, which is enough for the ordering tests.
// Tests of the entry text fill in the rest themselves.
PickListMatch match(std::int32_t bag, double closeness) {
  PickListMatch m;
  m.bag = bag;
  m.closeness = closeness;
  return m;
}

// The bags of the printed entries, in order.
std::vector<std::int32_t> printedBags(const PickListInput& in) {
  // pickListOrder gives zero-based positions in in.matches, not bag numbers, so they are
  // translated here. The print count goes in as typed text through val, which lets the tests feed
  // it blanks and letters.
  std::vector<std::int32_t> out;
  for (std::size_t j : pickListOrder(in.matches, val(in.printNr))) out.push_back(in.matches[j].bag);
  return out;
}

// ---------------------------------------------------------------- patient, date, banner

TEST(PickListPage, PatientLineWithAndWithoutAge) {
  PickListInput in = baseInput();
  auto withAge = printed(in);
  PrintedPiece p = pieceOf(withAge, "Patient #: 123  Age:45");
  EXPECT_EQ(p.size, 12);
  EXPECT_TRUE(p.bold);
  EXPECT_EQ(p.font, "MS Sans Serif");

  // An empty, blank, zero or non-numeric age drops the age part. The line then takes its other
  // form, with seven leading spaces and size 14 instead of 12.
  for (const char* age : {"", " ", "0", "abc"}) {
    in.age = age;
    auto noAge = printed(in);
    EXPECT_EQ(pieceOf(noAge, "       Patient #: 123").size, 14) << "age '" << age << "'";
  }
}

TEST(PickListPage, DateAndTimeAreFixedForms) {
  PickListInput in = baseInput();
  // Month, day, hour, minute and second are single digits here, so each has to gain a leading
  // zero. The month comes first: March 4 prints as 03-04.
  in.now = DateTime{2027, 3, 4, 9, 7, 2};
  auto page = printed(in);
  EXPECT_EQ(pieceOf(page, "    Date: 03-04-2027  Time: 09:07:02").size, 8);
}

TEST(PickListPage, BannerByModel) {
  struct Case {
    const char* model;
    std::string line;
  } cases[] = {
      {"NIKON RETINOMAX", "-------" "--- Nikon Retinomax ---" "---------"},
      {"HUMPHREY 597", "------- Humphrey 597 ---------"},
      {"REICHERT RK600", "--------- Reichert RK600 -----------"},
      {"NONE", std::string(39, '-')},
      {"SHIN NIPPON 8001", std::string(16, '-')},
      {"nikon retinomax", std::string(16, '-')},  // the keyword is compared exactly
  };
  // The banner is the third line, after the patient and the date, hence index 2. NONE gives 39
  // hyphens, while a model the page does not know gives 16; the lower-case Nikon name lands in
  // that second group.
  for (const Case& c : cases) {
    PickListInput in = baseInput();
    in.autoRefractorType = c.model;
    EXPECT_EQ(linesOf(in).at(2), c.line) << c.model;
  }
  // The hyphen banners are as wide as the Nikon one.
  for (const char* k : {"NIKON RETINOMAX2", "NIKON RETINOMAX3", "WELCHALLYN SURESIGHT", "MARCONIDEK ARK-20/30",
                        "CANON RK-2", "TOPCON KR-3000-7000", "BURTON VELO 20-10"})
    EXPECT_EQ(autorefractorBanner(k).size(), 23u) << k;
}

// ---------------------------------------------------------------- prescription block

PickListEye blind() {
  // The measurements stay filled in, so the eye line shows that the blind flag wins over readings
  // that are present.
  PickListEye e = eye("-1.25", "-0.50", "90", "");
  e.blind = true;
  return e;
}

// The last column is the sphere plus half the cylinder: -10.50 and -1.75 give -11.375, printed as
// -11.38, and 10 with -2.625 gives 8.69. A zero cylinder and an add of X.XX or 0 leave their
// columns blank, an axis of XXX prints as x00, and a plus sign becomes a space. With confidence
// on, that last column holds the confidence instead.
TEST(PickListPage, EyeLines) {
  struct Case {
    PickListEye eye;
    bool confidence;
    std::string line;
  } cases[] = {
      {eye("-1.25", "-0.50", "90", "X.XX"), false,
       "R(OD):-1.25 -0.50 x90" + std::string(8, ' ') + "-1.50"},
      {eye("-10.50", "-1.75", "5", "0"), false,
       "R(OD):-10.50 -1.75 x5" + std::string(10, ' ') + "-11.38"},
      {eye("+2.00", "0.00", "XXX", "2.25"), false,
       "R(OD): 2.00" + std::string(7, ' ') + "x00  2.25 2.00"},
      {eye("-1.25", "-0.50", "90", "X.XX", "10"), true,
       "R(OD):-1.25 -0.50 x90" + std::string(7, ' ') + "10"},
      {eye("10", "-2.625", " 180 ", "1.5"), false, "R(OD):10.00 -2.63 x180 1.50 8.69"},
      {blind(), false, "R(OD):  --- B L I N D ---"},
  };
  for (const Case& c : cases) {
    PickListInput in = baseInput();
    in.right = c.eye;
    in.confidenceLevel = c.confidence;
    auto page = printed(in);
    // This checks two things at once: pieceOf fails the test if the line is absent, and the size
    // must be 7.
    EXPECT_EQ(pieceOf(page, c.line).size, 7) << c.line;
  }
}

TEST(PickListPage, BlockOrderRightEyeFirstAndHeaderByConfidence) {
  PickListInput in = baseInput();
  auto lines = linesOf(in);
  const int header = indexOf(lines, "EYE   SPH  CYL AXIS ADD  SE");
  // Three lines come before the header: patient, date and banner. The assertion also protects the
  // fixed indexes 4 and 5 below.
  ASSERT_EQ(header, 3);
  EXPECT_EQ(lines[4].substr(0, 6), "R(OD):");
  EXPECT_EQ(lines[5].substr(0, 6), "L(OS):");
  auto page = printed(in);
  PrintedPiece p = pieceOf(page, lines[header]);
  EXPECT_EQ(p.font, "Courier New");
  EXPECT_EQ(p.size, 8);
  EXPECT_TRUE(p.bold);

  // Switching to confidence changes the title of the last column from SE to CL, in step with the
  // value printed under it.
  in.confidenceLevel = true;
  EXPECT_TRUE(contains(linesOf(in), "EYE   SPH  CYL AXIS ADD  CL"));
}

TEST(PickListPage, WizardNoteShowsTheCapturedReading) {
  PickListInput in = baseInput();
  // The note uses the auto fields, not the sphere and cylinder from baseInput. An empty cylinder
  // prints as 0.00, " 95 " loses its spaces, and -2.375 rounds away from zero to -2.38.
  in.wizardChanged = true;
  in.right.autoSphere = "-2.375";
  in.right.autoCylinder = "";
  in.right.autoAxis = " 95 ";
  in.left.autoSphere = "+1.5";
  in.left.autoCylinder = "-0.75";
  in.left.autoAxis = "10";
  auto lines = linesOf(in);
  // The note takes four lines above the header, which moves from index 3 to 7. Without this
  // assertion a shorter page would be read past its end.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[3], "Wizard adjusted from:");
  EXPECT_EQ(lines[4], "  R(OD): -2.38 0.00 x95");
  EXPECT_EQ(lines[5], "  L(OS): 1.50 -0.75 x10");
  EXPECT_EQ(lines[6], "to below for a match.");
  EXPECT_EQ(lines[7], "EYE   SPH  CYL AXIS ADD  SE");
}

TEST(PickListPage, NoPrescriptionBlockWhenUnchecked) {
  PickListInput in = baseInput();
  in.printPrescription = false;
  // The wizard note belongs to the prescription block. Setting the flag here shows that an
  // unchecked block takes the note with it, and the notes heading moves up to index 3.
  in.wizardChanged = true;
  auto lines = linesOf(in);
  EXPECT_EQ(lines[3], "----------------- Notes --------------------");
  EXPECT_FALSE(contains(lines, "Wizard adjusted from:"));
  for (const std::string& l : lines) EXPECT_NE(l.substr(0, 3), "EYE");

  // With the notes gone as well, the settings heading follows the banner directly. The odd tail of
  // that heading, quote mark included, is part of the expected text.
  in.notes = false;
  EXPECT_EQ(linesOf(in)[3], "---------------- Settings - -------------------\"");
}

// ---------------------------------------------------------------- notes

TEST(PickListPage, NotesSpaceByLineCount) {
  struct Case {
    const char* count;
    int blankLines;
  } cases[] = {{"1", 1}, {"3", 4}, {"0", 1}, {"", 1}, {"-2", 1}, {"2.5", 3}, {"999999999", 201}};
  // The space is not one line per count: 3 gives 4 blank lines and 2.5 gives 3. Zero, negative and
  // empty counts still leave one line, and a huge count stops at 201, which keeps a typing slip
  // from running to endless paper.
  for (const Case& c : cases) {
    PickListInput in = baseInput();
    in.notesLineCount = c.count;
    auto lines = linesOf(in);
    const int heading = indexOf(lines, "----------------- Notes --------------------");
    ASSERT_GE(heading, 0);
    // Counts the unbroken run of single-space lines below the heading. The run ends at the next
    // printed text, so blank lines further down the page do not add to it.
    int blanks = 0;
    while (lines[static_cast<std::size_t>(heading + 1 + blanks)] == " ") ++blanks;
    EXPECT_EQ(blanks, c.blankLines) << "count '" << c.count << "'";
  }
  PickListInput off = baseInput();
  off.notes = false;
  EXPECT_FALSE(contains(linesOf(off), "----------------- Notes --------------------"));
}

// ---------------------------------------------------------------- settings and rules

TEST(PickListPage, SettingsLineByModeAndPresets) {
  PickListInput in = baseInput();
  // matchBoth picks the first word of the settings line, Matched or Equivalent; the chosen presets
  // follow it.
  in.matchBoth = true;
  EXPECT_TRUE(contains(linesOf(in), "Matched Default setting."));

  in.matchBoth = false;
  // Clears the default preset that baseInput chose. Max is set before Dev4, yet Default/4 is
  // printed first, so the order on the line is the composer's own.
  in.presetChosen = {};
  in.presetChosen[kPresetMax] = true;
  in.presetChosen[kPresetDev4] = true;
  EXPECT_TRUE(contains(linesOf(in), "Equivalent Default/4 setting. MAX setting."));

  // With no preset chosen the mode word stands alone, without a trailing space. The comparison is
  // exact, so a stray space would fail it.
  in.presetChosen = {};
  EXPECT_TRUE(contains(linesOf(in), "Equivalent"));
}

TEST(PickListPage, SpanishTextsAndTheSmallerSettingsLine) {
  PickListInput es = baseInput(2);
  // The settings line prints at size 8 in Spanish and at 10 in English, where the text is shorter.
  // The English page at the end of this test guards against the smaller size spreading to both
  // languages.
  es.matchBoth = true;
  auto page = printed(es);
  EXPECT_EQ(pieceOf(page, "Paciente #: 123  La edad:45").size, 12);
  EXPECT_EQ(pieceOf(page, "Emparejado Configuración predeterminada.").size, 8);
  EXPECT_EQ(pieceOf(page, " NO Sobre esfera Plus (+).").size, 10);
  // The returned piece is not needed: pieceOf itself fails the test when the text is missing. The
  // version line below also shows that an input with no version set uses the program's own
  // constants.
  pieceOf(page, "-------- Dalvy Dice --------");
  pieceOf(page, " Versión del programa: " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                    std::to_string(kVersionRevision));

  PickListInput en = baseInput(1);
  en.matchBoth = true;
  EXPECT_EQ(pieceOf(printed(en), "Matched Default setting.").size, 10);
}

TEST(PickListPage, RuleLines) {
  PickListInput in = baseInput();
  // The other rules are on by default, so this adds the one missing line. It has to appear between
  // the cylinder rule and the minus rule, as the fixed offsets below check.
  in.upTo50 = true;
  auto lines = linesOf(in);
  const int first = indexOf(lines, "ORVANE RULE in effect for:");
  ASSERT_GE(first, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 1)], " NO Over Plus (+) sphere.");
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 2)], " NO over cylinder.");
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 3)], " Cylinder Over up to .50.");
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 4)], " NO over Minus (-) sphere. >35 Yrs.");
  auto page = printed(in);
  EXPECT_FALSE(pieceOf(page, " NO over cylinder.").bold);

  // The heading needs the switch and one of its two rules; the rule lines
  // stand on their own boxes.
  in.orvaneRule = false;
  // Turning off the switch removes the heading but leaves the overplus line, which hangs on its
  // own flag.
  lines = linesOf(in);
  EXPECT_FALSE(contains(lines, "ORVANE RULE in effect for:"));
  EXPECT_TRUE(contains(lines, " NO Over Plus (+) sphere."));
  in.orvaneRule = true;
  // Now the switch is on, but neither overplus nor over cylinder is, and that is enough to lose
  // the heading. The next line clears the other two flags to show that the minus rule line goes
  // with its own box.
  in.noOverplus = in.noOverCylinder = false;
  in.upTo50 = in.noOverMinus = false;
  lines = linesOf(in);
  EXPECT_FALSE(contains(lines, "ORVANE RULE in effect for:"));
  EXPECT_FALSE(contains(lines, " NO over Minus (-) sphere. >35 Yrs."));
}

TEST(PickListPage, AddPowerLine) {
  struct Case {
    bool also, only;
    const char* line;
  } cases[] = {{true, false, "Matched ADD Power Also."}, {false, true, "Matched ADD Power Only."},
               {true, true, "Matched ADD Power Only."}};
  for (const Case& c : cases) {
    PickListInput in = baseInput();
    in.plusBifocals = c.also;
    in.onlyBifocals = c.only;
    auto lines = linesOf(in);
    EXPECT_TRUE(contains(lines, c.line));
    // Adding the two bools counts the add-power lines on the page. When both boxes are set, Only
    // must replace Also rather than print next to it.
    EXPECT_EQ(contains(lines, "Matched ADD Power Also.") + contains(lines, "Matched ADD Power Only."), 1);
  }
  EXPECT_FALSE(contains(linesOf(baseInput()), "Matched ADD Power Also."));
}

// ---------------------------------------------------------------- cut-back

TEST(PickListPage, CutBackBlock) {
  PickListInput in = baseInput();
  // The counts are shown as numbers with the left eye first, so "001" on the right and nothing on
  // the left read 0/1.
  in.right.cutBackCount = "001";
  in.right.sphereSave = "-1.50";
  in.right.cylinderSave = " -0.75 ";
  in.right.sphere = "-1.38";
  in.right.cylinder = "-0.50";
  // The left eye was not cut back, so its line shows the current sphere instead of a saved one.
  // The leading space survives into the printed line, whereas the spaces around the right eye's
  // saved cylinder are trimmed.
  in.left.sphere = " -1.00";
  auto lines = linesOf(in);
  const int block = indexOf(lines, "Cutback: (L/R) = 0/1 Originally was:");
  ASSERT_GE(block, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(block + 1)], "   R(OD):-1.50 -0.75x90");
  EXPECT_EQ(lines[static_cast<std::size_t>(block + 2)], "   L(OS): -1.00 -0.25x180");
  auto page = printed(in);
  PrintedPiece p = pieceOf(page, "   R(OD):-1.50 -0.75x90");
  EXPECT_EQ(p.font, "Courier New");
  EXPECT_EQ(p.size, 10);
  EXPECT_TRUE(p.bold);

  // A count on the left switches that eye to its saved values, -0.75 and -0.75. The blind right
  // eye loses its numbers but keeps its 1 in the count line.
  in.left.cutBackCount = "002";
  in.left.sphereSave = "-0.75";
  in.left.cylinderSave = "-0.75";
  in.right.blind = true;
  lines = linesOf(in);
  EXPECT_TRUE(contains(lines, "Cutback: (L/R) = 2/1 Originally was:"));
  EXPECT_TRUE(contains(lines, "   R(OD):  --- B L I N D ---"));
  EXPECT_TRUE(contains(lines, "   L(OS):-0.75 -0.75x180"));

  PickListInput none = baseInput();
  // Without a count on either eye the whole block is left out, its heading included.
  for (const std::string& l : linesOf(none)) EXPECT_NE(l.substr(0, 7), "Cutback");
}

// ---------------------------------------------------------------- matches

TEST(PickListPage, ColumnTitleAndNoMatchBlock) {
  PickListInput in = baseInput();
  auto lines = linesOf(in);
  const int title = indexOf(lines, "  #   Lcn#  (#Rej)   Flags");
  // At least 1, not 0, because the line above the title is read next.
  ASSERT_GE(title, 1);
  EXPECT_EQ(lines[static_cast<std::size_t>(title - 1)], std::string(61, '-'));
  const std::vector<std::string> block = {" ", "   " + std::string(30, '-'), "   NO MATCH FOUND!",
                                          "   " + std::string(30, '-'), " "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + title + 1, lines.begin() + title + 6), block);
  // Two spaces here, one in the lines of the block: the comparisons are exact, so the two kinds of
  // blank line must not be swapped.
  EXPECT_EQ(lines[static_cast<std::size_t>(title + 6)], "  ");  // the advice block follows
  auto page = printed(in);
  PrintedPiece p = pieceOf(page, "   NO MATCH FOUND!");
  EXPECT_EQ(p.size, 13);
  EXPECT_FALSE(p.bold);
}

TEST(PickListPage, OrderByTenthsThenFoundOrderUpToThePrintCount) {
  PickListInput in = baseInput();
  // Closeness 0.0 comes first, then the two at 0.5 in the order found, then 1.0 and 2.0. A count
  // of 3 therefore gives bags 5, 2 and 3.
  in.matches = {match(1, 1.0), match(2, 0.5), match(3, 0.5), match(4, 2.0), match(5, 0.0)};
  in.printNr = "3";
  EXPECT_EQ(printedBags(in), (std::vector<std::int32_t>{5, 2, 3}));
  in.printNr = "10";
  EXPECT_EQ(printedBags(in), (std::vector<std::int32_t>{5, 2, 3, 1, 4}));
  // A count that is zero, negative, empty or not a number still prints the single best match.
  for (const char* nr : {"0", "", "-5", "x"}) {
    in.printNr = nr;
    EXPECT_EQ(printedBags(in), (std::vector<std::int32_t>{5})) << "'" << nr << "'";
  }

  // Within a tenth, found order; 2.35 is in the next tenth.
  in.printNr = "10";
  // 2.34 and 2.3 share the tenth 2.3, so bag 2 stays ahead of bag 3 although bag 3 is closer. 2.35
  // rounds up to 2.4 and goes last, even though it was found first.
  in.matches = {match(1, 2.35), match(2, 2.34), match(3, 2.3)};
  EXPECT_EQ(printedBags(in), (std::vector<std::int32_t>{2, 3, 1}));

  // Pairs 50 and more off are left out.
  in.matches = {match(1, 50.1), match(2, 49.9), match(3, 50.04)};
  // 50.04 is still printed while 50.1 is not, so the limit lets through what rounds to 50.0. Bag 3
  // comes after bag 2 because 49.9 is the smaller tenth.
  EXPECT_EQ(printedBags(in), (std::vector<std::int32_t>{2, 3}));
}

// Matches that are all beyond the printed closeness leave nothing to fetch:
// the sheet says "NO MATCH FOUND!" as it does for an empty found list,
// rather than printing an empty listing.
TEST(PickListPage, MatchesOnlyBeyondThePrintedClosenessPrintTheNoMatchBlock) {
  PickListInput in = baseInput();
  in.matches = {match(1, 50.1), match(2, 80)};
  // Checks the order on its own before the page, so a failure tells whether the cut-off or the
  // composing went wrong.
  EXPECT_TRUE(printedBags(in).empty());
  auto lines = linesOf(in);
  const int title = indexOf(lines, "  #   Lcn#  (#Rej)   Flags");
  ASSERT_GE(title, 0);
  const std::vector<std::string> block = {" ", "   " + std::string(30, '-'), "   NO MATCH FOUND!",
                                          "   " + std::string(30, '-'), " ", "  "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + title + 1, lines.begin() + title + 7), block);
}

TEST(PickListPage, ClosenessText) {
  struct Case {
    double closeness;
    const char* text;
  } cases[] = {{0, "0.0"}, {0.5, "0.5"}, {3, "3.0"}, {2.25, "2.25"}, {2.5, "2.5"}, {12.5, "12.5"}};
  // At least one decimal is shown and a second one when the value needs it: 3 becomes 3.0, 2.5
  // stays as it is and 2.25 keeps both digits. The text is not rounded to the tenth used for
  // sorting.
  for (const Case& c : cases) EXPECT_EQ(pickListCloseness(c.closeness), c.text) << c.closeness;
}

TEST(PickListPage, EntryLines) {
  PickListInput in = baseInput();
  // With the glasses' prescriptions off, each entry takes one line, so the three entries sit at
  // title + 1, + 2 and + 3.
  in.printGlassesPrescriptions = false;
  PickListMatch female = match(123, 2.5);
  female.gender = 1;
  female.bifocal = true;
  PickListMatch male = match(7, 0.5);
  male.gender = 2;
  male.progressive = true;
  // Both lens flags are set on this pair, and the expected line shows P, so progressive takes
  // precedence over bifocal.
  male.bifocal = true;
  male.rejects = 2;
  PickListMatch other = match(32000, 1.0);
  // Genders 1 and 2 print as F and M; a value outside them, such as 9, prints as E.
  other.gender = 9;
  other.rejects = 12;
  in.matches = {female, male, other};
  auto lines = linesOf(in);
  const int title = indexOf(lines, "  #   Lcn#  (#Rej)   Flags");
  ASSERT_GE(title, 0);
  // The entries come out by closeness, not in the order they were put in: 0.5, 1.0, 2.5. Bags are
  // padded to four digits, so 7 becomes 0007, and 32000 keeps its five. The reject count
  // disappears when there are none, with spaces holding its place.
  EXPECT_EQ(lines[static_cast<std::size_t>(title + 1)], "0.5  0007    (2)" + std::string(8, ' ') + "M-P ");
  EXPECT_EQ(lines[static_cast<std::size_t>(title + 2)], "1.0  32000    (12)        E  ");
  EXPECT_EQ(lines[static_cast<std::size_t>(title + 3)], "2.5  0123" + std::string(16, ' ') + "F-B ");
  auto page = printed(in);
  PrintedPiece p = pieceOf(page, lines[static_cast<std::size_t>(title + 1)]);
  EXPECT_EQ(p.font, "MS Sans Serif");
  EXPECT_EQ(p.size, 13);
  EXPECT_FALSE(p.bold);
}

TEST(PickListPage, GlassesPrescriptionLines) {
  PickListInput in = baseInput();
  PickListMatch m = match(12, 1.0);
  // EQ is the sphere plus half the cylinder: -1.5 and -0.5 give -1.75. The left eye shows the
  // padding, with a space in front of the positive sphere and axis 5 printed as 05.
  m.right = {.sphere = -1.5, .cylinder = -0.5, .add = 0, .axis = 90};
  m.left = {.sphere = 2.25, .cylinder = 0, .add = 1.75, .axis = 5};
  in.matches = {m};
  auto page = printed(in);
  // The eye labels on these lines are spelled with a digit zero, unlike the letter O in the
  // prescription block. A search for R(OD) will not find them.
  const std::string right = "     R(0D): -1.50/-0.50/90 Add:0.00 EQ:-1.75";
  const std::string left = "     L(0S):  2.25/0.00/05 Add:1.75 EQ:2.25";
  PrintedPiece p = pieceOf(page, right);
  EXPECT_EQ(p.font, "Small Fonts");
  EXPECT_EQ(p.size, 7);
  EXPECT_TRUE(p.bold);
  auto lines = linesOf(in);
  const int r = indexOf(lines, right);
  EXPECT_EQ(lines[static_cast<std::size_t>(r - 1)].substr(0, 9), "1.0  0012");
  EXPECT_EQ(lines[static_cast<std::size_t>(r + 1)], left);

  // The flag is on the patient's eye, not on the pair. The glasses still have right-eye values,
  // but the line says Blind, and the left line is unchanged.
  in.right.blind = true;
  lines = linesOf(in);
  EXPECT_TRUE(contains(lines, std::string(14, ' ') + "R(0D):  ----- Blind -----"));
  EXPECT_TRUE(contains(lines, left));
  in.left.blind = true;
  EXPECT_TRUE(contains(linesOf(in), std::string(14, ' ') + "L(0S):  ----- Blind -----"));
}

// ---------------------------------------------------------------- advice and footer

TEST(PickListPage, AdviceLinesOneToTenWithoutEmptyOnes) {
  PickListInput in = baseInput();
  // Slots 1 to 10 are printed. Slots 0 and 11 are filled to show that both neighbours of that
  // range stay off the page, and slot 2 stays empty to show that no gap is left between the first
  // and third texts.
  in.advice[0] = "never";
  in.advice[1] = "first";
  in.advice[3] = "third";
  in.advice[10] = "tenth";
  in.advice[11] = "eleventh";
  auto lines = linesOf(in);
  const int heading = indexOf(lines, "-------- Dalvy Says --------");
  ASSERT_GE(heading, 1);
  EXPECT_EQ(lines[static_cast<std::size_t>(heading - 1)], "  ");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + heading + 1, lines.begin() + heading + 4),
            (std::vector<std::string>{"first", "third", "tenth"}));
  EXPECT_EQ(lines[static_cast<std::size_t>(heading + 4)], "--- Dr Dalvy Orvane, OD. ---");
  EXPECT_FALSE(contains(lines, "never"));
  EXPECT_FALSE(contains(lines, "eleventh"));
  auto page = printed(in);
  PrintedPiece p = pieceOf(page, "third");
  EXPECT_EQ(p.font, "MS Serif");
  EXPECT_EQ(p.size, 7);
  EXPECT_FALSE(p.bold);

  // No advice: the heading alone.
  lines = linesOf(baseInput());
  // With no advice the closing line follows the heading directly, with no blank line in between.
  EXPECT_EQ(lines[static_cast<std::size_t>(indexOf(lines, "-------- Dalvy Says --------") + 1)],
            "--- Dr Dalvy Orvane, OD. ---");
}

TEST(PickListPage, FooterEndsThePageAndTheDocument) {
  PickListInput in = baseInput();
  in.major = 4;
  in.minor = 12;
  in.revision = 0;
  // EndPage and EndDoc must be the last two steps, in that order, with no text after them that
  // could open another sheet.
  std::vector<PrintStep> steps = composePickList(in);
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[steps.size() - 2].kind, PrintStep::Kind::EndPage);
  EXPECT_EQ(steps.back().kind, PrintStep::Kind::EndDoc);
  auto lines = linesOf(in);
  const std::vector<std::string> footer = {"--- Dr Dalvy Orvane, OD. ---", "-------- Riverside -------", " ",
                                           " " + std::string(34, '-'), " Program Version: 4.12.0",
                                           " " + std::string(34, '-'), " ", " "};
  // Counted from the end, since the length of the rest of the page varies. The revision of 0 is
  // still written out, giving 4.12.0.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 8, lines.end()), footer);
  auto page = printed(in);
  ASSERT_EQ(page.documents.size(), 1u);
  EXPECT_EQ(page.documents[0].pages.size(), 1u);  // no blank sheet after the footer
  EXPECT_EQ(pieceOf(page, " Program Version: 4.12.0").size, 8);
  EXPECT_TRUE(pieceOf(page, " Program Version: 4.12.0").bold);
}

// ---------------------------------------------------------------- playing the steps

// A printer whose operations fail on request.
struct FailingPrinter : test::RecordingPrinter {
  bool failAll = false;
  std::string failLine;
  void print(const std::string& text, bool endLine) override {
    // The throw comes before the base class records anything, so a failed line leaves no trace in
    // the document. The text must equal failLine completely.
    if (failAll || text == failLine) throw std::runtime_error("printer");
    RecordingPrinter::print(text, endLine);
  }
  void setFontSize(double points) override {
    if (failAll) throw std::runtime_error("printer");
    RecordingPrinter::setFontSize(points);
  }
  void endDoc() override {
    if (failAll) throw std::runtime_error("printer");
    RecordingPrinter::endDoc();
  }
};

TEST(PickListPrinting, AFailedOperationIsSkippedAndPrintingGoesOn) {
  PickListInput in = baseInput();
  FailingPrinter printer;
  printer.failLine = "EYE   SPH  CYL AXIS ADD  SE";
  playPrintSteps(printer, composePickList(in), 0, nullptr, false);
  ASSERT_EQ(printer.documents.size(), 1u);
  std::vector<std::string> got;
  for (const PrintedLine& l : printer.documents[0].pages[0]) got.push_back(l.text());
  std::vector<std::string> want = linesOf(in);
  // The header is the one line allowed to be missing; everything before and after it must have
  // come out in order.
  want.erase(want.begin() + indexOf(want, printer.failLine));
  EXPECT_EQ(got, want);

  FailingPrinter none;
  none.failAll = true;
  // Here printing text, setting the size and ending the document all throw. None of it may reach
  // the caller, and no finished document may be recorded.
  EXPECT_NO_THROW(playPrintSteps(none, composePickList(in), 0, nullptr, false));
  EXPECT_TRUE(none.documents.empty());
}

// ---------------------------------------------------------------- the station

class PickListStation : public ::testing::Test, public test::TestStation {
 protected:
  PickListStation() {
    skipStartup();
    // The clock is pinned because the sheet prints the date and time to the second. A moving clock
    // would change the golden pages on each run.
    p.headlessClock().set(DateTime{2026, 12, 17, 14, 5, 9});
  }
};

// ---------------------------------------------------------------- golden pages

class PickListGolden : public PickListStation {
 protected:
  // A patient with both eyes entered and a found list of three matches, of
  // which two print; their pairs sit at record positions 5, 9 and 2.
  void patient() {
    // The two eyes cover different forms of input: the right has plain values and an X.XX add, the
    // left a plus sign, a zero cylinder, an XXX axis and a real add.
    main.AutoRefractorType = "NIKON RETINOMAX2";
    main.Txt_PersonNumber.setText("1042");
    main.Txt_Age.setText("45");
    main.Txt_Sphere_Right.setText("-1.25");
    main.Txt_Cylinder_Right.setText("-0.50");
    main.Txt_Axis_Right.setText("90");
    main.Txt_RightAdd.setText("X.XX");
    main.Txt_Sphere_Left.setText("+2.00");
    main.Txt_Cylinder_Left.setText("0.00");
    main.Txt_Axis_Left.setText("XXX");
    main.Txt_LeftAdd.setText("2.25");
    main.Chk_PlusBifocals.setValue(0);
    main.Chk_NOEquiv.setValue(1);
    // Fewer than the three matches in threeMatches(), so the goldens also cover the cut at the
    // print count.
    main.Txt_PrintNr.setText("2");
    // Empties the found list, so patient() has to run before found() or threeMatches(). A test
    // that calls neither prints the no-match page.
    main.FoundListCount = 0;
    main.RecommendationLines.fill("");
    main.RecommendationLines[1] = "Good match for both eyes.";
    main.RecommendationLines[3] = "Try the bifocal pairs first.";
    // A fixed version keeps the goldens from changing whenever the program's own version does.
    p.headless().app().major = 2;
    p.headless().app().minor = 3;
    p.headless().app().revision = 14;
    main.PickListTown = "Riverside";
  }
  // One row of the found list. record is the position of the pair in the inventory arrays and has
  // nothing to do with the bag number printed on the sheet.
  struct Found {
    std::int32_t bag;
    double closeness;
    std::int32_t gender;
    bool bifocal, progressive;
    std::int32_t record;
  };
  void found(const std::vector<Found>& list) {
    main.FoundListCount = static_cast<std::int16_t>(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Found& f = list[i];
      // The found arrays are filled from slot 1, so the first row goes to slot 1 and the last to
      // slot FoundListCount.
      const std::size_t j = i + 1;
      main.FoundInventoryNr[j] = f.bag;
      main.FoundCloseness[j] = f.closeness;
      main.FoundGender[j] = f.gender;
      main.FoundBifocal[j] = f.bifocal;
      main.FoundProgressive[j] = f.progressive;
      main.FoundRecord[j] = f.record;
    }
  }
  void threeMatches() {
    // Bags 123 and 7 tie at 0.5 and print in found order; bag 88 at 1.5 falls beyond the print
    // count of 2. That is why the inventory is filled for records 9 and 2 but not for 5.
    found({{88, 1.5, 0, false, false, 5}, {123, 0.5, 1, true, false, 9}, {7, 0.5, 2, false, true, 2}});
    main.InventorySphereRight[9] = -1.5;
    main.InventoryCylinderRight[9] = -0.5;
    main.InventoryAxisRight[9] = 90;
    main.InventorySphereLeft[9] = 2;
    main.InventoryAddLeft[9] = 2.5;
    main.InventoryAddRight[9] = 2.5;
    // Rejects are read by record like the lens values, so this count belongs to bag 7, whose row
    // names record 2.
    main.InventoryRejects[2] = 2;
    main.InventorySphereRight[2] = -1.25;
    main.InventoryCylinderRight[2] = -0.75;
    main.InventoryAxisRight[2] = 85;
    main.InventorySphereLeft[2] = 1.75;
    main.InventoryCylinderLeft[2] = -0.25;
    main.InventoryAxisLeft[2] = 170;
  }
  // Prints and compares the printer's transcript, fonts included, with the
  // golden file; a missing golden file leaves the page beside it as .actual.
  void expectGolden(const std::string& name) {
    // Goes through the real button, so reading the station's controls is covered as well as
    // composing the page.
    main.Cmd_PrintList.userClick();
    test::expectGolden(p.recordingPrinter().transcript(true), "output", name);
    // A printout that went through must not leave a message for the operator.
    EXPECT_TRUE(p.messageBoxes().empty());
  }
};

TEST_F(PickListGolden, WithMatches) {
  patient();
  threeMatches();
  expectGolden("pick_list_basic.txt");
}

TEST_F(PickListGolden, WithNoMatch) {
  patient();
  expectGolden("pick_list_no_match.txt");
}

TEST_F(PickListGolden, WithMatchesOnlyBeyondThePrintedCloseness) {
  patient();
  // The list is not empty, but both pairs are too far off to print. This takes the station down
  // the same path as an empty list.
  found({{88, 50.1, 0, false, false, 5}, {123, 62.5, 1, true, false, 9}});
  expectGolden("pick_list_beyond_closeness.txt");
}

TEST_F(PickListGolden, InSpanish) {
  patient();
  threeMatches();
  // The data is that of the basic page, so the two goldens differ by language alone.
  main.LanguageNumber = 2;
  expectGolden("pick_list_spanish.txt");
}

// The left eye marked blind: the search matched the right eye alone.
TEST_F(PickListGolden, ForAOneEyeSearch) {
  main.Chk_BlindLeft.setValue(1);  // runs a search of its own, so first
  patient();
  threeMatches();
  expectGolden("pick_list_one_eye.txt");
}

TEST_F(PickListGolden, WithTheWizardNote) {
  patient();
  threeMatches();
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  // These readings differ from the ones typed in patient(), -1.75 and +2.25 against spheres of
  // -1.25 and +2.00, so mixing up captured and entered values would show in the golden.
  capture.Txt_AutoSphere(1).setText("-1.75");
  capture.Txt_AutoCylinder(1).setText("-0.75");
  capture.Txt_AutoAxis(1).setText(" 92 ");
  capture.Txt_AutoSphere(0).setText("+2.25");
  capture.Txt_AutoCylinder(0).setText("");
  capture.Txt_AutoAxis(0).setText("0");
  st.Frm_Advisor.WizardRightDone = true;
  expectGolden("pick_list_wizard.txt");
}

TEST_F(PickListStation, PrescriptionBoxStartsCheckedAndFollowsIntoTheOptions) {
  Frm_ProgramOptions& po = st.Frm_ProgramOptions;
  EXPECT_EQ(main.Chk_Prescription.value(), 1);
  main.Chk_Prescription.userClick();
  // The options form has its own copy of the box. Two clicks check that it follows in both
  // directions.
  EXPECT_EQ(po.Chk_PrintPrescription.value(), 0);
  main.Chk_Prescription.userClick();
  EXPECT_EQ(po.Chk_PrintPrescription.value(), 1);

  main.Chk_Prescription.setValue(0);
  main.Cmd_PrintList.userClick();
  // Asserted so that the loop below looks at a real page; without a document the index would be
  // out of range.
  ASSERT_EQ(p.recordingPrinter().documents.size(), 1u);
  for (const PrintedLine& l : p.recordingPrinter().documents[0].pages[0]) EXPECT_NE(l.text().substr(0, 3), "EYE");
}

// The sheet is one snapshot taken at the press: what changes while the
// patient line is printed (the next patient's reading arriving, another
// preset, a new search) belongs to the next sheet.
TEST_F(PickListStation, PrintsTheStationAsItStoodWhenPrintWasPressed) {
  main.Txt_PersonNumber.setText("5");
  main.Txt_Sphere_Right.setText("-1.00");
  // The button colours carry the preset choice: yellow is chosen, cyan is not. With these two the
  // sheet must say "Matched Exactly."
  main.Cmd_2Exact_Match.setBackColor(kYellow);
  main.Cmd_Default.setBackColor(kCyan);
  main.FoundListCount = 0;
  // Something arrives while the patient line is printed.
  p.headless().schedule(p.headless().now(), [this] {
    // Touches each source the sheet reads: a patient field, a lens field, the preset colours and
    // the found list. A composer that read any of these late would print a mixture of two
    // patients.
    main.Txt_PersonNumber.setText("6");
    main.Txt_Sphere_Right.setText("-3.00");
    main.Cmd_2Exact_Match.setBackColor(kCyan);
    main.Cmd_Default.setBackColor(kYellow);
    main.FoundListCount = 1;
    main.FoundInventoryNr[1] = 44;
    main.FoundCloseness[1] = 0.5;
  });
  main.Cmd_PrintList.userClick();
  const std::string t = p.recordingPrinter().transcript();
  // No age was entered, so this is the form with seven leading spaces. The line break in the
  // search text keeps a longer number starting with 5 from matching.
  EXPECT_NE(t.find("       Patient #: 5\n"), std::string::npos) << t;
  EXPECT_NE(t.find("R(OD):-1.00"), std::string::npos) << t;
  EXPECT_EQ(t.find("R(OD):-3.00"), std::string::npos) << t;
  EXPECT_NE(t.find("Matched Exactly.\n"), std::string::npos) << t;
  EXPECT_NE(t.find("   NO MATCH FOUND!\n"), std::string::npos) << t;
  // Bag 44 would print padded as 0044, so this catches the late match even if the no-match text
  // were printed too.
  EXPECT_EQ(t.find("0044"), std::string::npos) << t;
}

TEST_F(PickListStation, APressDuringPrintingPrintsItsOwnDocumentAfterwards) {
  main.Txt_PersonNumber.setText("5");
  int presses = 0;
  p.headless().schedule(p.headless().now(), [&] {
    // Counted so that the test cannot pass without the inner press having run, and run once.
    ++presses;
    main.Cmd_PrintList.userClick();
  });
  main.Cmd_PrintList.userClick();
  EXPECT_EQ(presses, 1);
  const auto& docs = p.recordingPrinter().documents;
  // The second press must not be lost or mixed into the first sheet. It waits and gives a document
  // of its own, and since nothing changed in between, both carry the same text.
  ASSERT_EQ(docs.size(), 2u);
  ASSERT_EQ(docs[0].pages.size(), 1u);
  ASSERT_EQ(docs[1].pages.size(), 1u);
  ASSERT_EQ(docs[0].pages[0].size(), docs[1].pages[0].size());
  for (std::size_t i = 0; i < docs[0].pages[0].size(); ++i)
    EXPECT_EQ(docs[0].pages[0][i].text(), docs[1].pages[0][i].text());
  // The flag must be down again once both documents are finished, or the station would still count
  // as printing.
  EXPECT_FALSE(main.PrintListBusy);
}

}  // namespace
}  // namespace lv

/*
 * Holds the numbered texts in English and Spanish and, beside them, the layout changes that go
 * with some of them. Text and layout share the same string number and language number but are
 * fetched separately: for number 156 in Spanish, stringTableText gives the words and
 * layoutAdjustmentsFor gives ten control changes. Nothing here touches a window; applying the
 * changes is left to the caller. The tables stay constant for the whole run, and a number or
 * language they do not know gives an empty result, not an error.
 */
#include "startup/string_table.h"

#include <iterator>

namespace lv {

namespace {

// The rows come from an included list, and the lookup goes by position: string number n is
// kEntries[n - 1]. A row inserted in the middle renumbers the texts after it, and the layout rows
// below, which go by number, would then belong to the wrong texts.
const StringEntry kEntries[] = {
#include "startup/string_table_data.inc"
};
// Checks the count alone. A row added or dropped without changing kStringTableSize stops the
// build, but two rows that changed places pass unnoticed.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == kStringTableSize,
              "the string table holds one row per number");

// Other names for the header's language numbers, used in the layout rows. The lookups compare with
// the header's own names, so the two sets must stay equal.
constexpr int kEnglish = kLanguageEnglish;
constexpr int kSpanish = kLanguageSpanish;
// Values for the alignment member. Only entry 193 uses them: its label is left-justified in
// English and right-justified in Spanish.
constexpr int kLeftJustify = 0;
constexpr int kRightJustify = 1;
// Window names for the layout rows. A control's name is not enough by itself: both windows have a
// Lbl_LeftReadingPower, moved by entry 30 in the wizard and by entry 156 in the main window. The
// wizard's name is spelled as Frm_Advisor passes it to its Form base.
const char* const kMain = "Frm_Sightbin";
const char* const kWizard = "Frm_Advisor";

}  // namespace

// Gives the whole table as a vector. The copy from the array is made at the first call and kept,
// so the reference stays valid for later use. The index is again the string number less one:
// number 30 is at index 29.
const std::vector<StringEntry>& stringTableEntries() {
  static const std::vector<StringEntry> entries(std::begin(kEntries), std::end(kEntries));
  return entries;
}

// The language comes first and the string number second. Both are plain ints, so a call with the
// two swapped still compiles.
std::string stringTableText(int Number, int StringNumber) {
  // String numbers start at 1, so 0 is refused along with negative numbers and those above
  // kStringTableSize. The test has to come before the array access, where 0 would read index -1.
  if (StringNumber < 1 || StringNumber > kStringTableSize) return {};
  const StringEntry& entry = kEntries[StringNumber - 1];
  if (Number == kLanguageEnglish) return entry.english;
  if (Number == kLanguageSpanish) return entry.spanish;
  // There is no fallback to English here. An unknown language gives the same empty string as an
  // unknown string number, so the caller cannot tell the two apart.
  return {};
}

// Each Spanish row has an English row for the same entry and control that sets the same members,
// so applying the English rows puts back what the Spanish ones changed: entry 151 gives
// Lbl_LeftCover top 800 and font size 16 in Spanish, 700 and 24 in English. Keep such pairs when
// adding rows. Entries 53 and 142 set the same two boxes to the same widths, so change them
// together. Members must be named in the order the type declares them; those left out take its
// defaults.
const std::vector<LayoutAdjustment>& layoutAdjustments() {
  // Per entry: the English rows, then the Spanish rows, each in the order they
  // are applied. Where one step names two controls (both reading-power labels,
  // both Case 4 boxes, a pair of steppers) the two rows follow each other.
  static const std::vector<LayoutAdjustment> adjustments = {
{.number = 30, .language = kEnglish, .window = kWizard, .control = "Lbl_LeftReadingPower", .left = 3355},
    {.number = 30, .language = kEnglish, .window = kWizard, .control = "Lbl_RightReadingPower", .left = 3355},
    {.number = 30, .language = kSpanish, .window = kWizard, .control = "Lbl_LeftReadingPower", .left = 3540},
    {.number = 30, .language = kSpanish, .window = kWizard, .control = "Lbl_RightReadingPower", .left = 3540},
    {.number = 32, .language = kEnglish, .window = kWizard, .control = "Lbl_Try_BiFocals", .left = 600},
    {.number = 32, .language = kEnglish, .window = kWizard, .control = "Label1", .left = 600},
    {.number = 32, .language = kEnglish, .window = kWizard, .control = "Label2", .left = 3720},
    {.number = 32, .language = kEnglish, .window = kWizard, .control = "Label3", .left = 3720},
    {.number = 32, .language = kSpanish, .window = kWizard, .control = "Lbl_Try_BiFocals", .left = 400},
    {.number = 32, .language = kSpanish, .window = kWizard, .control = "Label1", .left = 400},
    {.number = 32, .language = kSpanish, .window = kWizard, .control = "Label2", .left = 3980},
    {.number = 32, .language = kSpanish, .window = kWizard, .control = "Label3", .left = 3980},
    {.number = 53, .language = kEnglish, .window = kWizard, .control = "Chk_Case4_Left", .width = 4095},
    {.number = 53, .language = kEnglish, .window = kWizard, .control = "Chk_Case4_Right", .width = 4095},
    {.number = 53, .language = kSpanish, .window = kWizard, .control = "Chk_Case4_Left", .width = 5655},
    {.number = 53, .language = kSpanish, .window = kWizard, .control = "Chk_Case4_Right", .width = 5655},
    {.number = 142, .language = kEnglish, .window = kWizard, .control = "Chk_Case4_Left", .width = 4095},
    {.number = 142, .language = kEnglish, .window = kWizard, .control = "Chk_Case4_Right", .width = 4095},
    {.number = 142, .language = kSpanish, .window = kWizard, .control = "Chk_Case4_Left", .width = 5655},
    {.number = 142, .language = kSpanish, .window = kWizard, .control = "Chk_Case4_Right", .width = 5655},
    {.number = 151, .language = kEnglish, .window = kMain, .control = "Lbl_LeftCover", .top = 700, .fontSize = 24},
    {.number = 151, .language = kSpanish, .window = kMain, .control = "Lbl_LeftCover", .top = 800, .fontSize = 16},
    {.number = 152, .language = kEnglish, .window = kMain, .control = "Lbl_RightCover", .top = 700, .fontSize = 24},
    {.number = 152, .language = kSpanish, .window = kMain, .control = "Lbl_RightCover", .top = 800, .fontSize = 16},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Lbl_LeftReadingPower", .left = 120},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Lbl_RightReadingPower", .left = 2760},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_AddLeftUp", .top = 2080},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_AddRightUp", .top = 2080},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_AddLeftDown", .top = 2320},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_AddRightDown", .top = 2320},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_SphereLeftUp", .top = 1600},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_SphereRightUp", .top = 1600},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_SphereLeftDown", .top = 1840},
    {.number = 156, .language = kEnglish, .window = kMain, .control = "Cmd_SphereRightDown", .top = 1840},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Lbl_LeftReadingPower", .left = 20},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Lbl_RightReadingPower", .left = 2700},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_AddLeftUp", .top = 2180},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_AddRightUp", .top = 2180},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_AddLeftDown", .top = 2420},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_AddRightDown", .top = 2420},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_SphereLeftUp", .top = 1500},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_SphereRightUp", .top = 1500},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_SphereLeftDown", .top = 1740},
    {.number = 156, .language = kSpanish, .window = kMain, .control = "Cmd_SphereRightDown", .top = 1740},
    {.number = 162, .language = kEnglish, .window = kMain, .control = "Opt_DoNotCare", .width = 1455},
    {.number = 162, .language = kSpanish, .window = kMain, .control = "Opt_DoNotCare", .width = 1050},
    // The Spanish gender captions are laid out so none runs under the next and
    // each ends clear of the next option's circle.
    {.number = 163, .language = kEnglish, .window = kMain, .control = "Opt_EitherMaleFemale", .left = 1320, .width = 1200},
    {.number = 163, .language = kSpanish, .window = kMain, .control = "Opt_EitherMaleFemale", .left = 1140, .width = 1320},
    {.number = 164, .language = kEnglish, .window = kMain, .control = "Opt_Male", .left = 2580, .width = 975},
    {.number = 164, .language = kSpanish, .window = kMain, .control = "Opt_Male", .left = 2520, .width = 975},
    {.number = 165, .language = kEnglish, .window = kMain, .control = "Opt_Female", .left = 3495, .width = 975},
    {.number = 165, .language = kSpanish, .window = kMain, .control = "Opt_Female", .left = 3555, .width = 1035},
    {.number = 166, .language = kEnglish, .window = kMain, .control = "Opt_Child", .left = 4455, .width = 750},
    {.number = 166, .language = kSpanish, .window = kMain, .control = "Opt_Child", .left = 4590, .width = 725},
    {.number = 168, .language = kEnglish, .window = kMain, .control = "Opt_LensDoNotCare", .top = 240, .width = 1100},
    // The Spanish lens-type captions are laid out so each shows whole.
    {.number = 168, .language = kSpanish, .window = kMain, .control = "Opt_LensDoNotCare", .top = 290, .width = 1050},
    {.number = 169, .language = kEnglish, .window = kMain, .control = "Opt_LensBiFocal", .left = 1120, .top = 240, .width = 1250, .height = 255},
    {.number = 169, .language = kSpanish, .window = kMain, .control = "Opt_LensBiFocal", .left = 1125, .top = 280, .width = 1185, .height = 280},
    {.number = 170, .language = kEnglish, .window = kMain, .control = "Opt_Progressive", .top = 240},
    {.number = 170, .language = kSpanish, .window = kMain, .control = "Opt_Progressive", .top = 280},
    {.number = 171, .language = kEnglish, .window = kMain, .control = "Opt_Readers", .left = 3455, .top = 240, .width = 955, .height = 255},
    {.number = 171, .language = kSpanish, .window = kMain, .control = "Opt_Readers", .left = 3300, .top = 280, .width = 960, .height = 300},
    {.number = 172, .language = kEnglish, .window = kMain, .control = "Opt_LensSingle", .top = 270},
    {.number = 172, .language = kSpanish, .window = kMain, .control = "Opt_LensSingle", .top = 330},
    {.number = 177, .language = kEnglish, .window = kMain, .control = "Lbl_Used", .fontSize = 12},
    {.number = 177, .language = kSpanish, .window = kMain, .control = "Lbl_Used", .fontSize = 10},
    {.number = 178, .language = kEnglish, .window = kMain, .control = "Lbl_Age", .fontSize = 12},
    {.number = 178, .language = kSpanish, .window = kMain, .control = "Lbl_Age", .fontSize = 10},
    {.number = 182, .language = kEnglish, .window = kMain, .control = "Lbl_AutoRefresh", .fontSize = 10},
    {.number = 182, .language = kSpanish, .window = kMain, .control = "Lbl_AutoRefresh", .fontSize = 7},
    {.number = 193, .language = kEnglish, .window = kMain, .control = "Lbl_NrToPrint", .top = 325, .height = 300, .alignment = kLeftJustify},
    {.number = 193, .language = kSpanish, .window = kMain, .control = "Lbl_NrToPrint", .top = 240, .height = 420, .alignment = kRightJustify},
    {.number = 213, .language = kEnglish, .window = kMain, .control = "Cmd_LeftResetCutBack", .width = 1620},
    {.number = 213, .language = kSpanish, .window = kMain, .control = "Cmd_LeftResetCutBack", .width = 1820},
  };
  return adjustments;
}

// Collects the rows of one text in one language by walking the whole list, which keeps them in the
// order they are to be applied. Number 30 in Spanish gives two rows, both with left 3540. A string
// number without rows, such as 31, gives an empty vector, and so does one outside the string
// table, since it matches nothing.
std::vector<LayoutAdjustment> layoutAdjustmentsFor(int Number, int StringNumber) {
  std::vector<LayoutAdjustment> found;
  // Each row carries one of these two languages, so any other number could match nothing;
  // returning here spares the walk.
  if (Number != kLanguageEnglish && Number != kLanguageSpanish) return found;
  for (const LayoutAdjustment& adjustment : layoutAdjustments()) {
    // Both numbers have to match. By string number alone, entry 30 would bring its English rows
    // with left 3355 and then its Spanish rows with 3540, and applying them in turn would leave
    // the Spanish position in either language.
    if (adjustment.number == StringNumber && adjustment.language == Number) {
      // The row is copied, so the caller may keep or change its result without touching the shared
      // list.
      found.push_back(adjustment);
    }
  }
  return found;
}

}  // namespace lv

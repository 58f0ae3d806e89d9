// The pick list: composing the page and printing it.
#include "output/pick_list.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "autorefractor/model_table.h"
#include "platform/printer.h"
#include "runtime/colors.h"
#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// The string-table entries the page prints.
constexpr int kFirstString = 398;
// Inclusive: readPickListInput fetches the texts 398 through 428 into the map. A page text
// numbered outside that range would not be found there and would print as nothing, without an
// error.
constexpr int kLastString = 428;

// The largest number of blank note lines printed: a count typed with a few
// zeros too many must not tie the printer (and the window, which waits for
// the page) up for hours.
constexpr double kMaxNoteLines = 200;

// The listing stops at this tenth of closeness: pairs further off are not
// worth fetching.
constexpr int kMaxCloseness = 500;
// The printer's orientations.
constexpr double kPortrait = 1;

// The count must not be negative: the cast would turn it into an enormous length.
std::string hyphens(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// A power in two decimals, with a blank in front of a one-digit positive
// value so the columns of the prescription block line up.
std::string powerField(double v) {
  std::string s = formatNumber(v, "0.00");
  // 1.25 has four characters and becomes " 1.25"; -1.25 and 12.50 already have five and stay as
  // they are.
  return charLength(s) == 4 ? " " + s : s;
}

// Turns the input into a list of print steps without touching a printer or a window. Each section
// appends its steps in page order. Font, size and weight are steps too and hold until the next
// change, so a section may print in the type the one before it left. The input is held by
// reference and must outlive the page.
class Page {
 public:
  explicit Page(const PickListInput& in) : in_(in) {}

  // A number that is not in the map gives an empty text, so the line around it still prints.
  std::string s(int n) const {
    auto it = in_.strings.find(n);
    return it == in_.strings.end() ? std::string() : it->second;
  }
  void font(const std::string& name) { steps_.push_back({PrintStep::Kind::FontName, name, 0, false}); }
  void size(double points) { steps_.push_back({PrintStep::Kind::FontSize, "", points, false}); }
  void bold(bool on) { steps_.push_back({PrintStep::Kind::Bold, "", 0, on}); }
  void line(const std::string& text) { steps_.push_back({PrintStep::Kind::Line, text, 0, false}); }
  // For the kinds that carry no value of their own: Yield, EndPage and EndDoc.
  void step(PrintStep::Kind kind) { steps_.push_back({kind, "", 0, false}); }

  // The order of the calls is the order on paper, and moving one can change its type: addPower and
  // the first cut-back line set no font and rely on what rules left. The steps are moved out at
  // the end, so a Page composes once.
  std::vector<PrintStep> compose() {
    // Portrait whatever the document before it used (the rules print landscape).
    steps_.push_back(PrintStep{PrintStep::Kind::Orientation, "", kPortrait, false});
    header();
    prescription();
    notes();
    settings();
    rules();
    addPower();
    cutBack();
    columnTitle();
    matches();
    advice();
    footer();
    return std::move(steps_);
  }

 private:
  const PickListInput& in_;
  std::vector<PrintStep> steps_;

  void header() {
    bold(true);
    font("MS Sans Serif");
    // An age that is empty or reads as 0 is left off, and the person number then stands alone in
    // larger type.
    if (val(in_.age) == 0) {
      size(14);
      line("       " + s(398) + in_.personNumber);
    } else {
      size(12);
      line(s(398) + in_.personNumber + s(399) + in_.age);
    }
    // The point where playPrintSteps lets events run. The patient line is out by then, and the
    // steps after this one are already composed, so those events cannot alter them.
    step(PrintStep::Kind::Yield);

    const DateTime& t = in_.now;
    auto two = [](int v) { return formatNumber(v, "00"); };
    size(8);
    line(s(400) + two(t.month) + "-" + two(t.day) + "-" + formatNumber(t.year, "0000") + "  Time: " + two(t.hour) +
         ":" + two(t.minute) + ":" + two(t.second));

    size(10);
    line(hyphens(7) + autorefractorBanner(in_.autoRefractorType) + hyphens(9));
  }

  void prescription() {
    if (!in_.printPrescription) return;
    font("Courier New");
    size(8);
    bold(true);
    if (in_.wizardChanged) {
      // Sphere and cylinder go through val, so an empty capture reading still prints, as "0.00
      // 0.00 x"; the axis is printed as it was typed.
      auto reading = [](const PickListEye& e) {
        return formatNumber(val(e.autoSphere), "0.00") + " " + formatNumber(val(e.autoCylinder), "0.00") + " x" +
               trim(e.autoAxis);
      };
      line("Wizard adjusted from:");
      line("  R(OD): " + reading(in_.right));
      line("  L(OS): " + reading(in_.left));
      line("to below for a match.");
    }
    // The last heading must follow the same option that eyeLine tests, or the column would carry
    // the wrong title.
    line(in_.confidenceLevel ? "EYE   SPH  CYL AXIS ADD  CL" : "EYE   SPH  CYL AXIS ADD  SE");
    size(7);
    line(in_.right.blind ? "R(OD):  --- B L I N D ---" : eyeLine("R(OD):", in_.right));
    line(in_.left.blind ? "L(OS):  --- B L I N D ---" : eyeLine("L(OS):", in_.left));
  }

  // One row under the heading above, held in line by fixed widths in Courier New. Sphere 1,
  // cylinder -0.5, axis 90 and add 2 without confidence give "R(OD): 1.00 -0.50 x90  2.00 0.75".
  std::string eyeLine(const std::string& label, const PickListEye& e) const {
    const double sphere = val(e.sphere), cylinder = val(e.cylinder);
    std::string out = label + powerField(sphere) + " ";
    // Five blanks are as wide as a powerField value, so a missing cylinder does not shift the
    // axis.
    out += cylinder == 0 ? spaces(5) : powerField(cylinder);
    const std::string axis = trim(e.axis);
    out += val(e.axis) == 0 ? " x00  " : padRight(" x" + axis + " ", 6);
    if (charLength(axis) == 1) out += " ";
    const double add = val(e.add);
    out += add == 0 ? spaces(4) : formatNumber(add, "0.00");
    if (in_.confidenceLevel) {
      out += " " + e.confidence;
    } else {
      // Sphere plus half the cylinder: 1.00 with -0.50 gives 1.00 - 0.25 = 0.75.
      const double se = sphere + 0.5 * cylinder;
      if (se < 0) out += " ";
      out += " " + formatNumber(se, "0.00");
    }
    return out;
  }

  void notes() {
    // These settings stay for the settings heading, notes or not.
    font("MS Sans Serif");
    size(10);
    bold(true);
    if (!in_.notes) return;
    line(hyphens(17) + " " + s(402) + " " + hyphens(20));
    line(" ");
    // The limit is applied before the loop. A count of 0 or 1 adds nothing to the blank line
    // above; 5 adds five more.
    const double count = std::min(val(in_.notesLineCount), kMaxNoteLines);
    if (count > 1)
      for (int i = 1; i <= count; ++i) line(" ");
  }

  void settings() {
    line(hyphens(16) + " " + s(403) + " - " + hyphens(19) + "\"");
    bold(false);
    // The position picks both the text here and the button in readPickListInput, so the two lists
    // must keep the same order.
    static constexpr int kPresetStrings[kPresetCount] = {413, 414, 415, 416, 417, 418};
    std::string text = in_.matchBoth ? s(410) : s(411);
    for (int b = 0; b < kPresetCount; ++b)
      if (in_.presetChosen[static_cast<std::size_t>(b)]) text += s(kPresetStrings[b]);
    // The Spanish texts are longer: a smaller size keeps them on one line.
    size(in_.languageNumber == 2 ? 8 : 10);
    line(text);
    size(10);
  }

  void rules() {
    font("MS Sans Serif");
    size(10);
    bold(false);
    // This line introduces the two below it and is left out when neither of them will print.
    if (in_.orvaneRule && (in_.noOverplus || in_.noOverCylinder)) line(s(428));
    if (in_.noOverplus) line(s(419));
    if (in_.noOverCylinder) line(s(420));
    if (in_.upTo50) line(s(421));
    if (in_.noOverMinus) line(s(422) + " >" + in_.yearsOverMinus + s(423));
  }

  void addPower() {
    // With both boxes checked the "only" text wins, and one line is printed.
    if (in_.plusBifocals || in_.onlyBifocals) line(in_.onlyBifocals ? s(405) : s(404));
  }

  void cutBack() {
    const double leftCount = val(in_.left.cutBackCount), rightCount = val(in_.right.cutBackCount);
    if (leftCount == 0 && rightCount == 0) return;
    // str puts a blank in front of the left count and plainNumber puts none before the right one:
    // counts of "002" and "001" print as "= 2/1".
    line("Cutback: (L/R) =" + str(leftCount) + "/" + plainNumber(rightCount) + s(406));
    bold(true);
    size(10);
    font("Courier New");
    auto original = [](const std::string& label, const PickListEye& e, double count) {
      if (e.blind) return label + "  --- B L I N D ---";
      // Decided for each eye by its own count: an eye that was cut back shows the texts saved
      // beforehand, the other one its present boxes. The axis comes from the box in both cases.
      const std::string& sphere = count != 0 ? e.sphereSave : e.sphere;
      const std::string& cylinder = count != 0 ? e.cylinderSave : e.cylinder;
      return label + sphere + " " + trim(cylinder) + "x" + trim(e.axis);
    };
    line(original("   R(OD):", in_.right, rightCount));
    line(original("   L(OS):", in_.left, leftCount));
  }

  void columnTitle() {
    bold(true);
    font("MS Sans Serif");
    size(10);
    line(hyphens(61));
    bold(false);
    size(13);
    line("  #   Lcn#  (#Rej)  " + s(427));
  }

  void matches() {
    // Matches that are all too far off to print leave the runner with
    // nothing to fetch: the sheet says so, as it does for no match at all.
    const std::vector<std::size_t> order = pickListOrder(in_.matches, val(in_.printNr));
    // Empty when there are no matches or when pickListOrder dropped them all as too far off.
    if (order.empty()) {
      line(" ");
      line("   " + hyphens(30));
      line("   NO MATCH FOUND!");
      line("   " + hyphens(30));
      line(" ");
      return;
    }
    for (std::size_t j : order) entry(in_.matches[j]);
  }

  void entry(const PickListMatch& m) {
    font("MS Sans Serif");
    size(13);
    bold(false);
    std::string rejects = m.rejects >= 1 ? "    (" + formatNumber(m.rejects, "#0") + ")       " : spaces(15);
    // A pair marked both progressive and bifocal is shown as progressive.
    const char* flags = m.progressive ? "-P" : m.bifocal ? "-B" : " ";
    // The gender is clamped to -1 through 4 before it is narrowed to 16 bits, so an odd value from
    // the record cannot wrap into a different one.
    line(pickListCloseness(m.closeness) + "  " + formatNumber(m.bag, "0000") + rejects +
         genderText(static_cast<std::int16_t>(std::clamp(m.gender, -1, 4))) + flags + " ");
    if (!in_.printGlassesPrescriptions) return;
    font("Small Fonts");
    size(7);
    bold(true);
    auto lens = [](const std::string& label, const LensEye& e) {
      return label + formatNumber(e.sphere, "#0.00") + "/" + formatNumber(e.cylinder, "#0.00") + "/" +
             formatNumber(e.axis, "#00") + " Add:" + formatNumber(e.add, "#0.00") +
             " EQ:" + formatNumber(e.sphere + 0.5 * e.cylinder, "#0.00");
    };
    // Whether figures are printed depends on the patient's eye, not on the pair: the lens in front
    // of a blind eye is not described.
    line(in_.right.blind ? spaces(14) + "R(0D):  ----- Blind -----" : lens("     R(0D): ", m.right));
    line(in_.left.blind ? spaces(14) + "L(0S):  ----- Blind -----" : lens("     L(0S):  ", m.left));
  }

  void advice() {
    font("MS Sans Serif");
    size(12);
    bold(true);
    line("  ");
    line("-------- " + s(424) + " --------");
    font("MS Serif");
    size(7);
    bold(false);
    // The advice lines are counted from 1, so entry 0 is not read and the container needs at least
    // eleven entries. Empty ones take no line on the paper.
    for (std::size_t i = 1; i <= 10; ++i)
      if (!in_.advice[i].empty()) line(in_.advice[i]);
  }

  void footer() {
    size(12);
    bold(true);
    font("MS Sans Serif");
    line("--- Dr Dalvy Orvane, OD. ---");
    line(hyphens(8) + " " + in_.town + " " + hyphens(7));
    size(8);
    line(" ");
    line(" " + hyphens(34));
    line(s(425) + std::to_string(in_.major) + "." + std::to_string(in_.minor) + "." + std::to_string(in_.revision));
    line(" " + hyphens(34));
    line(" ");
    line(" ");
    // These two stay last: a step added after EndDoc would fall outside this document.
    step(PrintStep::Kind::EndPage);
    step(PrintStep::Kind::EndDoc);
  }
};

}  // namespace

// An unknown keyword gives an empty banner, and the header then prints its hyphens alone.
std::string autorefractorBanner(const std::string& keyword) {
  const AutorefractorModel* model = findAutorefractorModel(keyword);
  return model ? model->pickListHeader : std::string();
}

// Brings short numbers to three characters: 3 becomes "3.0", while a two-character text gets a
// zero in front, so ".5" becomes "0.5" and 12 becomes "012". Longer texts stay as they are.
std::string pickListCloseness(double closeness) {
  std::string t = plainNumber(closeness);
  if (charLength(t) == 1) return t + ".0";
  if (charLength(t) == 2) return "0" + t;
  return t;
}

// Returns indexes into matches, closest first, and leaves the matches themselves where they are.
// The limit is the number of entries wanted.
std::vector<std::size_t> pickListOrder(const std::vector<PickListMatch>& matches, double limit) {
  std::vector<std::pair<long long, std::size_t>> keyed;
  for (std::size_t j = 0; j < matches.size(); ++j) {
    // Closeness rounded to whole tenths: 1.27 gives floor(13.2) = 13.
    const double key = std::floor((matches[j].closeness + 0.05) * 10);
    // The range is tested while the key is still a double, so the conversion cannot overflow and a
    // value that is not a number drops out. 50.0 gives 500 and stays; 50.1 gives 501 and goes.
    if (key >= 0 && key <= kMaxCloseness) keyed.emplace_back(static_cast<long long>(key), j);
  }
  // Stable, so that pairs equal to the tenth keep the order in which the search listed them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The running number is checked after each entry, so one always prints.
  std::vector<std::size_t> out;
  // With a limit of 3 the number reaches 2, 3 and then 4, which ends the list after three entries.
  // An empty or zero limit ends it after the first.
  double running = 1;
  for (const auto& [key, j] : keyed) {
    out.push_back(j);
    ++running;
    if (running > limit) break;
  }
  return out;
}

std::vector<PrintStep> composePickList(const PickListInput& in) { return Page(in).compose(); }

// Copies what the sheet needs out of the windows in one go; composing then works from this copy
// alone, so later changes in the windows do not reach the page.
PickListInput readPickListInput(Frm_Sightbin& w) {
  Station& st = w.station();
  Frm_ProgramOptions& o = st.Frm_ProgramOptions;
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  PickListInput in;
  in.languageNumber = w.LanguageNumber;
  for (int n = kFirstString; n <= kLastString; ++n) in.strings[n] = st.Frm_Advisor.Translate(w.LanguageNumber, n);
  in.personNumber = w.Txt_PersonNumber.text();
  in.age = w.Txt_Age.text();
  in.now = w.platform().clock().now();
  in.autoRefractorType = w.AutoRefractorType;
  in.printPrescription = w.Chk_Prescription.value() == 1;
  in.wizardChanged = st.Frm_Advisor.WizardLeftDone || st.Frm_Advisor.WizardRightDone;
  in.confidenceLevel = o.Chk_ConfidenceLevel.value() == 1;

  for (int i = 0; i <= 1; ++i) {
    // Both windows count the eyes alike, 0 for left and 1 for right, so one index pairs the entry
    // boxes with the captured reading.
    const EyeView& e = w.eye(i);
    const Frm_Autorefractor::EyeBoxes reading = capture.eye(i);
    PickListEye& out = i == 0 ? in.left : in.right;
    out.sphere = e.sphere.text();
    out.cylinder = e.cylinder.text();
    out.axis = e.axis.text();
    out.add = e.add.text();
    out.confidence = e.confidence.text();
    out.blind = e.blind.value() == 1;
    out.cutBackCount = e.cutBackCount.text();
    out.sphereSave = e.sphereSave;
    out.cylinderSave = e.cylinderSave;
    out.autoSphere = reading.sphere.text();
    out.autoCylinder = reading.cylinder.text();
    out.autoAxis = reading.axis.text();
  }

  in.notes = o.Chk_Notes.value() == 1;
  in.notesLineCount = o.Txt_Notes_Line_count.text();
  in.matchBoth = w.Chk_NOEquiv.value() == 1;
  // Same order as kPresetStrings in Page::settings.
  const CommandButton* presets[kPresetCount] = {&w.Cmd_2Exact_Match, &w.CMD_2DefDev4,   &w.CMD_2DefDev2,
                                                &w.Cmd_Default,      &w.Cmd_2DefTimes2, &w.Cmd_MAX};
  // The chosen preset is recognised by its button's yellow background. If the highlight colour
  // changes elsewhere, this test must change with it, or the sheet names no preset.
  for (int b = 0; b < kPresetCount; ++b) in.presetChosen[static_cast<std::size_t>(b)] = presets[b]->backColor() == kYellow;
  in.orvaneRule = o.Chk_OrvaneRule.value() == 1;
  in.noOverplus = o.Chk_NoOverplus.value() == 1;
  in.noOverCylinder = o.Chk_NoOverCylinder.value() == 1;
  in.upTo50 = o.Chk_UpTo50.value() == 1;
  in.noOverMinus = o.Chk_NoOverMinus.value() == 1;
  in.yearsOverMinus = o.Txt_YearsOverMinus.text();
  in.plusBifocals = w.Chk_PlusBifocals.value() == 1;
  in.onlyBifocals = w.Chk_OnlyBifocals.value() == 1;
  in.printNr = w.Txt_PrintNr.text();
  in.printGlassesPrescriptions = o.Chk_PrintGlassesPrescriptions.value() == 1;

  // Keeps the loop inside the found arrays, which are read from 1, and keeps a negative count from
  // becoming a huge reservation.
  const std::int32_t count = std::clamp<std::int32_t>(w.FoundListCount, 0, kMaxFound);
  in.matches.reserve(static_cast<std::size_t>(count));
  for (std::int32_t j = 1; j <= count; ++j) {
    PickListMatch m;
    m.bag = w.FoundInventoryNr[j];
    m.closeness = w.FoundCloseness[j];
    m.gender = w.FoundGender[j];
    m.bifocal = w.FoundBifocal[j];
    m.progressive = w.FoundProgressive[j];
    const std::int32_t k = w.FoundRecord[j];
    // A record number outside the inventory leaves the rejects and both lenses at their defaults;
    // the pair is still listed with its number and closeness.
    if (k >= 1 && k <= kMaxInventory) {
      m.rejects = w.InventoryRejects[k];
      m.left = {w.InventorySphereLeft[k], w.InventoryCylinderLeft[k], w.InventoryAddLeft[k], w.InventoryAxisLeft[k]};
      m.right = {w.InventorySphereRight[k], w.InventoryCylinderRight[k], w.InventoryAddRight[k],
                 w.InventoryAxisRight[k]};
    }
    in.matches.push_back(m);
  }
  in.advice = w.RecommendationLines;
  in.town = w.PickListTown;
  const AppInfo& app = w.platform().loop().app();
  in.major = app.major;
  in.minor = app.minor;
  in.revision = app.revision;
  return in;
}

// Plays the steps from the given index and returns the index at which to go on. With stopAtYield
// it returns just past the first Yield, otherwise the number of steps, from which a further call
// would do nothing.
std::size_t playPrintSteps(Printer& printer, const std::vector<PrintStep>& steps, std::size_t from,
                           const std::function<void()>& yield, bool stopAtYield) {
  for (std::size_t i = from; i < steps.size(); ++i) {
    const PrintStep& s = steps[i];
    if (s.kind == PrintStep::Kind::Yield) {
      if (yield) yield();
      if (stopAtYield) return i + 1;
      continue;
    }
    // The try surrounds a single step, so a failure costs that step and the loop carries on with
    // the next.
    try {
      switch (s.kind) {
        // Orientation travels in the numeric field that font sizes use.
        case PrintStep::Kind::Orientation: printer.setOrientation(static_cast<int>(s.size)); break;
        case PrintStep::Kind::FontName: printer.setFontName(s.text); break;
        case PrintStep::Kind::FontSize: printer.setFontSize(s.size); break;
        case PrintStep::Kind::Bold: printer.setFontBold(s.on); break;
        case PrintStep::Kind::Line: printer.print(s.text, true); break;
        case PrintStep::Kind::EndPage: printer.newPage(); break;
        case PrintStep::Kind::EndDoc: printer.endDoc(); break;
        // Not reached, as Yield is handled before the switch; it is listed so that the switch
        // names this kind too.
        case PrintStep::Kind::Yield: break;
      }
    } catch (const std::exception&) {
      // A printer that fails an operation gets the next one: a pick list
      // with a missing line beats none, and the station must go on.
    }
  }
  return steps.size();
}

// ------------------------------------------------------------------ the main window

void Frm_Sightbin::wireOutput() {
  Cmd_PrintList.onClick = [this] { Cmd_PrintList_Click(); };
  // Connected before the box gets its starting value below, so the handler is already in place
  // when that value is set.
  Chk_Prescription.onClick = [this] { Chk_Prescription_Click(); };
  Cmd_PrescriptionSave.onClick = [this] { Cmd_PrescriptionSave_Click(); };
  // The prescription prints unless the options say otherwise.
  Chk_Prescription.setValue(1);
}

void Frm_Sightbin::Cmd_PrintList_Click() {
  // A press of Print while a pick list is being printed (it lets events run
  // after the patient line) would put a second list into the open document;
  // it is printed as a document of its own once this one has ended.
  if (PrintListBusy) {
    // A flag, not a count: several presses during one printout lead to one further list.
    PrintListRequested = true;
    return;
  }
  do {
    // Cleared before printing starts, so a press that arrives during this pass is still seen by
    // the loop's test. The next pass reads the windows afresh and prints what they hold by then.
    PrintListRequested = false;
    FlagScope busy(PrintListBusy);
    Printer& printer = platform().printer();
    // The whole sheet is composed from what holds at the press: a reading
    // that arrives while the patient line is printed must not put another
    // patient's prescription under this patient's name.
    const std::vector<PrintStep> steps = composePickList(readPickListInput(*this));
    // Plays up to and including the first Yield, where doEvents may run other handlers, this one
    // among them; PrintListBusy is set by then.
    const std::size_t afterYield = playPrintSteps(printer, steps, 0, [this] { platform().loop().doEvents(); }, true);
    // The rest goes out with no yield function, so events are not let in again before the document
    // ends.
    playPrintSteps(printer, steps, afterYield, nullptr, false);
  } while (PrintListRequested);
}

void Frm_Sightbin::Chk_Prescription_Click() {
  // Carries the tick over to the options window, so that both boxes show the same choice.
  station().Frm_ProgramOptions.Chk_PrintPrescription.setValue(Chk_Prescription.value() == 1 ? 1 : 0);
}

}  // namespace lv

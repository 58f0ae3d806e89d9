#pragma once
// The pick list: the sheet printed for each patient and handed to the runner
// who fetches the bags.
//
// The page is composed by a pure function from a snapshot of what it reads
// (the patient, the prescription, the settings in force, the found list and
// the advice) into a sequence of printer steps; the print button takes the
// snapshot and plays the steps on the printer. So the page can be checked
// line by line and font by font without a window or a printer.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "matching/match.h"
#include "platform/clock.h"
#include "startup/version.h"

namespace lv {

class Printer;
class Frm_Sightbin;

// One printer operation.
struct PrintStep {
  enum class Kind {
    Orientation,  // size: 1 portrait, 2 landscape
    FontName,  // text
    FontSize,  // size
    Bold,      // on
    Line,      // text, ending its line
    Yield,     // let pending window events run once
    EndPage,
    EndDoc,
  };
  Kind kind = Kind::Line;
  std::string text;
  double size = 0;
  bool on = false;
  bool operator==(const PrintStep&) const = default;
};

// One eye as the pick list reads it: the entry panel's box texts, the BLIND
// box, the cut-back count with the texts saved before the first cut-back,
// and the capture window's reading of that eye.
struct PickListEye {
  std::string sphere, cylinder, axis, add, confidence;
  bool blind = false;
  std::string cutBackCount = "000";
  std::string sphereSave, cylinderSave;
  std::string autoSphere, autoCylinder, autoAxis;
};

// One entry of the found list with what the inventory says of its pair.
struct PickListMatch {
  std::int32_t bag = 0;
  double closeness = 0;
  std::int32_t gender = 0;
  bool bifocal = false, progressive = false;
  std::int16_t rejects = 0;
  LensEye left, right;
};

// The tolerance preset buttons, in the order their texts are printed.
enum PresetButton { kPresetExact, kPresetDev4, kPresetDev2, kPresetDefault, kPresetTimes2, kPresetMax, kPresetCount };

struct PickListInput {
  int languageNumber = 1;
  // String-table texts by number, in the interface language.
  std::map<int, std::string> strings;
  std::string personNumber, age;
  DateTime now;
  std::string autoRefractorType;
  bool printPrescription = true;
  bool wizardChanged = false;  // the wizard changed either eye
  bool confidenceLevel = false;
  PickListEye left, right;
  bool notes = true;
  std::string notesLineCount = "1";
  bool matchBoth = false;  // "BOTH Match Only"
  std::array<bool, kPresetCount> presetChosen{};
  bool orvaneRule = true, noOverplus = true, noOverCylinder = true, upTo50 = false, noOverMinus = true;
  std::string yearsOverMinus = "35";
  bool plusBifocals = false, onlyBifocals = false;
  std::string printNr = "10";
  bool printGlassesPrescriptions = true;
  std::vector<PickListMatch> matches;  // the found list, in found order
  std::array<std::string, 21> advice;  // advice lines, from 1
  std::string town;
  int major = kVersionMajor, minor = kVersionMinor, revision = kVersionRevision;
};

// The banner text for an autorefractor model keyword; empty for a keyword
// without one.
std::string autorefractorBanner(const std::string& keyword);
// The closeness as the pick list prints it: "0.0", "0.5", "2.25".
std::string pickListCloseness(double closeness);
// The found-list entries (0-based positions into matches) in printing order:
// by closeness in tenths, found order within a tenth, never beyond 50 and at
// most `limit` of them (at least one when any qualifies).
std::vector<std::size_t> pickListOrder(const std::vector<PickListMatch>& matches, double limit);

// The whole document, from the patient line to the end of the document.
std::vector<PrintStep> composePickList(const PickListInput& in);

// What the pick list reads of the station, at this moment.
PickListInput readPickListInput(Frm_Sightbin& main);

// Plays steps on the printer. A failing printer operation is skipped and the
// next one runs; a Yield step calls yield. Returns the position after the
// last step played: playing stops after the first Yield when stopAtYield.
std::size_t playPrintSteps(Printer& printer, const std::vector<PrintStep>& steps, std::size_t from,
                           const std::function<void()>& yield, bool stopAtYield);

}  // namespace lv

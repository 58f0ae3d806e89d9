#include "output/printout_messages.h"

#include "startup/station_texts.h"
#include "ui/launch_messages.h"

namespace lv {

namespace {

// The PDF could not be shown: why, and what to install when a viewer would help.
std::string notOpened(int languageNumber, const LaunchResult& opened) {
  if (opened.ok) return "";
  std::string text =
      "\r\n\r\n" + stationText(languageNumber, StationText::PrintoutNotShown, {launchFailureWords(languageNumber, opened)});
  if (installWouldHelp(opened)) text += "\r\n\r\n" + stationText(languageNumber, StationText::InstallPdfViewer);
  return text;
}

// Where the print system stopped, with its own words when it gave some.
std::string stepWords(int languageNumber, const Printer::Refusal& r) {
  StationText step = StationText::PrintStepJobRefused;
  switch (r.step) {
    case Printer::Step::NotStarted: step = StationText::PrintStepNotStarted; break;
    case Printer::Step::NotSent: step = StationText::PrintStepNotSent; break;
    case Printer::Step::NotEnded: step = StationText::PrintStepNotEnded; break;
    case Printer::Step::None:
    case Printer::Step::JobRefused: break;
  }
  const std::string words = stationText(languageNumber, step);
  if (r.detail.empty()) return words;
  return stationText(languageNumber, StationText::PrintStepWithDetail, {words, r.detail});
}

// Why no PDF could be written: the file and the file error in words, or,
// when the document itself could not be ended, that.
std::string notSavedWords(int languageNumber, const Printer::Refusal& r) {
  if (r.notSavedPath.empty()) return stationText(languageNumber, StationText::PrintStepNotEnded);
  return r.notSavedPath + ": " + fileErrorWords(languageNumber, r.notSavedError);
}

}  // namespace

std::string printoutSavedMessage(int languageNumber, const std::string& pdf, const LaunchResult& opened) {
  return stationText(languageNumber, StationText::PrintoutSavedAsPdf, {pdf}) + notOpened(languageNumber, opened);
}

std::string printoutRefusedMessage(int languageNumber, const Printer::Refusal& r) {
  if (r.printer.empty())
    return stationText(languageNumber, StationText::PrintoutNoPrinterLost, {notSavedWords(languageNumber, r)});
  if (r.pdf.empty())
    return stationText(languageNumber, StationText::PrintoutRefusedLost,
                       {r.printer, stepWords(languageNumber, r), notSavedWords(languageNumber, r)});
  return stationText(languageNumber, StationText::PrintoutRefusedSaved,
                     {r.printer, stepWords(languageNumber, r), r.pdf}) +
         notOpened(languageNumber, r.opened);
}

}  // namespace lv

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

}  // namespace

std::string printoutSavedMessage(int languageNumber, const std::string& pdf, const LaunchResult& opened) {
  return stationText(languageNumber, StationText::PrintoutSavedAsPdf, {pdf}) + notOpened(languageNumber, opened);
}

std::string printoutRefusedMessage(int languageNumber, const Printer::Refusal& r) {
  if (r.printer.empty()) return stationText(languageNumber, StationText::PrintoutNoPrinterLost, {r.notSaved});
  if (r.pdf.empty())
    return stationText(languageNumber, StationText::PrintoutRefusedLost, {r.printer, r.reason, r.notSaved});
  return stationText(languageNumber, StationText::PrintoutRefusedSaved, {r.printer, r.reason, r.pdf}) +
         notOpened(languageNumber, r.opened);
}

}  // namespace lv

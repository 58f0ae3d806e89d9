/*
 * Turns a failed launch into the text the operator reads: notShownMessage gets the reason from
 * launchFailureWords, fits it into the head text, and adds an install hint when installWouldHelp
 * agrees.
 */
#include "ui/launch_messages.h"

namespace lv {

std::string launchFailureWords(int Number, const LaunchResult& r) {
  switch (r.failure) {
    case LaunchFailure::FileMissing:
    case LaunchFailure::NothingGiven:
      return stationText(Number, StationText::WhyFileMissing);
    case LaunchFailure::FolderMissing:
      return stationText(Number, StationText::WhyFolderMissing, {r.detail});
    case LaunchFailure::NotExecutable:
      return stationText(Number, StationText::WhyNotExecutable);
    case LaunchFailure::NotAWebAddress:
      return stationText(Number, StationText::WhyNotAWebAddress);
    case LaunchFailure::NoOpener:
      return stationText(Number, StationText::WhyNoOpener, {r.program});
    case LaunchFailure::NothingOpensIt:
      return stationText(Number, StationText::WhyNothingOpensIt, {r.program, r.detail});
    case LaunchFailure::CannotStart:
      // The system's own reason is English; the operator is told the program.
      return stationText(Number, StationText::WhyCannotStart, {r.program});
    case LaunchFailure::None:
      break;
  }
  // Reached for None and for a value with no case above; this text comes from the launcher and is
  // not looked up by Number.
  return r.reason;
}

// A successful result gives false whatever its failure field holds, because ok is tested first.
bool installWouldHelp(const LaunchResult& r) {
  return !r.ok && (r.failure == LaunchFailure::NoOpener || r.failure == LaunchFailure::NothingOpensIt ||
                   r.failure == LaunchFailure::CannotStart);
}

std::string notShownMessage(int Number, StationText head, const std::string& what, const LaunchResult& r,
                            StationText install) {
  std::string text = stationText(Number, head, {what, launchFailureWords(Number, r)});
  // With NoOpener the hint follows after an empty line; with FileMissing the message ends at the
  // reason.
  if (installWouldHelp(r)) text += "\r\n\r\n" + stationText(Number, install);
  return text;
}

}  // namespace lv
